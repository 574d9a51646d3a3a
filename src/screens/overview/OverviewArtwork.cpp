#include "screens/overview/OverviewArtwork.h"

#include "platform/ui/TextFit.h"
#include "platform/ui/Twips.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>

namespace qz::overview {

namespace {
constexpr double kCornerRadius = 90.0;
constexpr double kFrameCornerRadius = 60.0;
constexpr double kTroughMargin = 15.0;
constexpr double kHeadingPanelInset = 15.0;
// The right headings keep a pixel clear of the last column, which ends where their panel starts.
constexpr double kRightHeadingsGap = ui::kTwipsPerPixel;
// A heading's box reaches this far above and below its row, less than half the gap between rows:
// a line of the heading font is taller than a row, and its descenders would be cut.
constexpr double kHeadingReach = 45.0;
constexpr double kCellFontPoints = 6.75;
constexpr int kPointerSize = 21;

void RoundedPanel(QPainter& painter, const QRectF& rect, double radius, QRgb fill, QRgb edge, double edgeWidth)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(edgeWidth > 0.0 ? QPen(QColor(edge), edgeWidth) : QPen(Qt::NoPen));
    painter.setBrush(QColor(fill));
    painter.drawRoundedRect(rect, radius, radius);
    painter.restore();
}
} // namespace

QFont CellFont(bool bold)
{
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setStyleHint(QFont::Serif);
    // Sized in twips (a point is 20), for the painters that draw in twips.
    font.setPixelSize(static_cast<int>(std::lround(kCellFontPoints * 20.0)));
    font.setBold(bold);
    return font;
}

void PaintColumnBackground(QPainter& painter, const OverviewFamily& f, bool troughs)
{
    RoundedPanel(painter, {0.0, 0.0, kBackgroundWidth, kPanelHeight}, kCornerRadius, kColumnPanel, kColumnPanel, 0.0);
    if (!troughs)
        return;
    for (int bar = 0; bar < Bars(f); ++bar) {
        const QRectF trough(BarLeft(f, bar) - kTroughMargin, BarTop(f, bar) - kTroughMargin,
                            TrackLength(f, bar) + 2 * kTroughMargin + 25.0, kBarHeight + 2 * kTroughMargin);
        RoundedPanel(painter, trough, kTroughMargin, qRgb(0, 0, 0), kCellFrameEdge, 15.0);
    }
}

void PaintCellFrame(QPainter& painter, const QRectF& cell)
{
    const QRectF frame(cell.center().x() - kCellFrameWidth / 2.0, cell.top() - kCellFrameAbove, kCellFrameWidth,
                       kCellFrameHeight);
    RoundedPanel(painter, frame, kFrameCornerRadius, qRgb(0, 0, 0), kCellFrameEdge, 15.0);
}

std::vector<ui::PlacedText> PaintHeadingPanel(QPainter& painter, const OverviewFamily& f, const QRectF& area, bool left)
{
    const QRectF panel = area.adjusted(kHeadingPanelInset, 0.0, -kHeadingPanelInset, 0.0);
    RoundedPanel(painter, panel, kCornerRadius, kColumnPanel, kColumnPanel, 0.0);
    painter.save();
    painter.setFont(CellFont(true));
    painter.setPen(QColor(kHeadingText));
    // The captions stand on the grey panel, the left ones right-aligned against the columns and
    // the right ones left-aligned after them; their blanks place the letters as given.
    std::vector<ui::PlacedText> drawn;
    for (const Heading& h : f.headings) {
        const QString caption = QString::fromLatin1(left ? h.left : h.right);
        const double top = h.top - kHeadingReach;
        const double height = h.height + 2.0 * kHeadingReach;
        if (left) {
            drawn.push_back(ui::DrawPlacedText(painter, QRectF(panel.left(), top, kLeftHeadingsEnd - panel.left(), height),
                                               Qt::AlignRight | Qt::AlignVCenter | Qt::TextWordWrap, caption));
        } else {
            const double start = kRightHeadingsStart + kRightHeadingsGap;
            drawn.push_back(ui::DrawPlacedText(painter, QRectF(start, top, panel.right() - start, height),
                                               Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, caption));
        }
    }
    painter.restore();
    return drawn;
}

QCursor MakeCellPointer()
{
    // A small up-down-left-right arrow cross: the cells are clicked or dragged in place.
    QPixmap picture(kPointerSize, kPointerSize);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double c = kPointerSize / 2.0;
    QPainterPath arrows;
    const auto arrow = [&](double dx, double dy) {
        const QPointF tip(c + dx * (c - 1), c + dy * (c - 1));
        const QPointF base(c + dx * (c - 6), c + dy * (c - 6));
        const QPointF side(-dy * 4, dx * 4);
        arrows.moveTo(tip);
        arrows.lineTo(base + side);
        arrows.lineTo(base - side);
        arrows.closeSubpath();
    };
    arrow(0, -1);
    arrow(0, 1);
    arrow(-1, 0);
    arrow(1, 0);
    arrows.addRect(QRectF(c - 1.5, 5, 3, kPointerSize - 10));
    arrows.addRect(QRectF(5, c - 1.5, kPointerSize - 10, 3));
    painter.setPen(QPen(Qt::black, 1.0));
    painter.setBrush(Qt::white);
    painter.drawPath(arrows.simplified());
    painter.end();
    return QCursor(picture, static_cast<int>(c), static_cast<int>(c));
}

} // namespace qz::overview
