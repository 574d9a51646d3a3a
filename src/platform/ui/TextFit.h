#pragma once
// Every text the program shows stands whole and legible in its box. Where a box is too small for
// its text at the design font (names come from the mixer, up to eight characters of any width),
// the letters are first drawn narrower, then the font is made smaller, never below the smallest
// legible size. Labels, switches and painters all decide the fit here.

#include <QFont>
#include <QRectF>
#include <QString>

#include <functional>
#include <vector>

class QEvent;
class QPainter;
class QWidget;

namespace qz::ui {

// No text is drawn smaller than this, in pixels of the screen.
inline constexpr double kSmallestTextPixels = 7.0;
// Letters are condensed to no less than this share of their width (QFont stretch, percent).
inline constexpr int kNarrowestStretch = 60;

// Where a text lands in its box: the box it is handed to the painter in (`drawnIn`), the lines
// as laid out there (`bounds`) and the ink of the glyphs.
struct TextPlacement {
    QRectF drawnIn;
    QRectF bounds;
    QRectF ink;
    // The ink lies inside the box, so nothing of the text is cut.
    bool fits = false;
};

// `flags` are the alignment and text flags of QPainter::drawText. A line is drawn in its box as
// the painter aligns it, but letters that would reach past the edge they are aligned to (the bar
// of a T, the tail of a j) are moved in by as much: the box is handed to the painter moved
// sideways.
TextPlacement PlaceText(const QFont& font, const QString& text, const QRectF& box, int flags);
// Where the painter puts `text` handed to it in `box` as it stands, as Qt's own widgets draw.
TextPlacement PaintedPlacement(const QFont& font, const QString& text, const QRectF& box, int flags);

// The font `text` is drawn in to stand whole in `box`: the design `font` (raised to `smallest`
// when it is smaller) where the text fits; else the widest condensing of it, down to
// kNarrowestStretch; else the largest smaller size at that narrowest width, down to `smallest`.
// When nothing fits, the smallest and narrowest. `smallest` is in the font's own unit: pixels of
// the painter for a font sized in pixels, points for one sized in points.
QFont FittedFont(const QFont& font, const QString& text, const QRectF& box, int flags, double smallest);

// Draws `text` in `box` with the painter's font, fitted as FittedFont says, with the smallest
// size kSmallestTextPixels on the painter's device whatever the painter's scale. False when the
// text was drawn narrower or smaller than its design font.
bool DrawFittedText(QPainter& painter, const QRectF& box, int flags, const QString& text);

// A text drawn narrower or smaller than its design font shows whole in its widget's tool tip
// (unless the widget has one of its own). True when `event` was a tool-tip event and is answered.
bool AnswerFittedTextTip(QEvent* event, QWidget* widget, const QString& text, bool reduced);

// A text a widget paints at a place of its own (a scale's marks, a panel's headings), as
// DrawPlacedText drew it: its box in the widget's pixels, and whether it came out reduced.
struct PlacedText {
    QRectF box;
    QString text;
    bool reduced = false;
};
// DrawFittedText, telling where and how the text was drawn.
PlacedText DrawPlacedText(QPainter& painter, const QRectF& box, int flags, const QString& text);
// AnswerFittedTextTip for the one of `texts` whose box holds the point the tool tip is asked for.
bool AnswerPlacedTextTip(QEvent* event, QWidget* widget, const std::vector<PlacedText>& texts);

// While on, every text is drawn in its painter's font as it stands, unfitted: for measuring
// what the fit costs against plain drawing.
void SetPlainTextDrawing(bool plain);

// The size of `font` in pixels of a device of `dotsPerInch`, drawn at `scale` (the painter's
// vertical scale from its own units to the device's pixels).
double FontPixels(const QFont& font, double dotsPerInch, double scale = 1.0);
// The font's stretch in percent; a font that does not ask for one is at 100.
int FontStretch(const QFont& font);

// What DrawFittedText drew, in the coordinates of the widget being painted, for a test that
// checks that every painted text is whole and legible.
struct DrawnText {
    const QWidget* widget = nullptr;
    QString text;
    QRectF box;
    TextPlacement placement;
    // The font as drawn: its size in pixels of the device and its stretch in percent.
    double pixels = 0.0;
    int stretch = 100;
    // Drawn narrower or smaller than its design font.
    bool reduced = false;
};
using DrawnTextSink = std::function<void(const DrawnText&)>;

// Installs the sink every fitted text is reported to (none by default); returns the previous one.
DrawnTextSink SetDrawnTextSink(DrawnTextSink sink);

} // namespace qz::ui
