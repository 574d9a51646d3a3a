/*
 * Turns mouse and key input into a whole position along a straight travel and leaves the drawing
 * of track and knob to subclasses. Pointer pixels become twips along the travel, then a leading
 * edge, then a position; drags, keys and double clicks end in moveByUser(), which stores, repaints
 * and emits userMoved. The setters emit nothing, so an owner can set the position from its own
 * handler without a loop. Changes of travel or knob size go through placeWidget(), since the
 * widget spans the whole travel plus one knob.
 */
#include "platform/ui/TravelKnob.h"

#include "platform/ui/KitStyle.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace qz::ui {

TravelKnob::TravelKnob(Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent), orientation_(orientation)
{
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_TranslucentBackground);
}

void TravelKnob::setSteps(int steps)
{
    // At least one step, because knobLeadingEdge() divides by steps_. Both stored positions are
    // pulled into the new range, and no signal tells the owner if that changes them.
    steps_ = std::max(1, steps);
    position_ = std::clamp(position_, 0, steps_);
    doubleClickPosition_ = std::clamp(doubleClickPosition_, 0, steps_);
    update();
}

void TravelKnob::setPosition(int position)
{
    position = std::clamp(position, 0, steps_);
    if (position == position_)
        return;
    position_ = position;
    update();
}

void TravelKnob::setDoubleClickPosition(int position)
{
    doubleClickPosition_ = std::clamp(position, 0, steps_);
}

void TravelKnob::setTravel(double cross, double start, double end)
{
    cross_ = cross;
    start_ = start;
    // An end before the start collapses the travel to zero length, which positionForLeadingEdge()
    // answers with position 0.
    end_ = std::max(start, end);
    placeWidget();
}

void TravelKnob::setKnobSize(double width, double height)
{
    knobWidth_ = width;
    knobHeight_ = height;
    placeWidget();
}

double TravelKnob::knobLeadingEdge() const
{
    return start_ + (end_ - start_) * position_ / steps_;
}

TwipsRect TravelKnob::knobRect() const
{
    if (orientation_ == Qt::Vertical)
        return {cross_, knobLeadingEdge(), knobWidth_, knobHeight_};
    return {knobLeadingEdge(), cross_, knobWidth_, knobHeight_};
}

void TravelKnob::setShowsFocus(bool shows)
{
    showsFocus_ = shows;
    update();
}

void TravelKnob::placeWidget()
{
    const double length = end_ - start_;
    // The leading edge stops at end_, so the widget needs one knob length more than the travel to
    // show the knob at its last position.
    if (orientation_ == Qt::Vertical)
        SetTwipsGeometry(this, {cross_, start_, knobWidth_, length + knobHeight_});
    else
        SetTwipsGeometry(this, {start_, cross_, length + knobWidth_, knobHeight_});
}

double TravelKnob::alongOf(const QPointF& localPixels) const
{
    const double local = orientation_ == Qt::Vertical ? localPixels.y() : localPixels.x();
    return start_ + PixelsToTwips(local);
}

QRectF TravelKnob::localKnobRect() const
{
    const double lead = knobLeadingEdge() - start_;
    if (orientation_ == Qt::Vertical)
        return {0.0, lead, knobWidth_, knobHeight_};
    return {lead, 0.0, knobWidth_, knobHeight_};
}

bool TravelKnob::onKnob(const QPointF& localPixels) const
{
    const QPointF twips(PixelsToTwips(localPixels.x()), PixelsToTwips(localPixels.y()));
    return localKnobRect().contains(twips);
}

// Clamps the edge to the travel, then rounds down: with a travel of 100 to 1100 and 10 steps, edge
// 499 gives 3.99 and so position 3, and edge 1100 gives 10.
int TravelKnob::positionForLeadingEdge(double edge) const
{
    edge = std::min(edge, end_);
    edge = std::max(edge, start_);
    const double length = end_ - start_;
    if (length <= 0.0)
        return 0;
    return static_cast<int>(std::floor((edge - start_) / length * steps_));
}

void TravelKnob::moveByUser(int position)
{
    setPosition(position);
    emit userMoved(position_);
}

void TravelKnob::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    UseTwipsCoordinates(painter);
    const TwipsRect area = TwipsGeometry(this);
    paintTrack(painter, QRectF(0.0, 0.0, area.width, area.height));
    paintKnob(painter, localKnobRect(), showsFocus_ && hasFocus());
}

void TravelKnob::mousePressEvent(QMouseEvent* event)
{
    if (!onKnob(event->position()))
        return;
    setFocus(Qt::MouseFocusReason);
    dragging_ = true;
    // The move handler subtracts this offset, so the leading edge does not jump to the pointer.
    // The widget itself stays put during a drag, which keeps its local coordinates comparable.
    grab_ = alongOf(event->position()) - knobLeadingEdge();
    emit pressed();
}

void TravelKnob::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_)
        return;
    moveByUser(positionForLeadingEdge(alongOf(event->position()) - grab_));
}

void TravelKnob::mouseReleaseEvent(QMouseEvent*)
{
    dragging_ = false;
}

void TravelKnob::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click starts no drag.
    if (!onKnob(event->position()))
        return;
    dragging_ = false;
    moveByUser(doubleClickPosition_);
}

void TravelKnob::keyPressEvent(QKeyEvent* event)
{
    int target = position_;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left: target = position_ - 1; break;
    case Qt::Key_Down:
    case Qt::Key_Right: target = position_ + 1; break;
    case Qt::Key_PageUp: target = position_ - 5; break;
    case Qt::Key_PageDown: target = position_ + 5; break;
    case Qt::Key_Home: target = 0; break;
    case Qt::Key_End: target = steps_; break;
    default: QWidget::keyPressEvent(event); return;
    }
    target = std::clamp(target, 0, steps_);
    // At 97 of 100 steps, Page Down gives 102, which is held at 100 and reported; pressing it
    // again moves nothing and stays silent.
    if (target != position_)
        moveByUser(target);
}

void TravelKnob::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void TravelKnob::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

} // namespace qz::ui
