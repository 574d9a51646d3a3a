/*
 * Shows the state held by console_ and turns column mouse events into console operations. An
 * operation first runs on the console, which records the columns it changed, and then Sync moves
 * and repaints just those. The columns are child widgets that read their look back from the
 * console when they paint, so this class keeps no copy of it. It does keep the shared column
 * artwork and the headings as last painted, the latter for tool tips.
 */
#include "screens/overview/FrmInfoMain.h"

#include "screens/overview/OverviewArtwork.h"
#include "platform/ui/KitStyle.h"
#include "platform/ui/Twips.h"

#include <QPainter>

#include <cmath>

namespace qz::overview {

namespace {
// The heading panels left and right of the columns.
constexpr QRectF kLeftHeadingPanel{0.0, 0.0, 990.0, kPanelHeight};
// The width makes the panel end exactly at kPanelWidth: (start - 15) + (width - start + 15) =
// width. The 15 twips taken off at the left are given back by the inset in PaintHeadingPanel, so
// the visible grey begins at kRightHeadingsStart.
constexpr QRectF kRightHeadingPanel{kRightHeadingsStart - 15.0, 0.0, kPanelWidth - kRightHeadingsStart + 15.0,
                                    kPanelHeight};
} // namespace

// Builds every column once, as the number of columns never changes afterwards. Qt's parent links
// own the frames and columns; the pointers kept here only refer to them.
FrmInfoMain::FrmInfoMain(OverviewHost& host, int family, QWidget* parent)
    : QWidget(parent), console_(host, family), pointer_(MakeCellPointer())
{
    const OverviewFamily& f = console_.Descriptor();
    setObjectName(family == 1 ? QStringLiteral("FrmInfoMain28") : QStringLiteral("FrmInfoMain"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    ui::ResizeTwips(this, kPanelWidth, kPanelHeight);
    QWidget* columnParent = this;
    // Two nested frames make the scrolling: the outer one clips its child to the viewport, and the
    // inner one carries the columns and is moved sideways. If the panel places its columns itself,
    // both pointers stay null and the columns are direct children.
    if (!f.columnsPlacedByPanel) {
        fixedFrame_ = new QWidget(this);
        fixedFrame_->setObjectName(QStringLiteral("FrameChFix"));
        ui::SetTwipsGeometry(fixedFrame_, {kViewportLeft, 0.0, kViewportColumns * kColumnWidth, kViewportHeight});
        mobileFrame_ = new QWidget(fixedFrame_);
        mobileFrame_->setObjectName(QStringLiteral("FrameChMobile"));
        ui::SetTwipsGeometry(mobileFrame_, {console_.Look().mobileLeft, 0.0, kMobileFrameWidth, kColumnHeight});
        columnParent = mobileFrame_;
    }
    columns_.reserve(static_cast<size_t>(f.columns));
    // A column's place in columns_ must equal its console number, since Sync and FrameInput index
    // by it.
    for (int c = 0; c < f.columns; ++c) {
        auto* column = new OverviewColumn(*this, c, pointer_, columnParent);
        ui::SetTwipsGeometry(column, {console_.Column(c).left, 0.0, kColumnWidth, kColumnHeight});
        columns_.push_back(column);
    }
    // Comes last because Sync needs the columns, and the mobile frame if there is one, to exist.
    Sync();
}

// Leaves the panel hidden; showing it is up to the caller.
void FrmInfoMain::Form_Load()
{
    hide();
    InitStatusInfo();
    ui::MoveTwips(this, kPanelLeft, kPanelTop);
}

void FrmInfoMain::SendPositionToInfo(int pos)
{
    console_.SendPositionToInfo(pos);
    Sync();
}

void FrmInfoMain::InitStatusInfo()
{
    console_.InitStatusInfo();
    Sync();
}

void FrmInfoMain::UpdateFaderInfo(int j, int nbus)
{
    console_.UpdateFaderInfo(j, nbus);
    Sync();
}

void FrmInfoMain::RefreshFbkLabelExtenal()
{
    console_.RefreshFbkLabelExtenal();
    Sync();
}

void FrmInfoMain::AutoMixerInit()
{
    console_.AutoMixerInit();
    Sync();
}

void FrmInfoMain::PlaceColumn(int column, double left)
{
    console_.PlaceColumn(column, left);
    Sync();
}

void FrmInfoMain::ScrollColumns(double left)
{
    console_.ScrollColumns(left);
    Sync();
}

// Without the Sync after it, a cell's new look would stay unpainted until some later operation
// synced.
void FrmInfoMain::PaintGainCell(int ch) { console_.PaintGainCell(ch); Sync(); }
void FrmInfoMain::PaintDelayCell(int ch) { console_.PaintDelayCell(ch); Sync(); }
void FrmInfoMain::PaintGateCell(int ch) { console_.PaintGateCell(ch); Sync(); }
void FrmInfoMain::PaintCmpCell(int ch) { console_.PaintCmpCell(ch); Sync(); }
void FrmInfoMain::PaintPeqCell(int ch) { console_.PaintPeqCell(ch); Sync(); }
void FrmInfoMain::PaintHpCell(int ch) { console_.PaintHpCell(ch); Sync(); }
void FrmInfoMain::PaintDuckerCell(int ch) { console_.PaintDuckerCell(ch); Sync(); }
void FrmInfoMain::PaintMutePstCell(int ch) { console_.PaintMutePstCell(ch); Sync(); }
void FrmInfoMain::PaintSoloCell(int ch) { console_.PaintSoloCell(ch); Sync(); }

void FrmInfoMain::PaintSendBar(int view, int ch)
{
    console_.PaintSendBar(view, ch);
    Sync();
}

void FrmInfoMain::RefreshLinkedInfo(int pair)
{
    console_.RefreshLinkedInfo(pair);
    Sync();
}

// Bars are dragged sideways and get x, while delay and gain are dragged up and down and get y. A
// press on another cell starts nothing here, as those cells act on release.
void FrmInfoMain::ColumnPressed(int column, const ColumnHit& hit)
{
    const auto y = static_cast<float>(hit.within.y());
    if (hit.kind == ColumnHit::Kind::Bar) {
        // A press beyond the bar's end is told apart by its index: column 3 is passed as 3 +
        // trackOffset, and as plain 3 on the bar itself.
        const int index = hit.track ? column + console_.Descriptor().trackOffset : column;
        console_.SendBar_MouseDown(hit.bar, index, static_cast<float>(hit.within.x()));
    } else if (hit.cell == Cell::Delay) {
        console_.LabelDlyInfo_MouseDown(column, y);
    } else if (hit.cell == Cell::Gain) {
        console_.LabelInGainsens_MouseDown(column, y);
    }
    Sync();
}

void FrmInfoMain::ColumnMoved(int column, const ColumnHit& hit)
{
    // Measured from the top of the pressed cell, so it turns negative once the mouse is dragged
    // above it.
    const auto y = static_cast<float>(hit.within.y());
    if (hit.kind == ColumnHit::Kind::Bar) {
        // The track flag is the one found at the press, so a drag keeps its index even when the
        // bar grows or shrinks under the mouse.
        const int index = hit.track ? column + console_.Descriptor().trackOffset : column;
        console_.SendBar_MouseMove(hit.bar, index, static_cast<float>(hit.within.x()));
    } else if (hit.cell == Cell::Delay) {
        console_.LabelDlyInfo_MouseMove(column, y);
    } else if (hit.cell == Cell::Gain) {
        console_.LabelInGainsens_MouseMove(column, y);
    }
    Sync();
}

// Bars, delay and gain are told of the release wherever it happens, because their drag has to end.
// The other cells need it over the pressed cell, so sliding off before letting go cancels the
// click.
void FrmInfoMain::ColumnReleased(int column, const ColumnHit& hit, bool onPressed)
{
    if (hit.kind == ColumnHit::Kind::Bar) {
        console_.SendBar_MouseUp(hit.bar, column);
    } else if (hit.cell == Cell::Delay) {
        console_.LabelDlyInfo_MouseUp(column);
    } else if (hit.cell == Cell::Gain) {
        console_.LabelInGainsens_MouseUp(column);
    } else if (onPressed) {
        Click(column, hit.cell);
    }
    Sync();
}

void FrmInfoMain::Click(int column, Cell cell)
{
    switch (cell) {
    case Cell::Gate: console_.LabelNGInfo_Click(column); break;
    case Cell::Cmp: console_.LabelCmpInfo_Click(column); break;
    case Cell::Peq: console_.LabelPEQInfo_Click(column); break;
    case Cell::Hp: console_.LabelHPInfo_Click(column); break;
    case Cell::Ducker: console_.LabelDucker_Click(column); break;
    case Cell::MutePst: console_.LabelMutePst_Click(column); break;
    case Cell::Solo: console_.LabelSolo_Click(column); break;
    case Cell::Fbk: console_.LabelFbk_Click(column); break;
    // The automix cells show only; the drag cells take no click.
    case Cell::AutoMix:
    case Cell::Gain:
    case Cell::Delay: break;
    }
}

const QPixmap& FrmInfoMain::ColumnArtwork(bool eliminatorCells, qreal pixelRatio)
{
    QPixmap& artwork = artwork_[eliminatorCells ? 1 : 0];
    // One pixmap per kind serves all columns of that kind. It is made at first use and again when
    // the pixel ratio differs, as after a move to another screen.
    if (artwork.isNull() || artwork.devicePixelRatio() != pixelRatio) {
        // Sized in device pixels to stay sharp: a width of 48 pixels at ratio 1.5 takes 72.
        const QSize pixels(static_cast<int>(std::lround(ui::TwipsToPixels(kColumnWidth) * pixelRatio)),
                           static_cast<int>(std::lround(ui::TwipsToPixels(kColumnHeight) * pixelRatio)));
        artwork = QPixmap(pixels);
        // Set before the painter opens, so that drawing is scaled to the device pixels.
        artwork.setDevicePixelRatio(pixelRatio);
        QPainter painter(&artwork);
        ui::UseTwipsCoordinates(painter);
        PaintColumnArtwork(painter, console_.Descriptor(), eliminatorCells);
    }
    return artwork;
}

void FrmInfoMain::Sync()
{
    for (int c : console_.TakeChangedColumns()) {
        OverviewColumn* column = columns_[static_cast<size_t>(c)];
        const double left = console_.Column(c).left;
        // The widget's own geometry serves as the record of its last place, so a column that only
        // changed its look is not moved.
        if (ui::TwipsGeometry(column).left != left)
            ui::MoveTwips(column, left, 0.0);
        column->update();
    }
    // The console is asked first, so the question is put even in a panel without a mobile frame.
    if (console_.TakeFrameMoved() && mobileFrame_ != nullptr)
        ui::MoveTwips(mobileFrame_, console_.Look().mobileLeft, 0.0);
}

void FrmInfoMain::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    ui::UseTwipsCoordinates(painter);
    painter.fillRect(QRectF(0, 0, kPanelWidth, kPanelHeight), QColor(kPanelBackground));
    const OverviewFamily& f = console_.Descriptor();
    // The left captions replace the old list and the right ones are then added, so repeated paints
    // do not pile up entries.
    headings_ = PaintHeadingPanel(painter, f, kLeftHeadingPanel, true);
    const std::vector<ui::PlacedText> right = PaintHeadingPanel(painter, f, kRightHeadingPanel, false);
    headings_.insert(headings_.end(), right.begin(), right.end());
}

bool FrmInfoMain::event(QEvent* event)
{
    // Events that are not answered as a heading tip must reach QWidget, or painting and mouse
    // handling would stop. Before the first paint the list is empty and no heading has a tip.
    return ui::AnswerPlacedTextTip(event, this, headings_) || QWidget::event(event);
}

} // namespace qz::overview
