/*
 * Sets up a TravelKnob as a vertical level fader and paints its two parts, a slot behind and a
 * knob on top. The constructor fixes step count, knob size and travel, and paintTrack reads the
 * knob's height back so that the slot fits the travel.
 */
#include "platform/ui/VerticalFader.h"

#include "platform/ui/KitStyle.h"

#include <QLinearGradient>
#include <QPainter>

namespace qz::ui {

VerticalFader::VerticalFader(QWidget* parent) : TravelKnob(Qt::Vertical, parent)
{
    setSteps(191);
    setDoubleClickPosition(60);
    setKnobSize(375, 450);
    setTravel(0, 1300, 3760);
}

void VerticalFader::paintTrack(QPainter& painter, const QRectF& area)
{
    // A slot down the middle, from the centre of the top knob to the centre of the bottom one.
    const double slotWidth = 60.0;
    const double inset = knobRect().height / 2.0;
    // The extra 30 at each end equals the corner radius, so the rounded caps are centred on the
    // end positions: a 450 high knob gives an inset of 225 and a slot starting 195 below the
    // area's top.
    const QRectF slot(area.center().x() - slotWidth / 2, area.top() + inset - 30.0, slotWidth,
                      area.height() - 2 * inset + 60.0);
    painter.setPen(QPen(QColor(90, 93, 99), 15.0));
    painter.setBrush(QColor(6, 6, 8));
    painter.drawRoundedRect(slot, 30.0, 30.0);
}

void VerticalFader::paintKnob(QPainter& painter, const QRectF& knob, bool focusLook)
{
    // The 15 wide outline is centred on this edge, so the inset keeps it inside the knob's
    // rectangle.
    const QRectF body = knob.adjusted(15.0, 15.0, -15.0, -15.0);
    QLinearGradient shade(body.topLeft(), body.bottomLeft());
    shade.setColorAt(0.0, QColor(150, 153, 160));
    shade.setColorAt(0.45, QColor(82, 85, 91));
    shade.setColorAt(0.55, QColor(62, 64, 69));
    shade.setColorAt(1.0, QColor(118, 121, 128));
    painter.setPen(QPen(QColor(12, 12, 14), 15.0));
    painter.setBrush(shade);
    painter.drawRoundedRect(body, 45.0, 45.0);

    // Grip ridges above and below the index line.
    painter.setPen(QPen(QColor(40, 41, 45), 12.0));
    for (double dy : {-120.0, -75.0, 75.0, 120.0})
        painter.drawLine(QPointF(body.left() + 45.0, body.center().y() + dy),
                         QPointF(body.right() - 45.0, body.center().y() + dy));
    // Focus changes only the colour of this line.
    painter.setPen(QPen(focusLook ? QColor(kActiveOrange) : QColor(245, 245, 245), 30.0));
    painter.drawLine(QPointF(body.left() + 15.0, body.center().y()),
                     QPointF(body.right() - 15.0, body.center().y()));
}

} // namespace qz::ui
