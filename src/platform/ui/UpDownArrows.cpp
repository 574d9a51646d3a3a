/*
 * Steps a clamped whole number by arrow clicks, keys and wheel, which meet in stepBy() and pass
 * through setValue(). There the value is stored, the arrows are enabled to match, and valueChanged
 * goes out last, so a listener sees a consistent control. setRange() does its own clamping and
 * reports only if the value moved.
 */
#include "platform/ui/UpDownArrows.h"

#include <QKeyEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

namespace qz::ui {

namespace {
constexpr int kWheelNotch = 120;
constexpr int kFramePixels = static_cast<int>(TwipsToPixels(UpDownArrows::kFocusFrameTwips));
} // namespace

TwipsRect UpDownArrows::AroundArrows(const TwipsRect& arrows)
{
    return {arrows.left - kFocusFrameTwips, arrows.top - kFocusFrameTwips, arrows.width + 2 * kFocusFrameTwips,
            arrows.height + 2 * kFocusFrameTwips};
}

UpDownArrows::UpDownArrows(QWidget* parent) : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this))
{
    // The arrows take no keyboard of their own: a click on one passes the keyboard to the control.
    setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QVBoxLayout(this);
    // The margins leave free the band in which paintEvent() draws the focus frame, which the
    // buttons would otherwise cover.
    layout->setContentsMargins(kFramePixels, kFramePixels, kFramePixels, kFramePixels);
    layout->setSpacing(0);
    for (QToolButton* arrow : {up_, down_}) {
        arrow->setArrowType(arrow == up_ ? Qt::UpArrow : Qt::DownArrow);
        arrow->setAutoRepeat(true);
        arrow->setFocusPolicy(Qt::NoFocus);
        arrow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(arrow);
    }
    // With auto-repeat a held button emits clicked again and again, so this connection also serves
    // holding.
    connect(up_, &QToolButton::clicked, this, [this] { stepBy(1); });
    connect(down_, &QToolButton::clicked, this, [this] { stepBy(-1); });
    showEnds();
}

void UpDownArrows::setValue(int value)
{
    const int next = std::clamp(value, minimum_, maximum_);
    if (next == value_)
        return;
    value_ = next;
    showEnds();
    emit valueChanged(value_);
}

void UpDownArrows::setRange(int minimum, int maximum)
{
    minimum_ = minimum;
    // A maximum below the minimum becomes the minimum, since std::clamp needs ordered bounds.
    maximum_ = std::max(minimum, maximum);
    const int before = value_;
    value_ = std::clamp(value_, minimum_, maximum_);
    showEnds();
    if (value_ != before)
        emit valueChanged(value_);
}

void UpDownArrows::stepBy(int steps)
{
    // Wide enough that a step beyond the end of the whole int range holds at the end.
    const long long next = std::clamp<long long>(static_cast<long long>(value_) + steps, minimum_, maximum_);
    setValue(static_cast<int>(next));
}

void UpDownArrows::showEnds()
{
    up_->setEnabled(value_ < maximum_);
    down_->setEnabled(value_ > minimum_);
}

void UpDownArrows::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
        stepBy(1);
        break;
    case Qt::Key_Down:
        stepBy(-1);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void UpDownArrows::wheelEvent(QWheelEvent* event)
{
    wheelRest_ += event->angleDelta().y();
    // Division rounds towards zero, so the rest keeps its sign: from a rest of 0, three turns of
    // 50 give no step, none, then one with 30 left over; a single -150 gives -1 and leaves -30.
    const int steps = wheelRest_ / kWheelNotch;
    wheelRest_ -= steps * kWheelNotch;
    stepBy(steps);
    event->accept();
}

void UpDownArrows::paintEvent(QPaintEvent*)
{
    if (!hasFocus())
        return;
    QPainter painter(this);
    // The pen is centred on its line, so the rectangle is drawn half a pen width inward to keep
    // the full frame within the widget.
    const qreal half = kFramePixels / 2.0;
    // Mitred, so that the corners are as solid as the sides.
    painter.setPen(QPen(palette().color(QPalette::Highlight), kFramePixels, Qt::SolidLine, Qt::SquareCap,
                        Qt::MiterJoin));
    painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
}

} // namespace qz::ui
