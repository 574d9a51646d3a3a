#include "platform/ui/TextFit.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QWidget>

#include <cmath>

namespace qz::ui {

namespace {

// Glyph outlines are measured to whole units of the painter (pixels, or twips for painters that
// draw in twips), rounded outwards: ink one unit over the box's edge is a rounding, not a cut.
constexpr double kEdgeTolerance = 1.0;
// Fonts sized in points are tried in quarter points.
constexpr double kPointSteps = 4.0;

DrawnTextSink& Sink()
{
    static DrawnTextSink sink;
    return sink;
}

bool Holds(const QRectF& box, const QRectF& ink)
{
    return ink.left() >= box.left() - kEdgeTolerance && ink.right() <= box.right() + kEdgeTolerance &&
           ink.top() >= box.top() - kEdgeTolerance && ink.bottom() <= box.bottom() + kEdgeTolerance;
}

// A font's size as a count of steps (pixels, or quarter points), and back.
int SizeSteps(const QFont& font)
{
    if (font.pixelSize() > 0)
        return font.pixelSize();
    return static_cast<int>(std::lround(font.pointSizeF() * kPointSteps));
}

void SetSizeSteps(QFont& font, int steps)
{
    if (font.pixelSize() > 0)
        font.setPixelSize(steps);
    else
        font.setPointSizeF(steps / kPointSteps);
}

void Report(const QPainter& painter, const QRectF& box, int flags, const QString& text)
{
    const DrawnTextSink& sink = Sink();
    if (!sink)
        return;
    const TextPlacement placement = PlaceText(painter.font(), text, box, flags);
    const QTransform& toWidget = painter.worldTransform();
    DrawnText drawn;
    drawn.widget = dynamic_cast<const QWidget*>(painter.device());
    drawn.text = text;
    drawn.box = toWidget.mapRect(box);
    drawn.placement = {toWidget.mapRect(placement.bounds), toWidget.mapRect(placement.ink), placement.fits};
    sink(drawn);
}

} // namespace

TextPlacement PlaceText(const QFont& font, const QString& text, const QRectF& box, int flags)
{
    const QFontMetricsF metrics(font);
    TextPlacement placement;
    placement.bounds = metrics.boundingRect(box, flags, text);
    if (text.trimmed().isEmpty()) {
        placement.fits = true;
        return placement;
    }
    const bool wraps = (flags & Qt::TextWordWrap) != 0 && metrics.horizontalAdvance(text) > box.width();
    if (wraps || text.contains(QLatin1Char('\n'))) {
        // Several lines: each takes its whole line height.
        placement.ink = placement.bounds;
    } else {
        const QRectF glyphs = metrics.tightBoundingRect(text);
        placement.ink = glyphs.translated(placement.bounds.left(), placement.bounds.top() + metrics.ascent());
    }
    placement.fits = Holds(box, placement.ink);
    return placement;
}

QFont FittedFont(const QFont& font, const QString& text, const QRectF& box, int flags)
{
    // Captions repaint often (a lamp on a fader scale repaints the marks under it at every meter
    // tick) with the same text in the same box: the fit found is kept.
    static QHash<QString, int> found;
    constexpr qsizetype kKeptFits = 4096;
    const QString key = font.key() + QLatin1Char('\x1f') + text + QLatin1Char('\x1f') +
                        QString::number(box.width()) + QLatin1Char('x') + QString::number(box.height()) +
                        QLatin1Char('/') + QString::number(flags);
    const int design = SizeSteps(font);
    QFont trial = font;
    if (const auto kept = found.constFind(key); kept != found.constEnd()) {
        if (*kept != design)
            SetSizeSteps(trial, *kept);
        return trial;
    }
    int best = design;
    if (!PlaceText(font, text, box, flags).fits) {
        int low = 1;
        int high = best - 1;
        best = low;
        while (low <= high) {
            const int middle = (low + high) / 2;
            SetSizeSteps(trial, middle);
            if (PlaceText(trial, text, box, flags).fits) {
                best = middle;
                low = middle + 1;
            } else {
                high = middle - 1;
            }
        }
    }
    if (found.size() >= kKeptFits)
        found.clear();
    found.insert(key, best);
    if (best != design)
        SetSizeSteps(trial, best);
    return trial;
}

void DrawFittedText(QPainter& painter, const QRectF& box, int flags, const QString& text)
{
    const QFont design = painter.font();
    const QFont fitted = FittedFont(design, text, box, flags);
    painter.setFont(fitted);
    painter.drawText(box, flags, text);
    Report(painter, box, flags, text);
    painter.setFont(design);
}

DrawnTextSink SetDrawnTextSink(DrawnTextSink sink)
{
    DrawnTextSink previous = std::move(Sink());
    Sink() = std::move(sink);
    return previous;
}

} // namespace qz::ui
