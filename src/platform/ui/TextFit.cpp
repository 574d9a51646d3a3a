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

// Glyph outlines are measured to whole units of the painter, rounded outwards: an outline may
// touch the box's edge, never pass it. The margin only takes up the error of adding advances.
constexpr double kAdditionError = 1e-6;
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
    return ink.left() >= box.left() - kAdditionError && ink.right() <= box.right() + kAdditionError &&
           ink.top() >= box.top() - kAdditionError && ink.bottom() <= box.bottom() + kAdditionError;
}

// How far the first and last letters of a line reach out of their advances (the bar of a T, the
// tail of a j).
struct Overhang {
    double left = 0.0;
    double right = 0.0;
};

// How far letters that reach out of the edge of the box they are aligned to, by their overhang
// alone, are moved in. Blanks that push them out place them as given.
double InwardShift(const QRectF& box, const QRectF& ink, const Overhang& overhang, int flags)
{
    const bool right = (flags & Qt::AlignRight) != 0;
    const bool left = !right && (flags & Qt::AlignHCenter) == 0;
    if (!right && ink.left() < box.left())
        return std::min(box.left() - ink.left(), overhang.left);
    if (!left && ink.right() > box.right())
        return -std::min(ink.right() - box.right(), overhang.right);
    return 0.0;
}

// Where the painter puts `text` handed to it in `box`, and how far the letters of a text on one
// line reach out of their advances.
TextPlacement AsPainted(const QFontMetricsF& metrics, const QString& text, const QRectF& box, int flags,
                        Overhang& overhang)
{
    TextPlacement placement;
    placement.drawnIn = box;
    placement.bounds = metrics.boundingRect(box, flags, text);
    overhang = {};
    if (text.trimmed().isEmpty()) {
        placement.fits = true;
        return placement;
    }
    // A wrapping text stays on one line where it has no blank to break at after its first word.
    if (placement.bounds.height() > metrics.height() + 0.5) {
        // Several lines: each takes its whole line height.
        placement.ink = placement.bounds;
        placement.fits = Holds(box, placement.ink);
        return placement;
    }
    // Blanks leave no ink: a caption's blanks place its letters, which alone must stand in the box.
    qsizetype first = 0;
    while (text.at(first).isSpace())
        ++first;
    qsizetype last = text.size() - 1;
    while (text.at(last).isSpace())
        --last;
    const QString letters = text.mid(first, last - first + 1);
    const QRectF glyphs = metrics.tightBoundingRect(letters);
    overhang = {std::max(0.0, -glyphs.left()), std::max(0.0, glyphs.right() - metrics.horizontalAdvance(letters))};
    // The painter places a right-aligned or centred line by its advance, trailing blanks included
    // (the bounds also hold the overhang of the last glyph past it), and its baseline on a whole
    // unit.
    const double advance = metrics.horizontalAdvance(text);
    double left = box.left();
    if ((flags & Qt::AlignRight) != 0)
        left = box.right() - advance;
    else if ((flags & Qt::AlignHCenter) != 0)
        left = box.left() + (box.width() - advance) / 2.0;
    placement.ink = glyphs.translated(left + metrics.horizontalAdvance(text.left(first)),
                                      std::round(placement.bounds.top() + metrics.ascent()));
    placement.fits = Holds(box, placement.ink);
    return placement;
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
    // The baseline lands on a whole unit: where the box starts within its unit counts.
    double topWithinUnit = 0.0;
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
                      key.height, key.topWithinUnit, key.flags, key.smallestSteps);
}

// The kept fit of a text: the font it is drawn in, whether that is the font asked for, and whether
// it is narrower or smaller than the design; how far its box is moved sideways, and whether its
// ink then stands inside the box.
struct Fit {
    QFont font;
    bool asAsked = true;
    bool reduced = false;
    double shift = 0.0;
    bool fits = false;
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
    FitKey key{font, text, box.width(), box.height(), box.top() - std::floor(box.top()), flags,
               SmallestSteps(font, smallest)};
    if (const auto found = kept.constFind(key); found != kept.constEnd())
        return *found;
    Fit fit = Search(font, text, box, flags, key.smallestSteps);
    const TextPlacement placed = PlaceText(fit.font, text, box, flags);
    fit.shift = placed.drawnIn.left() - box.left();
    fit.fits = placed.fits;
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
    drawn.placement = {toWidget.mapRect(placement.drawnIn), toWidget.mapRect(placement.bounds),
                       toWidget.mapRect(placement.ink), placement.fits};
    drawn.pixels = FontPixels(font, DotsPerInch(painter), VerticalScale(painter));
    drawn.stretch = FontStretch(font);
    drawn.reduced = reduced;
    sink(drawn);
}

} // namespace

TextPlacement PaintedPlacement(const QFont& font, const QString& text, const QRectF& box, int flags)
{
    Overhang overhang;
    return AsPainted(QFontMetricsF(font), text, box, flags, overhang);
}

TextPlacement PlaceText(const QFont& font, const QString& text, const QRectF& box, int flags)
{
    Overhang overhang;
    TextPlacement placement = AsPainted(QFontMetricsF(font), text, box, flags, overhang);
    const double shift = InwardShift(box, placement.ink, overhang, flags);
    if (shift != 0.0) {
        placement.drawnIn.translate(shift, 0.0);
        placement.bounds.translate(shift, 0.0);
        placement.ink.translate(shift, 0.0);
        placement.fits = Holds(box, placement.ink);
    }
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
    // The painter clips lines wider or taller than their box (leading blanks, a low box) to it, and
    // so would cut letters moved in by what they were moved; ink inside the box needs no clip.
    const QRectF drawnIn = box.translated(fit.shift, 0.0);
    const int drawFlags = fit.fits ? flags | Qt::TextDontClip : flags;
    if (fit.asAsked) {
        painter.drawText(drawnIn, drawFlags, text);
        Report(painter, box, flags, text, false);
        return true;
    }
    const bool whole = !fit.reduced;
    painter.setFont(fit.font);
    painter.drawText(drawnIn, drawFlags, text);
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
