/*
 * Gives a horizontal travel knob the pan pot's measures and draws its slot and knob. TravelKnob
 * supplies the knob's rectangle, and both paint methods work in twips from the rectangles handed
 * to them.
 */
#include "platform/ui/PanKnob.h"

#include "platform/ui/KitStyle.h"

#include <QLinearGradient>
#include <QPainter>

namespace qz::ui {

PanKnob::PanKnob(QWidget* parent) : TravelKnob(Qt::Horizontal, parent)
{
    setSteps(60);
    // Half of the 60 steps; change both together to keep the centre.
    setDoubleClickPosition(30);
    setKnobSize(165, 240);
    setTravel(30, 40, 480);
}

void PanKnob::paintTrack(QPainter& painter, const QRectF& area)
{
    // With the 165-twip knob the inset is 82.5, so the slot starts 52.5 twips inside the area and
    // is 105 narrower than it.
    const double inset = knobRect().width / 2.0;
    const QRectF slot(area.left() + inset - 30.0, area.center().y() - 30.0,
                      area.width() - 2 * inset + 60.0, 60.0);
    painter.setPen(QPen(QColor(90, 93, 99), 15.0));
    painter.setBrush(QColor(6, 6, 8));
    painter.drawRoundedRect(slot, 30.0, 30.0);
    // Centre mark.
    painter.setPen(QPen(QColor(200, 200, 204), 15.0));
    painter.drawLine(QPointF(area.center().x(), area.top()), QPointF(area.center().x(), area.top() + 45.0));
}

void PanKnob::paintKnob(QPainter& painter, const QRectF& knob, bool focusLook)
{
    // The inset leaves room for the outline, whose pen reaches 7.5 twips outside the body.
    const QRectF body = knob.adjusted(15.0, 15.0, -15.0, -15.0);
    QLinearGradient shade(body.topLeft(), body.topRight());
    shade.setColorAt(0.0, QColor(150, 153, 160));
    shade.setColorAt(0.5, QColor(72, 74, 80));
    shade.setColorAt(1.0, QColor(118, 121, 128));
    painter.setPen(QPen(QColor(12, 12, 14), 15.0));
    painter.setBrush(shade);
    painter.drawRoundedRect(body, 40.0, 40.0);
    painter.setPen(QPen(focusLook ? QColor(kActiveOrange) : QColor(245, 245, 245), 30.0));
    // The pen's square caps add 15 twips at each end, so the line spans the body's full height.
    painter.drawLine(QPointF(body.center().x(), body.top() + 15.0),
                     QPointF(body.center().x(), body.bottom() - 15.0));
}

} // namespace qz::ui
