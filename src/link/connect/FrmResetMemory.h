#pragma once
// Modal offer to reset the parameter memory of the mixer being connected: one memory write of
// 0xFF to address 0, completed by the mixer when it is restarted.

#include <QDialog>

namespace qz::ui {
class ShapeSwitch;
}

namespace qz {

struct LinkContext;

class FrmResetMemory : public QDialog {
    Q_OBJECT
public:
    FrmResetMemory(LinkContext& link, int resetMemoryDevice, QWidget* parent = nullptr);

    // The button: asks "Are you sure?"; Yes resets and closes, No leaves the dialog open.
    void LabelButtonClick();

    ui::ShapeSwitch* LabelButton() const { return button_; }

private:
    LinkContext& link_;
    int device_;
    ui::ShapeSwitch* button_ = nullptr;
};

}  // namespace qz
