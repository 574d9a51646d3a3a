#pragma once
// Every text the program shows stands whole in its box. Where a box is too small for its text at
// the design font (names come from the mixer, up to eight characters of any width), the text is
// drawn in a smaller font rather than cut. Labels, switches and painters all decide the fit here.

#include <QFont>
#include <QRectF>
#include <QString>

#include <functional>

class QPainter;
class QWidget;

namespace qz::ui {

// Where a text lands in its box: the lines as laid out (`bounds`) and the ink of the glyphs.
struct TextPlacement {
    QRectF bounds;
    QRectF ink;
    // The ink lies inside the box, so nothing of the text is cut.
    bool fits = false;
};

// `flags` are the alignment and text flags of QPainter::drawText.
TextPlacement PlaceText(const QFont& font, const QString& text, const QRectF& box, int flags);

// The largest font, no bigger than `font`, at which `text` stands whole in `box`; the smallest
// size tried when none does.
QFont FittedFont(const QFont& font, const QString& text, const QRectF& box, int flags);

// Draws `text` in `box` with the painter's font, made smaller where the text would not fit.
void DrawFittedText(QPainter& painter, const QRectF& box, int flags, const QString& text);

// What DrawFittedText drew, in the coordinates of the widget being painted, for a test that
// checks that every painted text is whole.
struct DrawnText {
    const QWidget* widget = nullptr;
    QString text;
    QRectF box;
    TextPlacement placement;
};
using DrawnTextSink = std::function<void(const DrawnText&)>;

// Installs the sink every fitted text is reported to (none by default); returns the previous one.
DrawnTextSink SetDrawnTextSink(DrawnTextSink sink);

} // namespace qz::ui
