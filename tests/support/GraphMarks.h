#pragma once
// Where a graph handle's mark and the curve under it are painted, read from the rendered
// surface alone: the surface drawn with every handle hidden shows the curve, drawn again with
// one handle shown it shows that handle's mark (the pixels that changed).

#include <QColor>
#include <QPointF>

#include <optional>

class QWidget;

namespace qz::test {

// Which way a band bends the curve at its frequency: up (a boost), down (a cut) or not at all.
enum class Bend { Up, Down, Flat };

struct MarkOnCurve {
    // Centre of the handle's painted square, in the surface's pixels.
    QPointF mark;
    // The curve's painted point at the band's frequency: the middle of the curve's extreme
    // (highest for a boost, lowest for a cut) or, for a flat band, the curve in the mark's
    // column. Pixel centres, in the surface's pixels.
    QPointF curve;
};

// Nothing when the handle paints nothing or the curve cannot be found where it is looked for.
std::optional<MarkOnCurve> PaintedMarkOnCurve(QWidget* surface, QWidget* handle, const QColor& curveColour,
                                              Bend bend);

// Drags `handle` straight up or down with the mouse: pressed at its centre, the pointer moved
// to the surface's pixel row `surfaceY` (fractions allowed) in the centre's column, released.
void DragHandleToRow(QWidget* handle, double surfaceY);

} // namespace qz::test
