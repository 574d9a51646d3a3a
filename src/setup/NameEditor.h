#pragma once
// The modal name editor of the selected device: input, aux, effect, device and DCA names in
// five groups, each with Update (store, send the whole field, show) and Cancel (reload the
// boxes). The Update frame of a group whose boxes differ from the names blinks once a second.
// Every box takes only names the mixer stores; a refused edit leaves the box as it was, so a slip
// on a foreign key layout never costs the name Update sends.
// FrmLabels and FrmLabels28 are its two family forms.

#include "state/MixerFamily.h"

#include <QColor>
#include <QDialog>
#include <QTimer>
#include <array>
#include <vector>

class QFrame;
class QLineEdit;

namespace qz::ui {
class ShapeSwitch;
}

namespace qz {

struct SetupContext;

enum NameGroup : int { GroupInput = 0, GroupAux, GroupFx, GroupDevice, GroupDca };

class NameEditor : public QDialog {
    Q_OBJECT
public:
    static constexpr int kGroupCount = 5;
    static constexpr int kBlinkIntervalMs = 1000;

    // The frame colours of an Update button: lit while the group blinks, else light grey.
    static QColor BlinkOnColor() { return {250, 160, 28}; }
    static QColor BlinkOffColor() { return {224, 224, 226}; }

    // Update (even index) or Cancel (odd index) of group index / 2.
    void LabelUpdateGUIClick(int index);
    // One blink step; the timer runs it every second.
    void Timer1_Timer();
    // Rewrites the input boxes from the input-name table (the mixer's names changed); unsent
    // edits there are replaced, and the boxes no longer count as edited.
    void ReloadInputBoxes();
    MixerFamily Family() const { return family_; }

    QLineEdit* Box(int group, int index) const;
    int BoxCount(int group) const;
    bool GroupChanged(int group) const { return changed_.at(static_cast<std::size_t>(group)); }
    QColor UpdateFrameColor(int group) const { return frameColors_.at(static_cast<std::size_t>(group)); }
    QTimer& Timer1() { return timer1_; }

protected:
    NameEditor(SetupContext& ctx, MixerFamily family, QWidget* parent);

private:
    void BuildGroups();
    void FillGroup(int group);
    std::string TableEntry(int group, int index) const;
    void StoreAndSend(int group);
    void SetFrameColor(int group, const QColor& color);

    SetupContext& ctx_;
    const MixerFamily family_;
    std::array<std::vector<QLineEdit*>, kGroupCount> boxes_;
    std::array<ui::ShapeSwitch*, 2 * kGroupCount> buttons_{};
    std::array<QFrame*, kGroupCount> updateFrames_{};
    std::array<QColor, kGroupCount> frameColors_{};
    std::array<bool, kGroupCount> changed_{};
    int blinkPhase_ = 0;
    QTimer timer1_;
};

}  // namespace qz
