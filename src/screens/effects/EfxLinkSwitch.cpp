/*
 * Draws a pair's link switch as two rounded outlines whose width, position and colour follow one
 * flag. setLinked changes the flag and schedules a repaint, and painting only reads it; a click
 * does not toggle it here.
 */
#include "screens/effects/EfxLinkSwitch.h"

#include "platform/ui/KitStyle.h"
#include "platform/ui/Twips.h"

#include <QPainter>
#include <algorithm>

namespace qz::effects {

EfxLinkSwitch::EfxLinkSwitch(QWidget* parent) : CaptionSwitch({}, 7.0, parent)
{
    ui::ResizeTwips(this, 600, 255);
}

void EfxLinkSwitch::setLinked(bool linked)
{
    if (linked == linked_)
        return;
    linked_ = linked;
    update();
}

void EfxLinkSwitch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    const QColor colour = linked_ ? QColor(ui::kActiveOrange) : QColor(ui::kIdleFill);
    const double h = box.height() * 0.7;
    // Two links of half the width meet at the centre, where their strokes overlap. At 0.38 each,
    // 24 percent of the width stays open between them.
    const double w = box.width() * (linked_ ? 0.5 : 0.38);
    const double radius = h / 2;
    // Linked, the two links overlap in the middle; apart, a gap separates them.
    const double left = box.left();
    const double right = box.right() - w;
    const double top = box.center().y() - h / 2;
    painter.setPen(QPen(colour, std::max(1.5, box.height() / 7.0)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(left, top, w, h), radius, radius);
    painter.drawRoundedRect(QRectF(right, top, w, h), radius, radius);
    if (isPressed())
        painter.fillRect(box, QColor(0, 0, 0, 50));
}

} // namespace qz::effects
