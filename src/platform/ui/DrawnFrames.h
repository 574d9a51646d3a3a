#pragma once
// The frames a screen paints around a group of its controls (a panel's border, a cell's box).
// They are drawn here so that a test can see where each one stands, as it sees the kit's texts.

#include <QRectF>

#include <functional>

class QPainter;
class QWidget;

namespace qz::ui {

// Draws the outline of `rect` with the painter's pen (corners rounded by `radius` when it is
// above 0) and no fill.
void DrawFrame(QPainter& painter, const QRectF& rect, double radius = 0.0);

// A frame as drawn, in the coordinates of the widget being painted: the outline's outer edge,
// its pen included.
struct DrawnFrame {
    const QWidget* widget = nullptr;
    QRectF outline;
};
using DrawnFrameSink = std::function<void(const DrawnFrame&)>;

// Installs the sink every drawn frame is reported to (none by default); returns the previous one.
DrawnFrameSink SetDrawnFrameSink(DrawnFrameSink sink);

} // namespace qz::ui
