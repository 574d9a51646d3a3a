/*
 * Paints one channel column and finds which cell or bar lies under the mouse. Painting and hit
 * testing share the same rectangles in twips and the same console look, so what is drawn is also
 * what is hit. A press stores its hit in pressed_; moves and the release are then reported to the
 * panel against that hit, and the release clears it. Mouse points arrive in pixels and are
 * converted before any comparison.
 */
#include "screens/overview/OverviewColumn.h"

#include "screens/overview/FrmInfoMain.h"
#include "screens/overview/OverviewArtwork.h"
#include "platform/ui/KitStyle.h"
#include "platform/ui/TextFit.h"
#include "platform/ui/Twips.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace qz::overview {

namespace {

QPointF ToTwips(QPointF pixels) { return {ui::PixelsToTwips(pixels.x()), ui::PixelsToTwips(pixels.y())}; }

// The full length the bar can take, whatever its present width.
QRectF BarTrackRect(const OverviewFamily& f, int bar)
{
    return {BarLeft(f, bar), BarTop(f, bar), TrackLength(f, bar), kBarHeight};
}

// Must give the same corner that HitAt measures from, or a drag would jump at its first move. It
// expects a real hit, since a None hit would be treated as a cell.
QPointF Origin(const OverviewFamily& f, const ColumnHit& hit)
{
    if (hit.kind == ColumnHit::Kind::Bar)
        return {BarLeft(f, hit.bar), BarTop(f, hit.bar)};
    return CellRect(f, hit.cell).topLeft();
}

} // namespace

QRectF CellRect(const OverviewFamily& f, Cell cell)
{
    // The cell's enum value is the index, so cellTop has to follow the order of Cell.
    return {kCellLeft, f.cellTop[static_cast<size_t>(cell)], kCellWidth, kCellHeight};
}

bool CellShown(const OverviewFamily& f, int column, Cell cell)
{
    // With 8 eliminator channels, columns 0 to 7 show these two cells and column 8 does not.
    if (cell == Cell::Fbk || cell == Cell::AutoMix)
        return column < f.eliminatorChannels;
    return true;
}

// Cells are tried before bars and the first match wins. A point on neither returns the default
// hit, whose kind is None.
ColumnHit HitAt(const OverviewFamily& f, const ColumnLook& look, int column, QPointF twips)
{
    ColumnHit hit;
    for (int c = 0; c < kCellKinds; ++c) {
        const auto cell = static_cast<Cell>(c);
        const QRectF rect = CellRect(f, cell);
        // A cell this column does not show must not catch the mouse.
        if (CellShown(f, column, cell) && rect.contains(twips)) {
            hit.kind = ColumnHit::Kind::Cell;
            hit.cell = cell;
            hit.within = twips - rect.topLeft();
            return hit;
        }
    }
    for (int bar = 0; bar < Bars(f); ++bar) {
        const BarLook& shown = look.bars[static_cast<size_t>(bar)];
        // A hidden bar gives up its track too.
        if (!shown.visible)
            continue;
        // Take a bar at 100 with width 50 on a track of 200: x = 120 is on the bar, x = 220 is on
        // the track with within.x = 120. At width 0 the bar's rectangle contains nothing, so the
        // track takes the point and the bar can still be grabbed.
        const QRectF barRect(BarLeft(f, bar), BarTop(f, bar), shown.width, kBarHeight);
        const bool onBar = barRect.contains(twips);
        if (onBar || BarTrackRect(f, bar).contains(twips)) {
            hit.kind = ColumnHit::Kind::Bar;
            hit.bar = bar;
            hit.track = !onBar;
            hit.within = twips - barRect.topLeft();
            return hit;
        }
    }
    return hit;
}

// The result is cached and shared between columns, so it may depend only on the family and the
// flag, never on a column's look or number.
void PaintColumnArtwork(QPainter& painter, const OverviewFamily& f, bool eliminatorCells)
{
    painter.fillRect(QRectF(0, 0, kColumnWidth, kColumnHeight), QColor(kPanelBackground));
    PaintColumnBackground(painter, f, f.barTroughs);
    for (int c = 0; c < kCellKinds; ++c) {
        const auto cell = static_cast<Cell>(c);
        // The same rule as CellShown, with the flag in place of the column number; the two must
        // agree, or frames and texts would part.
        const bool shown = eliminatorCells || (cell != Cell::Fbk && cell != Cell::AutoMix);
        if (shown && (f.framesBehindEveryCell || cell == Cell::AutoMix))
            PaintCellFrame(painter, CellRect(f, cell));
    }
}

bool TakesMouse(const OverviewFamily& f, int column, const ColumnHit& hit)
{
    // Columns from f.channels upwards are spares, which exist as widgets but keep the plain arrow.
    if (column >= f.channels || hit.kind == ColumnHit::Kind::None)
        return false;
    return hit.kind == ColumnHit::Kind::Bar || hit.cell != Cell::AutoMix;
}

OverviewColumn::OverviewColumn(FrmInfoMain& panel, int column, const QCursor& pointer, QWidget* parent)
    : QWidget(parent), panel_(panel), column_(column), pointer_(pointer)
{
    setObjectName(QStringLiteral("FrameInput"));
    // Without tracking, Qt reports moves only while a button is held, and the hover pointer would
    // not change.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

ColumnHit OverviewColumn::Hit(QPointF pixels) const
{
    const OverviewConsole& console = panel_.Console();
    return HitAt(console.Descriptor(), console.Column(column_), column_, ToTwips(pixels));
}

void OverviewColumn::paintEvent(QPaintEvent*)
{
    const OverviewConsole& console = panel_.Console();
    const OverviewFamily& f = console.Descriptor();
    const ColumnLook& look = console.Column(column_);
    QPainter painter(this);
    // Drawn before the switch to twips, because the pixmap already has the column's size in
    // pixels. It also covers the whole column, which the opaque paint attribute requires.
    painter.drawPixmap(0, 0, panel_.ColumnArtwork(column_ < f.eliminatorChannels, devicePixelRatioF()));
    ui::UseTwipsCoordinates(painter);

    for (int bar = 0; bar < Bars(f); ++bar) {
        const BarLook& shown = look.bars[static_cast<size_t>(bar)];
        if (shown.visible && shown.width > 0.0f) {
            painter.fillRect(QRectF(BarLeft(f, bar), BarTop(f, bar), shown.width, kBarHeight),
                             QColor(IsAuxBar(f, bar) ? kAuxBar : kFxBar));
        }
    }

    painter.setFont(CellFont());
    for (int c = 0; c < kCellKinds; ++c) {
        const auto cell = static_cast<Cell>(c);
        if (!CellShown(f, column_, cell))
            continue;
        const QRectF rect = CellRect(f, cell);
        const CellLook& text = look.Of(cell);
        painter.setPen(QColor(text.orange ? ui::kActiveOrange : kCellWhite));
        ui::DrawFittedText(painter, rect, Qt::AlignCenter, QString::fromStdString(text.caption));
    }
}

void OverviewColumn::mousePressEvent(QMouseEvent* event)
{
    // A press on nothing is stored as well; its None makes the following moves and release do
    // nothing.
    pressed_ = Hit(event->position());
    if (pressed_.kind != ColumnHit::Kind::None)
        panel_.ColumnPressed(column_, pressed_);
}

void OverviewColumn::mouseMoveEvent(QMouseEvent* event)
{
    const OverviewFamily& f = panel_.Console().Descriptor();
    if (event->buttons() == Qt::NoButton) {
        const bool takes = TakesMouse(f, column_, Hit(event->position()));
        // The cursor is set only when the answer changes, not at every move.
        if (takes != hoverPointer_) {
            hoverPointer_ = takes;
            setCursor(takes ? pointer_ : QCursor(Qt::ArrowCursor));
        }
        return;
    }
    if (pressed_.kind == ColumnHit::Kind::None)
        return;
    // The pressed cell or bar keeps the mouse, also beyond its own edges.
    ColumnHit moved = pressed_;
    // With a cell top at 300, a press at 340 gives y = 40, and dragging up to 280 gives -20. No
    // clamping is done here.
    moved.within = ToTwips(event->position()) - Origin(f, pressed_);
    panel_.ColumnMoved(column_, moved);
}

void OverviewColumn::mouseReleaseEvent(QMouseEvent* event)
{
    if (pressed_.kind == ColumnHit::Kind::None)
        return;
    const ColumnHit released = Hit(event->position());
    // The track flag is left out on purpose of the match: bar and track of the same number count
    // as one target.
    const bool onPressed = released.kind == pressed_.kind && released.cell == pressed_.cell &&
                           released.bar == pressed_.bar;
    // Cleared before the panel is called, so the column is no longer in a drag while the release
    // is handled. The hit passed on still holds the point of the press, not that of the release.
    const ColumnHit pressed = std::exchange(pressed_, ColumnHit{});
    panel_.ColumnReleased(column_, pressed, onPressed);
}

bool OverviewColumn::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    const ColumnHit hit = Hit(help->pos());
    // Both branches end in a temporary string, which the reference keeps alive until the function
    // returns.
    const std::string& tip =
        hit.kind == ColumnHit::Kind::Bar ? panel_.Console().Column(column_).bars[static_cast<size_t>(hit.bar)].toolTip
                                         : std::string();
    // Hiding at once takes away a bar's tip when the mouse has gone on to a cell or an empty
    // place.
    if (tip.empty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), QString::fromStdString(tip), this);
    // Answered even without a tip, so the event does not go on to the parent widget.
    return true;
}

} // namespace qz::overview
