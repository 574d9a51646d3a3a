#include "platform/ui/TextFit.h"

#include <QFontMetricsF>
#include <QHash>
#include <QHelpEvent>
#include <QPaintDevice>
#include <QPainter>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace qz::ui {

namespace {

// Glyph outlines are measured to whole units of the painter (pixels, or twips for painters that
// draw in twips), rounded outwards: ink one unit over the box's edge is a rounding, not a cut.
constexpr double kEdgeTolerance = 1.0;
// Fonts sized in points are tried in quarter points.
constexpr double kPointSteps = 4.0;
constexpr double kPointsPerInch = 72.0;
constexpr int kFullWidth = 100;

bool plainDrawing = false;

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

// The fewest steps that reach `smallest` (in the font's own unit).
int SmallestSteps(const QFont& font, double smallest)
{
    const double steps = font.pixelSize() > 0 ? smallest : smallest * kPointSteps;
    // A hair below a whole step is that step: the unit conversions are not exact.
    return std::max(1, static_cast<int>(std::ceil(steps - 1e-6)));
}

// One fit is looked up per text at every paint (a lamp on a fader scale repaints the marks under
// it at every meter tick), so the key is compared and hashed as it stands, never built as text.
struct FitKey {
    QFont font;
    QString text;
    double width = 0.0;
    double height = 0.0;
    int flags = 0;
    int smallestSteps = 0;
    bool operator==(const FitKey&) const = default;
};

// Fonts that compare equal agree in these few of their attributes, which are quick to read; the
// comparison of whole fonts decides between the keys of one hash.
size_t qHash(const FitKey& key, size_t seed = 0)
{
    const QFont& f = key.font;
    return qHashMulti(seed, key.text, f.pixelSize(), f.pointSizeF(), f.weight(), f.stretch(), f.italic(), key.width,
                      key.height, key.flags, key.smallestSteps);
}

// The kept fit of a text: the font it is drawn in, whether that is the font asked for, and whether
// it is narrower or smaller than the design.
struct Fit {
    QFont font;
    bool asAsked = true;
    bool reduced = false;
};

// The largest of low..high at which `fits` holds, for a `fits` that holds up to some value and
// not beyond; `none` when it holds at none.
template <typename Fits>
int Largest(int low, int high, int none, Fits fits)
{
    int best = none;
    while (low <= high) {
        const int middle = (low + high) / 2;
        if (fits(middle)) {
            best = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return best;
}

Fit Search(const QFont& font, const QString& text, const QRectF& box, int flags, int smallestSteps)
{
    const int design = std::max(SizeSteps(font), smallestSteps);
    QFont trial = font;
    if (design != SizeSteps(font))
        SetSizeSteps(trial, design);
    if (PlaceText(trial, text, box, flags).fits)
        return {trial, trial == font, false};
    const auto fitsAt = [&](int steps, int stretch) {
        SetSizeSteps(trial, steps);
        trial.setStretch(stretch);
        return PlaceText(trial, text, box, flags).fits;
    };
    int steps = design;
    if (!fitsAt(design, kNarrowestStretch)) {
        // Narrowest already: the largest smaller size.
        steps = Largest(smallestSteps, design - 1, 0, [&](int size) { return fitsAt(size, kNarrowestStretch); });
        if (steps == 0) {
            SetSizeSteps(trial, smallestSteps);
            trial.setStretch(kNarrowestStretch);
            return {trial, false, true};
        }
    }
    // The widest letters that fit at that size (full width does not fit at the design size).
    const int stretch = Largest(kNarrowestStretch + 1, steps == design ? kFullWidth - 1 : kFullWidth,
                                kNarrowestStretch, [&](int percent) { return fitsAt(steps, percent); });
    SetSizeSteps(trial, steps);
    trial.setStretch(stretch == kFullWidth ? font.stretch() : stretch);
    return {trial, false, true};
}

const Fit& KeptFit(const QFont& font, const QString& text, const QRectF& box, int flags, double smallest)
{
    static QHash<FitKey, Fit> kept;
    constexpr qsizetype kKeptFits = 4096;
    FitKey key{font, text, box.width(), box.height(), flags, SmallestSteps(font, smallest)};
    if (const auto found = kept.constFind(key); found != kept.constEnd())
        return *found;
    Fit fit = Search(font, text, box, flags, key.smallestSteps);
    if (kept.size() >= kKeptFits)
        kept.clear();
    return *kept.insert(std::move(key), std::move(fit));
}

// How many device pixels one unit of the painter spans vertically.
double VerticalScale(const QPainter& painter)
{
    const QTransform& t = painter.worldTransform();
    return std::hypot(t.m21(), t.m22());
}

double DotsPerInch(const QPainter& painter)
{
    const QPaintDevice* device = painter.device();
    return device != nullptr ? device->logicalDpiY() : 96.0;
}

void Report(const QPainter& painter, const QRectF& box, int flags, const QString& text, bool reduced)
{
    const DrawnTextSink& sink = Sink();
    if (!sink)
        return;
    const QFont& font = painter.font();
    const TextPlacement placement = PlaceText(font, text, box, flags);
    const QTransform& toWidget = painter.worldTransform();
    DrawnText drawn;
    drawn.widget = dynamic_cast<const QWidget*>(painter.device());
    drawn.text = text;
    drawn.box = toWidget.mapRect(box);
    drawn.placement = {toWidget.mapRect(placement.bounds), toWidget.mapRect(placement.ink), placement.fits};
    drawn.pixels = FontPixels(font, DotsPerInch(painter), VerticalScale(painter));
    drawn.stretch = FontStretch(font);
    drawn.reduced = reduced;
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
    // A wrapping text stays on one line where it has no blank to break at after its first word.
    if (placement.bounds.height() > metrics.height() + 0.5) {
        // Several lines: each takes its whole line height.
        placement.ink = placement.bounds;
    } else {
        // Blanks leave no ink: a caption's blanks place its letters, which alone must stand in
        // the box.
        qsizetype first = 0;
        while (text.at(first).isSpace())
            ++first;
        qsizetype last = text.size() - 1;
        while (text.at(last).isSpace())
            --last;
        const QRectF glyphs = metrics.tightBoundingRect(text.mid(first, last - first + 1));
        placement.ink = glyphs.translated(placement.bounds.left() + metrics.horizontalAdvance(text.left(first)),
                                          placement.bounds.top() + metrics.ascent());
    }
    placement.fits = Holds(box, placement.ink);
    return placement;
}

QFont FittedFont(const QFont& font, const QString& text, const QRectF& box, int flags, double smallest)
{
    return KeptFit(font, text, box, flags, smallest).font;
}

bool DrawFittedText(QPainter& painter, const QRectF& box, int flags, const QString& text)
{
    if (plainDrawing) {
        painter.drawText(box, flags, text);
        return true;
    }
    const QFont design = painter.font();
    // The smallest size in the font's own unit, on this painter.
    double smallest = kSmallestTextPixels / VerticalScale(painter);
    if (design.pixelSize() <= 0)
        smallest *= kPointsPerInch / DotsPerInch(painter);
    const Fit& fit = KeptFit(design, text, box, flags, smallest);
    if (fit.asAsked) {
        painter.drawText(box, flags, text);
        Report(painter, box, flags, text, false);
        return true;
    }
    const bool whole = !fit.reduced;
    painter.setFont(fit.font);
    painter.drawText(box, flags, text);
    Report(painter, box, flags, text, !whole);
    painter.setFont(design);
    return whole;
}

bool AnswerFittedTextTip(QEvent* event, QWidget* widget, const QString& text, bool reduced)
{
    if (event->type() != QEvent::ToolTip || !reduced || !widget->toolTip().isEmpty())
        return false;
    // Names are plain text: one holding markup shows it as it stands.
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), Qt::convertFromPlainText(text, Qt::WhiteSpacePre),
                       widget);
    return true;
}

PlacedText DrawPlacedText(QPainter& painter, const QRectF& box, int flags, const QString& text)
{
    const bool whole = DrawFittedText(painter, box, flags, text);
    return {painter.worldTransform().mapRect(box), text, !whole};
}

bool AnswerPlacedTextTip(QEvent* event, QWidget* widget, const std::vector<PlacedText>& texts)
{
    if (event->type() != QEvent::ToolTip)
        return false;
    const QPointF at = static_cast<QHelpEvent*>(event)->pos();
    for (const PlacedText& placed : texts)
        if (placed.box.contains(at))
            return AnswerFittedTextTip(event, widget, placed.text, placed.reduced);
    return false;
}

double FontPixels(const QFont& font, double dotsPerInch, double scale)
{
    const double pixels = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * dotsPerInch / kPointsPerInch;
    return pixels * scale;
}

int FontStretch(const QFont& font)
{
    const int stretch = font.stretch();
    return stretch == QFont::AnyStretch ? kFullWidth : stretch;
}

void SetPlainTextDrawing(bool plain) { plainDrawing = plain; }

DrawnTextSink SetDrawnTextSink(DrawnTextSink sink)
{
    DrawnTextSink previous = std::move(Sink());
    Sink() = std::move(sink);
    return previous;
}

} // namespace qz::ui
