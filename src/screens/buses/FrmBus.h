#pragma once
// The status panel of both families: the four mute-group and four solo-group buttons, the
// selected mixer's address, state, name and firmware, the family selector "QZ16" / "QZ28", the
// "Win" button of the trace window and the two reconnection counters the meter poll writes.

#include "screens/buses/GroupConsole.h"

#include <QWidget>

#include <array>

class QLabel;

namespace qz::ui {
class ShapeSwitch;
}

namespace qz::buses {

class GroupKey;

class FrmBus : public QWidget {
    Q_OBJECT
public:
    explicit FrmBus(BusHost& host, QWidget* parent = nullptr);

    GroupConsole& Console() { return console_; }
    void Sync();

    // Hides the panel, empties the remote labels and paints the group buttons.
    void Form_Load();
    void InitFrmBus();
    void PrintMuteGrpChn(int index);
    void PrintSoloGrpChn(int index);
    void SendAllMuteGroup(int valMuteGroup, int ix);
    void SendAllSoloGroup(int valMuteGroup, int ix);
    // The family selector and the remote labels, from the bus panel's status.
    void ShowStatus();
    void SetTraceButtonVisible(bool visible);

    GroupKey* MuteGroupButton(int g) const { return muteGroups_[static_cast<size_t>(g)]; }
    GroupKey* SoloGroupButton(int g) const { return soloGroups_[static_cast<size_t>(g)]; }
    ui::ShapeSwitch* FamilySelector(int family) const { return selectors_[static_cast<size_t>(family)]; }
    ui::ShapeSwitch* TraceButton() const { return command1_; }
    QLabel* RemoteLabel(int i) const { return remote_[static_cast<size_t>(i)]; }
    QLabel* LabelRetry() const { return labelRetry_; }
    QLabel* LabelRetryTx() const { return labelRetryTx_; }

private:
    GroupConsole console_;
    std::array<GroupKey*, kGroupCount> muteGroups_{};
    std::array<GroupKey*, kGroupCount> soloGroups_{};
    std::array<QLabel*, 4> remote_{};
    std::array<ui::ShapeSwitch*, 2> selectors_{};
    ui::ShapeSwitch* command1_ = nullptr;
    QLabel* labelRetry_ = nullptr;
    QLabel* labelRetryTx_ = nullptr;
};

} // namespace qz::buses
