#pragma once
// An up-down control of arrows only: two stacked arrow buttons that step a whole number through
// its range, one step per click (repeating while held), each arrow greyed at its end of the range.
// It shows no number of its own; its owner shows the value where it belongs.

#include <QWidget>

class QToolButton;

namespace qz::ui {

class UpDownArrows : public QWidget {
    Q_OBJECT
public:
    explicit UpDownArrows(QWidget* parent = nullptr);

    int value() const { return value_; }
    // Every change of the value, by the arrows, setValue or a narrower range, is reported
    // through valueChanged; setValue clamps to the range.
    void setValue(int value);
    void setRange(int minimum, int maximum);
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }

    QToolButton* upArrow() const { return up_; }
    QToolButton* downArrow() const { return down_; }

signals:
    void valueChanged(int value);

private:
    void showEnds();

    QToolButton* up_;
    QToolButton* down_;
    int value_ = 0;
    int minimum_ = 0;
    int maximum_ = 99;
};

} // namespace qz::ui
