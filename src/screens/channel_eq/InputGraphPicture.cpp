/*
 * Paints the grid and the summed curve straight from a ModGraph it only refers to, so the graph
 * must outlive it. Refresh compares redraw counts and schedules a paint; the paint then reads the
 * curve point by point, which can make the graph compute stale rows.
 */
#include "screens/channel_eq/InputGraphPicture.h"

#include "platform/ui/KitStyle.h"
#include "platform/ui/Twips.h"
#include "screens/channel_eq/ModGraph.h"

#include <QPainter>
#include <QPolygonF>

namespace qz::channel_eq {

namespace {

const QColor kGridGrey(80, 80, 80);
const QColor kCurveRed(255, 0, 0);

} // namespace

InputGraphPicture::InputGraphPicture(const ModGraph& graph, QWidget* parent) : QWidget(parent), graph_(graph)
{
    setObjectName(QStringLiteral("Picture1"));
    // Qt no longer clears the background, so paintEvent has to fill the whole rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    ui::ResizeTwips(this, kPictureWidth, kPictureHeight);
}

void InputGraphPicture::Refresh()
{
    // The stored count starts at -1 and the graph's at 0, so the first call requests a paint.
    if (graph_.Redraws() == shownRedraws_)
        return;
    shownRedraws_ = graph_.Redraws();
    update();
}

void InputGraphPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    // Switched on after the fill, because rect() is in pixels while the grid and curve are in
    // twips.
    ui::UseTwipsCoordinates(painter);
    print_grid_Inp(painter);
    print_graph_Inp(painter);
}

void InputGraphPicture::print_grid_Inp(QPainter& painter) const
{
    QPen pen(kGridGrey);
    // A cosmetic pen keeps its width in pixels under the twips scaling.
    pen.setCosmetic(true);
    painter.setPen(pen);
    for (const GraphLine& line : GridLines(graph_.Scale()))
        painter.drawLine(QPointF(line.x1, line.y1), QPointF(line.x2, line.y2));
}

void InputGraphPicture::print_graph_Inp(QPainter& painter) const
{
    QPen pen(kCurveRed);
    pen.setCosmetic(true);
    painter.setPen(pen);
    // Runs of drawable points; a point without finite coordinates ends a run.
    QPolygonF run;
    const auto flush = [&] {
        // A run of one point has no segment to draw and is dropped.
        if (run.size() > 1)
            painter.drawPolyline(run);
        run.clear();
    };
    for (int p = 0; p < graph_.Points(); ++p) {
        const CurvePoint point = graph_.CurvePointAt(p);
        if (!point.drawn) {
            flush();
            continue;
        }
        run.append(QPointF(point.x, point.y));
    }
    // The last run has no undrawable point after it to end it.
    flush();
}

} // namespace qz::channel_eq
