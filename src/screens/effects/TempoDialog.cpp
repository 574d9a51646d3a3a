/*
 * Lets the user pick a note value and a tempo, and turns them into a delay or rate text for the
 * effects editor. Each choice runs down one chain: the note repaints the lamps and refills the
 * tempo list, which recomputes the result. The chosen note and tempo live in the shared editor
 * state, reached through the member pointers of the dialog's kind. A timer compares the result
 * with the editor's box and blinks the frame while they differ, and a click on the result writes
 * it there.
 */
#include "screens/effects/TempoDialog.h"

#include "platform/ui/DrawnFrames.h"
#include "platform/ui/FittedLabel.h"
#include "platform/ui/KitStyle.h"
#include "platform/ui/PictureSwitch.h"
#include "platform/ui/Twips.h"
#include "screens/effects/EfxEditorState.h"
#include "screens/effects/EfxValueSteps.h"
#include "screens/effects/FrmEditEfx.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace qz::effects {

namespace {

constexpr double kNotesTop = 420;
constexpr double kNotePitch = 330;
constexpr double kRightColumn = 4200;
// Used both to place the result label and to paint the frame, so the two stay together.
constexpr ui::TwipsRect kResultFrame{kRightColumn, 1260, 1500, 420};

QLabel* MakeLabel(QWidget* parent, const QString& text, const ui::TwipsRect& place)
{
    auto* label = new ui::FittedLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(ui::KitFont(8));
    ui::SetTwipsGeometry(label, place);
    return label;
}

} // namespace

TempoDialog::TempoDialog(const TempoDialogKind& kind, FrmEditEfx& editor, EfxEditorState& state,
                         std::unique_ptr<ui::TickTimer> timer, QWidget* parent)
    : QDialog(parent), kind_(kind), editor_(editor), state_(state),
      timer1_(timer ? std::move(timer) : ui::MakeEventLoopTimer()), frameColour_(ui::kIdleBorder)
{
    setWindowTitle(QString::fromLatin1(kind.title));
    setModal(true);
    ui::UseDarkPanel(this);
    const int notes = static_cast<int>(kind.notes.size());
    // The height follows the number of notes: ten rows give 420 + 3300 + 120 = 3840 twips.
    ui::ResizeTwips(this, 6720, kNotesTop + notes * kNotePitch + 120);

    MakeLabel(this, QString::fromLatin1(kind.noteCaption), {120, 120, 3600, 225});
    for (int i = 0; i < notes; ++i) {
        const double top = kNotesTop + i * kNotePitch;
        auto* picture = new ui::PictureSwitch(ui::PictureSwitch::Picture::Lamp, {}, this);
        ui::SetTwipsGeometry(picture, {120, top, 255, 255});
        connect(picture, &ui::PictureSwitch::clicked, this, [this, i] { LabelCheckMonSrc_Click(i); });
        auto* label = MakeLabel(this, QString::fromLatin1(kind.notes[static_cast<size_t>(i)].label),
                                {450, top + 15, 3540, 225});
        // A QLabel has no clicked signal, so the dialog watches the label's mouse events and
        // treats a release as a click on the lamp beside it.
        label->installEventFilter(this);
        notePictures_.push_back(picture);
        noteLabels_.push_back(label);
    }

    MakeLabel(this, QStringLiteral("Beats per Minute (BPM)"), {kRightColumn, 120, 2400, 225});
    comboBpm_ = new QComboBox(this);
    ui::UseDarkList(comboBpm_);
    ui::SetTwipsGeometry(comboBpm_, {kRightColumn, 400, 1200, 285});
    // QComboBox emits activated for the user's choices and not for changes made by code, so
    // refilling the list does not come back through here.
    connect(comboBpm_, &QComboBox::activated, this, [this] { ComboBPM_Click(); });
    MakeLabel(this, QString::fromLatin1(kind.resultCaption), {kRightColumn, 1000, 1800, 225});
    // Inset by 30 twips on each side, because a child widget paints over the dialog and would
    // otherwise cover the frame.
    result_ = MakeLabel(this, QStringLiteral("delay"),
                        {kResultFrame.left + 30, kResultFrame.top + 30, kResultFrame.width - 60, kResultFrame.height - 60});
    result_->setAlignment(Qt::AlignCenter);
    result_->setFont(ui::KitFont(10, true));
    result_->installEventFilter(this);

    timer1_->setHandler([this] { Timer1_Timer(); });
    // Load runs inside the base constructor, where TargetIndex and ApplyInEditor are still pure
    // virtual. Nothing it calls directly may use them; they are left to the timer's ticks and the
    // clicks.
    Load();
}

// The timer's handler captures this, so the ticks end before the members they use are destroyed.
TempoDialog::~TempoDialog() { timer1_->stop(); }

// A reference into the shared state: assigning to it is what keeps the choice after the dialog is
// closed.
int& TempoDialog::NoteIndex() { return state_.*kind_.noteIndex; }

int& TempoDialog::Tempo() { return state_.*kind_.tempo; }

void TempoDialog::Load()
{
    // The index comes from shared state and is used unchecked to index the notes further down, so
    // it is brought into range first.
    if (NoteIndex() < 0 || NoteIndex() >= static_cast<int>(kind_.notes.size()))
        NoteIndex() = 0;
    PrintNoteValue();
    timer1_->start(kFirstTickMs);
}

void TempoDialog::LabelCheckMonSrc_Click(int index)
{
    if (index < 0 || index >= static_cast<int>(kind_.notes.size()))
        return;
    NoteIndex() = index;
    PrintNoteValue();
}

void TempoDialog::PrintNoteValue()
{
    for (size_t i = 0; i < noteLabels_.size(); ++i) {
        const bool chosen = static_cast<int>(i) == NoteIndex();
        ui::UseTextColour(noteLabels_[i], chosen ? ui::kActiveOrange : ui::kIdleFill);
        notePictures_[i]->setOn(chosen);
    }
    FillBpmList();
}

void TempoDialog::FillBpmList()
{
    const TempoNote& note = kind_.notes[static_cast<size_t>(NoteIndex())];
    comboBpm_->clear();
    for (int bpm = note.lowestBpm; bpm <= note.highestBpm; ++bpm)
        comboBpm_->addItem(QString::number(bpm));
    // Each note has its own tempo range, so the kept tempo must be limited before it becomes a
    // list index. A tempo of 120 carried to the dotted quarter delay, whose list starts at 133,
    // becomes 133 and entry 0.
    Tempo() = std::clamp(Tempo(), note.lowestBpm, note.highestBpm);
    comboBpm_->setCurrentIndex(Tempo() - note.lowestBpm);
    // Setting the index from code does not emit activated, so the result is recomputed by hand.
    ComboBPM_Click();
}

void TempoDialog::ComboBPM_Click()
{
    if (comboBpm_->currentIndex() < 0)
        return;
    const TempoNote& note = kind_.notes[static_cast<size_t>(NoteIndex())];
    // The list runs in steps of 1 BPM, so the entry is an offset from the lowest tempo: entry 31
    // of the quarter-note delay list, which starts at 89, is 120.
    Tempo() = note.lowestBpm + comboBpm_->currentIndex();
    // Going to a step and back shows the value of the editor's step, not the exact length or rate
    // of the note.
    result_->setText(EfxValueText(kind_.valueOfStep(kind_.stepForTempo(Tempo(), note))));
}

QString TempoDialog::ResultText() const { return result_->text(); }

void TempoDialog::LabelBPM_Click()
{
    const int index = TargetIndex();
    // The apply call receives just the index, so the text has to be in the box before it.
    editor_.SetTextEfxPar(index, result_->text());
    ApplyInEditor(index);
}

void TempoDialog::Timer1_Timer()
{
    QColor colour(ui::kIdleBorder);
    if (editor_.TextEfxPar(TargetIndex()) != result_->text()) {
        // The flag starts false, so the first differing tick turns it true and keeps the idle
        // colour; orange follows on the next one. When the texts agree, the frame is idle whatever
        // the flag holds.
        blinkGrey_ = !blinkGrey_;
        colour = blinkGrey_ ? QColor(ui::kIdleBorder) : QColor(ui::kActiveOrange);
    }
    if (colour != frameColour_) {
        frameColour_ = colour;
        update();
    }
    // The first tick comes after 1000 ms; from then on the interval is 500 ms.
    timer1_->setInterval(kBlinkMs);
}

bool TempoDialog::eventFilter(QObject* watched, QEvent* event)
{
    // The type is tested before the cast, which is valid for mouse events alone. Handled releases
    // are consumed; other events go on to QDialog.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == result_) {
            LabelBPM_Click();
            return true;
        }
        const auto label = std::find(noteLabels_.begin(), noteLabels_.end(), watched);
        if (label != noteLabels_.end()) {
            LabelCheckMonSrc_Click(static_cast<int>(label - noteLabels_.begin()));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TempoDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    ui::UseTwipsCoordinates(painter);
    painter.setPen(QPen(frameColour_, 30));
    ui::DrawFrame(painter, QRectF(kResultFrame.left, kResultFrame.top, kResultFrame.width, kResultFrame.height));
}

} // namespace qz::effects
