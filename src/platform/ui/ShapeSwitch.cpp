/*
 * Paints a captioned shape from two stored values, the active flag and the shape. Painting goes in
 * layers, first the shape, then the pressed shade, then the caption, so the shade does not dim the
 * text. The setters store a value and request the repaint that shows it.
 */
#include "platform/ui/ShapeSwitch.h"

#include "platform/ui/KitStyle.h"
#include "platform/ui/Twips.h"

#include <QPainter>
#include <algorithm>

namespace qz::ui {

ShapeSwitch::ShapeSwitch(const QString& caption, QWidget* parent)
    : CaptionSwitch(caption, 8.0, parent)
{
    ResizeTwips(this, 615, 255);
}

void ShapeSwitch::setActive(bool active)
{
    // Setting the same state again costs no repaint.
    if (active == active_)
        return;
    active_ = active;
    update();
}

void ShapeSwitch::setShape(Shape shape)
{
    shape_ = shape;
    update();
}

void ShapeSwitch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor fill(active_ ? kActiveOrange : kIdleFill);
    const QColor border(active_ ? kActiveOrange : kIdleBorder);
    // Set once before the switch, so the four shapes share one outline and fill.
    painter.setPen(QPen(border, 1.0));
    painter.setBrush(fill);

    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    switch (shape_) {
    case Shape::Rectangle: painter.drawRect(box); break;
    case Shape::RoundedRectangle: {
        // A 40 by 16 box gets corners of 4.
        const double radius = std::min(box.width(), box.height()) / 4.0;
        painter.drawRoundedRect(box, radius, radius);
        break;
    }
    case Shape::Oval: painter.drawEllipse(box); break;
    case Shape::Circle: {
        // The shorter side is the diameter: in a 40 by 16 box the circle is 16 wide and starts 12
        // from the left. The caption is still placed by the whole box.
        const double side = std::min(box.width(), box.height());
        painter.drawEllipse(QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side));
        break;
    }
    }

    if (isPressed())
        painter.fillRect(box, QColor(0, 0, 0, 50));
    painter.setPen(active_ ? QColor(20, 20, 20) : QColor(kCaptionText));
    painter.setFont(KitFont(captionPointSize(), true));
    drawCaption(painter, insideBorder(box), Qt::AlignCenter | Qt::TextSingleLine);
}

} // namespace qz::ui
