#include "WholeTextCheck.h"

#include <QApplication>
#include <QHelpEvent>
#include <QTextDocumentFragment>
#include <QToolTip>
#include <QWidget>

namespace qz::test {

namespace {

// How far the letters keep from a box beside them, in pixels.
constexpr double kGapToABox = 1.0;

bool Holds(const QRectF& outer, const QRectF& inner)
{
    // Glyph outlines are measured to whole pixels, rounded outwards: one may touch the edge, not
    // pass it. The margin only takes up the error of adding advances.
    constexpr double kTolerance = 1e-6;
    return inner.left() >= outer.left() - kTolerance && inner.right() <= outer.right() + kTolerance &&
           inner.top() >= outer.top() - kTolerance && inner.bottom() <= outer.bottom() + kTolerance;
}

// The tool tip as the user reads it; none while no tool tip shows.
QString ShownTip()
{
    if (!QToolTip::isVisible())
        return {};
    const QString tip = QToolTip::text();
    return Qt::mightBeRichText(tip) ? QTextDocumentFragment::fromHtml(tip).toPlainText() : tip;
}

// Whether the widget answers a tool tip over the text with the whole text (or with one of its own).
bool ShowsWholeInItsToolTip(const QWidget* shown, const ShownText& text)
{
    auto* widget = const_cast<QWidget*>(shown);
    const QPoint at = text.placement.ink.center().toPoint();
    QToolTip::hideText();
    QHelpEvent ask(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &ask);
    const QString tip = ShownTip();
    QToolTip::hideText();
    return !tip.isEmpty() && (tip == text.text || tip == widget->toolTip());
}

} // namespace

std::set<std::string> WholeTextCheck::TextFaults(QWidget* window, const QString& picturePath)
{
    std::set<std::string> faults;
    for (const ShownText& text : texts_.Render(window, picturePath))
        Check(text, faults);
    return faults;
}

void WholeTextCheck::Check(const ShownText& shown, std::set<std::string>& faults) const
{
    const QWidget* widget = shown.widget;
    const ui::TextPlacement& placement = shown.placement;
    const QRectF visible = VisiblePart(widget);
    // A text wholly outside its window's view (a row kept below a panel's edge) is not shown.
    if (!visible.intersects(placement.ink))
        return;
    const std::string what = Describe(widget) + ": \"" + shown.text.toStdString() + "\" ink " + Text(placement.ink);
    // A hair below a whole pixel is a rounding of the painter's scale.
    if (shown.pixels < ui::kSmallestTextPixels - 1e-6)
        faults.insert(what + " at " + std::to_string(shown.pixels) + " px");
    if (shown.stretch < ui::kNarrowestStretch)
        faults.insert(what + " condensed to " + std::to_string(shown.stretch) + " %");
    if (!shown.placed)
        return;
    // Judged here, not by the fit's own verdict: a fit that lets letters pass its box is a fault.
    if (!Holds(shown.box, placement.ink)) {
        faults.insert(what + " outside its box " + Text(shown.box));
        return;
    }
    if (!Holds(visible, placement.ink)) {
        faults.insert(what + " outside the visible " + Text(visible));
        return;
    }
    if (shown.reduced && !ShowsWholeInItsToolTip(widget, shown))
        faults.insert(what + " reduced, without its tool tip");
    // Nor may a widget that paints its whole area lie over the text or under it, or touch its
    // letters: one beside it in the same frame, or one within it, keeps a pixel clear of them.
    const QRectF ink = placement.ink.adjusted(-kGapToABox, -kGapToABox, kGapToABox, kGapToABox);
    for (const QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (PaintsItsWholeArea(child) && QRectF(child->geometry()).intersects(ink))
            faults.insert(what + " under or against " + Describe(child));
    const QWidget* frame = widget->parentWidget();
    if (frame == nullptr || widget->isWindow())
        return;
    for (const QWidget* sibling : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (sibling != widget && PaintsItsWholeArea(sibling) &&
            QRectF(sibling->geometry()).intersects(ink.translated(widget->pos())))
            faults.insert(what + " over, under or against " + Describe(sibling));
}

} // namespace qz::test
