#pragma once
// An up-down control of arrows only: two stacked arrow buttons that step a whole number through
// its range, one step per click (repeating while held), each arrow greyed at its end of the range.
// It shows no number of its own; its owner shows the value where it belongs.
// The control is one Tab stop (a click on it or on an arrow gives it the keyboard too); while it
// has the keyboard a frame round the arrows shows it, and Up and Down step it as the arrows do.
// The mouse wheel steps it as well.

#include "platform/ui/Twips.h"

#include <QWidget>

class QToolButton;

namespace qz::ui {

class UpDownArrows : public QWidget {
    Q_OBJECT
public:
    // The focus frame round the arrows: two pixels wide.
    static constexpr double kFocusFrameTwips = 2 * kTwipsPerPixel;
    // The control's rectangle whose arrows fill the given one.
    static TwipsRect AroundArrows(const TwipsRect& arrows);

    explicit UpDownArrows(QWidget* parent = nullptr);

    int value() const { return value_; }
    // Every change of the value, by the arrows, the keys, the wheel, setValue or a narrower
    // range, is reported through valueChanged; setValue clamps to the range.
    void setValue(int value);
    void setRange(int minimum, int maximum);
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }

    QToolButton* upArrow() const { return up_; }
    QToolButton* downArrow() const { return down_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

signals:
    void valueChanged(int value);

private:
    void stepBy(int steps);
    void showEnds();

    QToolButton* up_;
    QToolButton* down_;
    int value_ = 0;
    int minimum_ = 0;
    int maximum_ = 99;
    // Wheel turn not yet worth a whole step (a notch is 120), as fine-grained wheels send it.
    int wheelRest_ = 0;
};

} // namespace qz::ui
