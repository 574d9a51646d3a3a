#pragma once
// Layout unit of every screen: positions and sizes are kept in twips (1440 per inch) as
// doubles and turned into pixels only where Qt needs them. The logical resolution is fixed
// at 96 dots per inch (15 twips per pixel) whatever the screen reports, so layouts and
// screenshots are the same on every machine; Qt's device-pixel ratio handles high-DPI output.

#include <QRect>
#include <QRectF>

class QWidget;

namespace qz::ui {

inline constexpr double kTwipsPerInch = 1440.0;
inline constexpr double kLogicalDpi = 96.0;
inline constexpr double kTwipsPerPixel = kTwipsPerInch / kLogicalDpi;

constexpr double TwipsToPixels(double twips) { return twips / kTwipsPerPixel; }
constexpr double PixelsToTwips(double pixels) { return pixels * kTwipsPerPixel; }
// Nearest pixel of a twips coordinate; edges are rounded one by one so neighbours tile.
int TwipsToPixelEdge(double twips);

struct TwipsRect {
    double left = 0.0;
    double top = 0.0;
    double width = 0.0;
    double height = 0.0;

    double right() const { return left + width; }
    double bottom() const { return top + height; }
    QRect toPixels() const;
    bool operator==(const TwipsRect&) const = default;
};

// Places a widget by its twips rectangle (inside its parent) and remembers the rectangle, so
// later moves of one edge keep the exact twips of the others.
void SetTwipsGeometry(QWidget* widget, const TwipsRect& rect);
// The rectangle last set in twips; a widget never placed in twips reports its pixel geometry.
TwipsRect TwipsGeometry(const QWidget* widget);
void MoveTwips(QWidget* widget, double left, double top);
void ResizeTwips(QWidget* widget, double width, double height);

} // namespace qz::ui
