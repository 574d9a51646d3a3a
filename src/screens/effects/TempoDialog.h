#pragma once
// What the two tempo dialogs share: a list of note values (a lamp and a label each, the chosen
// one lit), the tempo list of the chosen note, the result snapped to the effects editor's step
// in a frame that blinks while the editor's box holds another text, and the write-back of the
// result into the editor when the result is clicked. The note and tempo chosen last are kept in
// the effects editor's state for the program's run. FrmBPM and FrmBPMRate are its two forms.

#include "platform/ui/TickTimer.h"
#include "screens/effects/TempoNotes.h"

#include <QColor>
#include <QDialog>

#include <memory>
#include <vector>

class QComboBox;
class QLabel;

namespace qz {
struct EfxEditorState;
}

namespace qz::ui {
class PictureSwitch;
}

namespace qz::effects {

class FrmEditEfx;

struct TempoDialogKind {
    const char* title;
    const char* noteCaption;
    const char* resultCaption;
    std::span<const TempoNote> notes;
    int EfxEditorState::*noteIndex;
    int EfxEditorState::*tempo;
    int (*stepForTempo)(int bpm, const TempoNote& note);
    double (*valueOfStep)(int step);
};

class TempoDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kFirstTickMs = 1000;
    static constexpr int kBlinkMs = 500;

    ~TempoDialog() override;

    // A note value's label or lamp was clicked.
    void LabelCheckMonSrc_Click(int index);
    // The tempo list's entry was chosen (the list's current entry).
    void ComboBPM_Click();
    // The result was clicked: it goes into the editor's box and is applied there.
    void LabelBPM_Click();
    // One blink step.
    void Timer1_Timer();

    QComboBox* ComboBPM() const { return comboBpm_; }
    QString ResultText() const;
    QColor ResultFrameColor() const { return frameColour_; }
    QLabel* NoteLabel(int index) const { return noteLabels_.at(static_cast<size_t>(index)); }
    ui::PictureSwitch* NotePicture(int index) const { return notePictures_.at(static_cast<size_t>(index)); }

protected:
    TempoDialog(const TempoDialogKind& kind, FrmEditEfx& editor, EfxEditorState& state,
                std::unique_ptr<ui::TickTimer> timer, QWidget* parent);

    // The parameter whose box the result goes to, and its apply in the editor.
    virtual int TargetIndex() const = 0;
    virtual void ApplyInEditor(int index) = 0;

    FrmEditEfx& Editor() { return editor_; }
    const EfxEditorState& State() const { return state_; }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The load: note index into range, notes painted, the tempo list filled, the blink started.
    void Load();
    void PrintNoteValue();
    void FillBpmList();
    int& NoteIndex();
    int& Tempo();

    const TempoDialogKind& kind_;
    FrmEditEfx& editor_;
    EfxEditorState& state_;
    std::unique_ptr<ui::TickTimer> timer1_;
    std::vector<QLabel*> noteLabels_;
    std::vector<ui::PictureSwitch*> notePictures_;
    QComboBox* comboBpm_ = nullptr;
    QLabel* result_ = nullptr;
    QColor frameColour_;
    bool blinkGrey_ = false;
};

} // namespace qz::effects
