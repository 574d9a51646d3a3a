#pragma once
// Where a graph handle's mark and the curve under it are painted, read from the rendered
// surface alone: the surface drawn with every handle hidden shows the curve, drawn again with
// one handle shown it shows that handle's mark (the pixels that changed). Places are given in
// the widget's pixels, whatever the scale factor makes of the painted image's.

#include "state/DeviceImage.h"

#include <QColor>
#include <QPointF>

#include <functional>
#include <optional>

class QWidget;

namespace qz::test {

// Which way a band bends the curve at its frequency: up (a boost), down (a cut) or not at all.
enum class Bend { Up, Down, Flat };

// A band the handle tests set: its gain code, its index and its frequency.
struct BandCase {
    int code;
    int band;
    int hz;
};
// The flat gain code (0 dB), and a Q code (Q 3.0) whose peak stands clear on the curve at the
// band's frequency.
inline constexpr int kFlatCode = 24;
inline constexpr int kSharpQCode = 27;
// How a band at the gain code bends the curve.
Bend BendOf(int code);

// Calls f with the record of slot 0 of the family.
template <typename F>
auto OnSlot0Record(DeviceImage& image, int family, F f)
{
    if (family == 1)
        return f(image.DeviceState28[0]);
    return f(image.DeviceState16[0]);
}

struct MarkOnCurve {
    // Centre of the handle's painted square, in the surface's widget pixels.
    QPointF mark;
    // The curve's painted point at the band's frequency: the middle of the curve's extreme
    // (highest for a boost, lowest for a cut) or, for a flat band, the curve in the mark's
    // column. Pixel centres, in the surface's widget pixels.
    QPointF curve;
};

// Nothing when the handle paints nothing or the curve cannot be found where it is looked for.
std::optional<MarkOnCurve> PaintedMarkOnCurve(QWidget* surface, QWidget* handle, const QColor& curveColour,
                                              Bend bend);

// Expects the mark within a widget pixel of the curve's point, across and up and down.
void ExpectMarkOnCurve(const std::optional<MarkOnCurve>& found);

// One band's handle on a rendered graph, as the drag check drives it.
struct DraggedBand {
    // The band shown at a gain code (the graph may be built anew).
    std::function<void(int code)> show;
    // The graph's surface and the band's handle as they are now.
    std::function<QWidget*()> surface;
    std::function<QWidget*()> handle;
    QColor curveColour;
    // What the record holds: the band's gain code and frequency.
    std::function<int()> storedCode;
    std::function<int()> storedHz;
};

// Learns where the marks of the codes `from` and `to` are painted, then drags the handle
// (shown at `from`) with the mouse to the mark of `to` and back: the record holds `to`, then
// `from`, and the band's frequency throughout.
void ExpectDragThereAndBack(const DraggedBand& band, int from, int to);

} // namespace qz::test
