#pragma once
// Modal choice of the direction in which the connected mixer and the program are brought into
// line. A window without a title bar; it is dragged by its title label.

#include <QDialog>
#include <QPoint>
#include <array>
#include <cstdint>

class QLabel;

namespace qz::ui {
class ShapeSwitch;
}

namespace qz {

class FrmSycronize : public QDialog {
    Q_OBJECT
public:
    // The choice is written into syncDirection: 0 "MIXER --> GUI", 1 "GUI --> MIXER".
    explicit FrmSycronize(int16_t& syncDirection, QWidget* parent = nullptr);

    void LabelBusClick(int index);

    // Dragging by the title; positions are in the title label's coordinates.
    void LabelTitleMouseDown(QPoint position);
    void LabelTitleMouseMove(QPoint position);
    void LabelTitleMouseUp();

    QLabel* LabelTitle() const { return labelTitle_; }
    ui::ShapeSwitch* LabelBus(int index) const { return labelBus_.at(static_cast<std::size_t>(index)); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int16_t& syncDirection_;
    QLabel* labelTitle_ = nullptr;
    std::array<ui::ShapeSwitch*, 2> labelBus_{};
    bool dragActive_ = false;
    QPoint dragStart_;
};

}  // namespace qz
