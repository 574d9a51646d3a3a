#include "support/GraphMarks.h"

#include "platform/ui/Twips.h"
#include "ui/WidgetEvents.h"

#include <QCoreApplication>
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace qz::test {

namespace {

// The surface as painted, with the given children shown and the others hidden.
QImage Render(QWidget* surface, const std::vector<QWidget*>& handles, const QWidget* shown)
{
    std::vector<bool> was;
    for (QWidget* h : handles) {
        was.push_back(h->isVisible());
        h->setVisible(h == shown);
    }
    QCoreApplication::processEvents();
    const QImage image = surface->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (size_t i = 0; i < handles.size(); ++i)
        handles[i]->setVisible(was[i]);
    return image;
}

// The middle (pixel centre) of the curve's pixels in one column, if it passes there.
std::optional<double> CurveRowAt(const QImage& image, int x, QRgb colour)
{
    int first = -1;
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        if (image.pixel(x, y) == colour) {
            if (first < 0)
                first = y;
            last = y;
        }
    }
    if (first < 0)
        return std::nullopt;
    return (first + last + 1) / 2.0;
}

// Drags `handle` straight up or down with the mouse: pressed at its centre, the pointer moved
// to the surface's pixel row `surfaceY` (fractions allowed) in the centre's column, released.
void DragHandleToRow(QWidget* handle, double surfaceY)
{
    // From the handle's place in twips, not its rounded pixels, so the pointer lands on the row.
    const ui::TwipsRect place = ui::TwipsGeometry(handle);
    const QPointF centre(ui::TwipsToPixels(place.width / 2.0), ui::TwipsToPixels(place.height / 2.0));
    Press(handle, centre);
    Move(handle, QPointF(centre.x(), surfaceY - ui::TwipsToPixels(place.top)));
    Release(handle, centre);
}

} // namespace

std::optional<MarkOnCurve> PaintedMarkOnCurve(QWidget* surface, QWidget* handle, const QColor& curveColour, Bend bend)
{
    if (!surface->isVisible()) {
        surface->window()->setAttribute(Qt::WA_DontShowOnScreen);
        surface->window()->show();
    }
    std::vector<QWidget*> handles;
    for (QWidget* child : surface->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        handles.push_back(child);
    const QImage curve = Render(surface, handles, nullptr);
    const QImage marked = Render(surface, handles, handle);
    if (curve.size() != marked.size() || curve.isNull())
        return std::nullopt;

    int left = marked.width(), right = -1, top = marked.height(), bottom = -1;
    for (int y = 0; y < marked.height(); ++y) {
        for (int x = 0; x < marked.width(); ++x) {
            if (marked.pixel(x, y) == curve.pixel(x, y))
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return std::nullopt;
    // The image has the scale factor's pixels; the mouse and the tests work in the widget's.
    const double scale = marked.devicePixelRatio();
    const auto inWidget = [scale](double x, double y) { return QPointF(x / scale, y / scale); };
    MarkOnCurve found;
    const QPointF mark((left + right + 1) / 2.0, (top + bottom + 1) / 2.0);
    found.mark = inWidget(mark.x(), mark.y());

    const QRgb colour = curveColour.rgb();
    if (bend == Bend::Flat) {
        const int x = static_cast<int>(mark.x());
        const std::optional<double> y = CurveRowAt(curve, std::min(x, curve.width() - 1), colour);
        if (!y)
            return std::nullopt;
        found.curve = inWidget(x + 0.5, *y);
        return found;
    }
    // The extreme of the curve, and the middle of the columns that reach it.
    std::optional<double> extreme;
    int from = -1, to = -1;
    for (int x = 0; x < curve.width(); ++x) {
        const std::optional<double> y = CurveRowAt(curve, x, colour);
        if (!y)
            continue;
        const bool beyond = !extreme || (bend == Bend::Up ? *y < *extreme : *y > *extreme);
        if (beyond) {
            extreme = y;
            from = to = x;
        } else if (*y == *extreme) {
            to = x;
        }
    }
    if (!extreme)
        return std::nullopt;
    found.curve = inWidget((from + to + 1) / 2.0, *extreme);
    return found;
}

Bend BendOf(int code) { return code > kFlatCode ? Bend::Up : code < kFlatCode ? Bend::Down : Bend::Flat; }

void ExpectMarkOnCurve(const std::optional<MarkOnCurve>& found)
{
    ASSERT_TRUE(found.has_value());
    EXPECT_LE(std::abs(found->mark.y() - found->curve.y()), 1.0) << found->mark.y() << " " << found->curve.y();
    EXPECT_LE(std::abs(found->mark.x() - found->curve.x()), 1.0) << found->mark.x() << " " << found->curve.x();
}

void ExpectDragThereAndBack(const DraggedBand& band, int from, int to)
{
    const auto markAt = [&](int code) {
        band.show(code);
        return PaintedMarkOnCurve(band.surface(), band.handle(), band.curveColour, BendOf(code));
    };
    const auto target = markAt(to);
    const auto origin = markAt(from);
    ASSERT_TRUE(target && origin);
    const int hz = band.storedHz();
    DragHandleToRow(band.handle(), target->mark.y());
    EXPECT_EQ(band.storedCode(), to);
    EXPECT_EQ(band.storedHz(), hz);
    DragHandleToRow(band.handle(), origin->mark.y());
    EXPECT_EQ(band.storedCode(), from);
    EXPECT_EQ(band.storedHz(), hz);
}

} // namespace qz::test
