/*
 * Paints frame outlines and reports each one to a sink if one is installed.
 */
#include "platform/ui/DrawnFrames.h"

#include <QPainter>
#include <QWidget>

namespace qz::ui {

namespace {

DrawnFrameSink& Sink()
{
    static DrawnFrameSink sink;
    return sink;
}

} // namespace

void DrawFrame(QPainter& painter, const QRectF& rect, double radius)
{
    painter.save();
    painter.setBrush(Qt::NoBrush);
    if (radius > 0.0)
        painter.drawRoundedRect(rect, radius, radius);
    else
        painter.drawRect(rect);
    painter.restore();
    if (const DrawnFrameSink& sink = Sink()) {
        // The pen straddles the rectangle's edge, so a pen 2 wide moves the outer edge out by 1 on
        // each side.
        const double half = painter.pen().style() == Qt::NoPen ? 0.0 : painter.pen().widthF() / 2.0;
        const QRectF outline = rect.adjusted(-half, -half, half, half);
        // The widget is null when the painter draws on something else, such as a pixmap.
        sink({dynamic_cast<const QWidget*>(painter.device()), painter.worldTransform().mapRect(outline)});
    }
}

DrawnFrameSink SetDrawnFrameSink(DrawnFrameSink sink)
{
    DrawnFrameSink previous = std::move(Sink());
    Sink() = std::move(sink);
    return previous;
}

} // namespace qz::ui
