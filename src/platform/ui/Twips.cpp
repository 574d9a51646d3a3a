/*
 * Places widgets by fractional twips and keeps the exact rectangle in a dynamic property of the
 * widget, so that moving or resizing reads it back unrounded instead of from pixels.
 */
#include "platform/ui/Twips.h"

#include <QVariant>
#include <QWidget>
#include <cmath>

namespace qz::ui {

namespace {
constexpr const char* kTwipsProperty = "qzTwipsRect";
}

int TwipsToPixelEdge(double twips)
{
    return static_cast<int>(std::lround(TwipsToPixels(twips)));
}

QRect TwipsRect::toPixels() const
{
    const int x0 = TwipsToPixelEdge(left);
    const int y0 = TwipsToPixelEdge(top);
    // Width is the difference of rounded edges: 100 twips from 100 run from pixel 7 to 13, six
    // wide, and a neighbour starting at 200 begins at 13.
    return QRect(x0, y0, TwipsToPixelEdge(right()) - x0, TwipsToPixelEdge(bottom()) - y0);
}

void SetTwipsGeometry(QWidget* widget, const TwipsRect& rect)
{
    // Stored before setGeometry(), whose resize event may already read it through TwipsGeometry().
    widget->setProperty(kTwipsProperty, QRectF(rect.left, rect.top, rect.width, rect.height));
    widget->setGeometry(rect.toPixels());
}

TwipsRect TwipsGeometry(const QWidget* widget)
{
    const QVariant stored = widget->property(kTwipsProperty);
    if (stored.isValid()) {
        const QRectF r = stored.toRectF();
        return {r.x(), r.y(), r.width(), r.height()};
    }
    const QRect px = widget->geometry();
    return {PixelsToTwips(px.x()), PixelsToTwips(px.y()), PixelsToTwips(px.width()),
            PixelsToTwips(px.height())};
}

void MoveTwips(QWidget* widget, double left, double top)
{
    TwipsRect rect = TwipsGeometry(widget);
    rect.left = left;
    rect.top = top;
    SetTwipsGeometry(widget, rect);
}

void ResizeTwips(QWidget* widget, double width, double height)
{
    TwipsRect rect = TwipsGeometry(widget);
    rect.width = width;
    rect.height = height;
    SetTwipsGeometry(widget, rect);
}

} // namespace qz::ui
