#pragma once
// The modal strip-order editor of the 28-channel family: the input page (15 channel pairs on
// 30 positions) or the effect page (8 returns), chosen by OrderEditorMode. A position's label
// opens the main window's menu of pairs or effects; Apply blinks while the copy differs from the
// live order.

#include "screens/buses/OrderEditorConsole.h"

#include <QDialog>

#include <array>

class QLabel;
class QMenu;
class QTimer;

namespace qz::ui {
class ShapeSwitch;
}

namespace qz::buses {

class FrmOrderBusChn : public QDialog {
    Q_OBJECT
public:
    // The menus are the main window's; either may be null (nothing pops up).
    FrmOrderBusChn(BusHost& host, QMenu* menuAssignedChn, QMenu* menuAssignedEfx, QWidget* parent = nullptr);

    OrderEditorConsole& Console() { return console_; }
    void Sync();

    void Form_Load();
    void LabelInChn_Click(int position);
    void LabelEfxChn_Click(int position);
    void SetNewPosition(int index);
    void SetNewEfxPosition(int index);
    void Timer1_Timer();
    void LabelApplyClick();
    void LabelCancelClick();

    ui::ShapeSwitch* ApplyButton() const;
    QTimer* Timer1() const { return timer_; }

private:
    OrderEditorConsole console_;
    QMenu* menuChn_;
    QMenu* menuEfx_;
    QWidget* inputPage_ = nullptr;
    QWidget* efxPage_ = nullptr;
    std::array<ui::ShapeSwitch*, strips::kOrderedInputStrips> inputLabels_{};
    std::array<ui::ShapeSwitch*, strips::kOrderedEfxStrips> efxLabels_{};
    std::array<ui::ShapeSwitch*, 2> apply_{}; // 0 input page, 1 effect page
    QTimer* timer_ = nullptr;
};

} // namespace qz::buses
