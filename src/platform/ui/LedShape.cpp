/*
 * Draws a shaded disc from one fill colour. setFillColor stores a changed colour, counts the write
 * and schedules a repaint, and paintEvent derives both shades from it.
 */
#include "platform/ui/LedShape.h"

#include "platform/ui/MeterWrites.h"
#include "platform/ui/Twips.h"

#include <QPainter>
#include <QRadialGradient>
#include <algorithm>

namespace qz::ui {

LedShape::LedShape(QWidget* parent, QRgb fill) : QWidget(parent), fill_(fill)
{
    // The disc leaves the widget's corners unpainted, so what lies behind must show there.
    setAttribute(Qt::WA_TranslucentBackground);
    ResizeTwips(this, 120, 120);
}

bool LedShape::setFillColor(QRgb color)
{
    if (color == fill_)
        return false;
    fill_ = color;
    CountMeterWrite();
    update();
    return true;
}

void LedShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in on each side keeps the 1-pixel outline inside the widget: 8 pixels across
    // leave a disc of 7.
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double side = std::min(area.width(), area.height());
    const QRectF disc(area.center().x() - side / 2, area.center().y() - side / 2, side, side);

    const QColor base(fill_);
    // The lighter centre sits up and left of the middle, as if lit from there.
    QRadialGradient glow(disc.center() - QPointF(side * 0.18, side * 0.18), side * 0.7);
    glow.setColorAt(0.0, base.lighter(135));
    glow.setColorAt(1.0, base.darker(125));
    painter.setBrush(glow);
    painter.setPen(QPen(QColor(20, 20, 22), 1.0));
    painter.drawEllipse(disc);
}

} // namespace qz::ui
