/*
 * Draws a bus's response curve over its grid, in three layers where the order counts: black, grid
 * lines, curve on top. Each paint calls the point source again and keeps no points between paints,
 * so the source must stay callable for the widget's life.
 */
#include "screens/outputs/ResponseGraphView.h"

#include "platform/ui/KitStyle.h"
#include "platform/ui/Twips.h"

#include <QPainter>

namespace qz::outputs {

namespace {

constexpr QRgb kGridColour = qRgb(80, 80, 80);

} // namespace

// The geometry is kept by reference, so it must outlive this widget.
ResponseGraphView::ResponseGraphView(const GraphGeometry& geometry, QColor curveColour, PointSource points,
                                     QWidget* parent)
    : QWidget(parent), geometry_(geometry), curveColour_(curveColour), points_(std::move(points))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    ui::ResizeTwips(this, geometry.width, geometry.height);
}

void ResponseGraphView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Filled while the painter still counts in pixels, because rect() is in pixels; the lines
    // after it are in twips.
    painter.fillRect(rect(), Qt::black);
    ui::UseTwipsCoordinates(painter);
    // One pixel wide whatever the twips scale.
    QPen pen(QColor(kGridColour), 1.0);
    pen.setCosmetic(true);
    painter.setPen(pen);

    QVector<QLineF> lines;
    for (const GraphLine& line : GridLines(geometry_))
        lines.push_back(QLineF(line.x1, line.y1, line.x2, line.y2));
    painter.drawLines(lines);

    const std::vector<GraphPoint> points = points_();
    lines.clear();
    // One segment per point, index 0 included; with no points only the grid shows.
    for (size_t h = 0; h < points.size(); ++h) {
        const GraphLine segment = CurveSegment(points, h);
        lines.push_back(QLineF(segment.x1, segment.y1, segment.x2, segment.y2));
    }
    pen.setColor(curveColour_);
    painter.setPen(pen);
    painter.drawLines(lines);
}

} // namespace qz::outputs
