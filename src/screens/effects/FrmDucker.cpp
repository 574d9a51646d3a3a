/*
 * Builds the ducker page once and from then on carries values between its widgets and the console.
 * A control event goes to the console, which updates its look, and Sync writes that look back to
 * the widgets; the public operations take the same path. Whatever else changes the console from
 * here must end with Sync too. Positions are in twips, and the frames round blocks and cells are
 * painted on the page itself.
 */
#include "screens/effects/FrmDucker.h"

#include "platform/ui/DrawnFrames.h"
#include "platform/ui/KitStyle.h"
#include "platform/ui/PageArea.h"
#include "platform/ui/ShapeSwitch.h"
#include "platform/ui/Twips.h"
#include "platform/ui/ValueField.h"
#include "screens/effects/DuckerFbkWidgets.h"
#include "state/ValueLaws.h"

#include <QPainter>

#include <optional>
#include <utility>

namespace qz::effects {

namespace {

using ui::SetTwipsGeometry;
using ui::TwipsRect;

// The blocks stand 60 twips from the page's top, the rows of channel cells under them.
constexpr TwipsRect kEnableBlock{120, 60, 2400, 1920};
// Each block starts 120 twips after the one before it ends: 120 + 2400 + 120 = 2640, and 2640 +
// 4440 + 120 = 7200.
constexpr TwipsRect kParamBlock{2640, 60, 4440, 1920};
constexpr TwipsRect kPriorityBlock{7200, 60, 2400, 1920};
constexpr double kTitleTop = 120.0;
constexpr double kSwitchTop = 360.0; // inside a channel cell
constexpr double kAttTop = 690.0;

// The four parameter fields, top to bottom: the typed range Enter clamps to (none for the two
// time fields) and the search that finds the code.
struct ParamEntry {
    const char* caption;
    std::optional<std::pair<double, double>> typed;
    int16_t (*search)(double);
};
// The position in this table is the parameter number handed to the console and the index into the
// look's parameters, so the rows can't be reordered here alone.
const std::array<ParamEntry, kDuckerParams> kParams{{
    {"THR (dBfs)", std::make_pair(-56.0, -12.0), SearchDuckerThreshold},
    {"Hold Time (ms)", std::make_pair(0.0, 1000.0), SearchDuckerHold},
    {"REL (ms)", std::nullopt, SearchAtkRel},
    {"ATK (ms)", std::nullopt, SearchAtkRel},
}};

} // namespace

FrmDucker::FrmDucker(DuckerFeedbackHost& host, int family, QWidget* parent)
    : QWidget(parent), console_(host, family)
{
    setObjectName(family == 1 ? QStringLiteral("FrmDucker28") : QStringLiteral("FrmDucker"));
    ui::UseDarkPanel(this);
    ui::ResizeTwips(this, ui::kPageWidthTwips, ui::kPageHeightTwips);
    BuildBlocks();
    BuildCells();
    // The hook and the first pointer both act on the "Send" switch, so they have to come after
    // BuildBlocks has made it.
    console_.SetSendPointerHook([this](bool busy) { ShowSendPointer(busy); });
    ShowSendPointer(false);
    Sync();
}

void FrmDucker::BuildBlocks()
{
    const bool big = console_.Map().family == 1;
    MakeCaption(this, QStringLiteral("DUCKER"), {kEnableBlock.left + 120, kTitleTop, 2000, 300}, CaptionStyle::Title);
    MakeCaption(this, QStringLiteral("Enable"), {kEnableBlock.left + 120, 840, 1000, 300});
    enable_ = new ui::ShapeSwitch(QStringLiteral("OFF"), this);
    SetTwipsGeometry(enable_, {kEnableBlock.left + 1320, 860, 615, 255});
    connect(enable_, &ui::ShapeSwitch::clicked, this, [this] {
        console_.LabelDuckerEnable_Click();
        Sync();
    });

    MakeCaption(this, QStringLiteral("PARAMETER"), {kParamBlock.left + 120, kTitleTop, 3000, 300}, CaptionStyle::Title);
    for (int f = 0; f < kDuckerParams; ++f) {
        const ParamEntry& entry = kParams[static_cast<size_t>(f)];
        // The last row, f = 3, starts at 540 + 1080 = 1620 and ends at 1905, still inside the
        // block, whose bottom edge is at 1980.
        const double top = 540 + 360.0 * f;
        MakeCaption(this, QString::fromLatin1(entry.caption), {kParamBlock.left + 120, top, 2400, 285});
        auto* field = new ui::ValueField(this);
        SetTwipsGeometry(field, {kParamBlock.left + 2760, top, 1200, 285});
        field->setRange(0, console_.ParamMax(f));
        if (entry.typed)
            field->setTypedRange(entry.typed->first, entry.typed->second);
        field->setCodeForValue([search = entry.search](double value) { return int{search(value)}; });
        // The row number is captured by value because the handler runs long after the loop
        // variable is gone.
        connect(field, &ui::ValueField::userChanged, this, [this, f](int code) {
            console_.UpDownInCmp_Change(f, code);
            Sync();
        });
        params_[static_cast<size_t>(f)] = field;
    }

    if (big)
        MakeCaption(this, QStringLiteral("DUCKER"), {kPriorityBlock.left + 120, kTitleTop, 2000, 300}, CaptionStyle::Title);
    MakeCaption(this, QStringLiteral("Priority"), {kPriorityBlock.left + 120, 540, 2000, 300});
    if (!big)
        MakeCaption(this, QStringLiteral("Att.[dB]"), {kPriorityBlock.left + 120, 900, 2000, 300});
    send_ = new ui::ShapeSwitch(QStringLiteral("Send"), this);
    SetTwipsGeometry(send_, {kPriorityBlock.left + 750, 1440, 900, 300});
    connect(send_, &ui::ShapeSwitch::clicked, this, [this] {
        console_.LabelSendPriority_Click();
        Sync();
    });
}

// Makes a frame for each cell of the map but controls only for those that have a channel. The
// control lists are therefore no longer than the cell list, and the same index means the same
// channel in all of them.
void FrmDucker::BuildCells()
{
    const DuckerRecordMap& map = console_.Map();
    for (int r = 0; r < map.Rows(); ++r) {
        const double top = map.rowTops[static_cast<size_t>(r)];
        MakeCaption(this, QStringLiteral("Priority"), {60, top + kSwitchTop, 880, 255});
        MakeCaption(this, r == 0 ? QStringLiteral("Att.(dB)") : QStringLiteral("Att.[dB]"), {60, top + kAttTop, 880, 285});
    }
    for (int c = 0; c < map.cells; ++c) {
        auto* cell = new QWidget(this);
        // The left edge comes from the console's look, as it does later in Sync, and the integer
        // division c / kDuckerCellsPerRow picks the row.
        SetTwipsGeometry(cell, {console_.Look().cells[static_cast<size_t>(c)].left,
                                map.rowTops[static_cast<size_t>(c / kDuckerCellsPerRow)], kDuckerCellWidth,
                                kDuckerCellHeight});
        // Added before the channel test, so that a cell without controls is still placed by Sync
        // and framed by paintEvent.
        cells_.push_back(cell);
        if (c >= map.channels)
            continue;
        MakeCaption(cell, QStringLiteral("CH.%1").arg(c + 1), {0, 60, kDuckerCellWidth, 240}, CaptionStyle::Plain,
                    Qt::AlignCenter);
        // The controls are children of the cell: their positions count from its corner, and they
        // move along when Sync moves the cell.
        auto* priority = new ui::ShapeSwitch(QStringLiteral("OFF"), cell);
        SetTwipsGeometry(priority, {60, kSwitchTop, 615, 255});
        connect(priority, &ui::ShapeSwitch::clicked, this, [this, c] {
            console_.UpdateLabelDuckerPrioroty(c);
            Sync();
        });
        auto* att = new ui::ValueField(cell);
        SetTwipsGeometry(att, {30, kAttTop, 675, 285});
        att->setRange(0, kDuckerAttMax);
        att->setTypedRange(-80.0, 0.0);
        att->setCodeForValue([](double value) { return int{SearchDuckerAtt(value)}; });
        connect(att, &ui::ValueField::userChanged, this, [this, c](int code) {
            console_.UpDownDuckerAtt_Change(c, code);
            Sync();
        });
        priority_.push_back(priority);
        att_.push_back(att);
    }
    // Sync hands the writer one of these entries with each attenuation field, so the list must be
    // as long as att_.
    attTextWrites_.assign(att_.size(), 0);
}

// Reached in two ways: from the console's hook, which changes the pointer without waiting for the
// next Sync, and from Sync itself, which sets it from the look.
void FrmDucker::ShowSendPointer(bool busy)
{
    // The normal pointer of "Send" is the pointing hand; the busy one the arrow with hourglass.
    const Qt::CursorShape shape = busy ? Qt::BusyCursor : Qt::PointingHandCursor;
    // Sync comes here after each operation, so an unchanged pointer is not set again.
    if (send_->cursor().shape() != shape)
        send_->setCursor(shape);
}

// Goes over the whole look instead of tracking what an operation touched, so it can follow any of
// them.
void FrmDucker::Sync()
{
    const DuckerLook& look = console_.Look();
    writer_.Switch(enable_, look.enable);
    for (size_t f = 0; f < params_.size(); ++f)
        writer_.Field(params_[f], look.params[f], paramTextWrites_[f]);
    // Cells and channels need separate loops, because a cell beyond the last channel has a left
    // edge but no controls.
    for (size_t c = 0; c < cells_.size(); ++c)
        writer_.Left(cells_[c], look.cells[c].left);
    for (size_t ch = 0; ch < priority_.size(); ++ch) {
        writer_.Switch(priority_[ch], look.cells[ch].priority);
        writer_.Field(att_[ch], look.cells[ch].att, attTextWrites_[ch]);
    }
    ShowSendPointer(look.sendBusy);
}

void FrmDucker::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    ui::UseTwipsCoordinates(painter);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const TwipsRect& block : {kEnableBlock, kParamBlock, kPriorityBlock})
        PaintBlock(painter, block);
    // The pen width is in twips as well; 15 twips are one pixel at 96 dpi.
    painter.setPen(QPen(QColor(ui::kPanelEdge), 15.0));
    for (QWidget* cell : cells_) {
        // The frame is drawn from the cell's present geometry, so it follows a cell that Sync has
        // moved.
        const TwipsRect r = ui::TwipsGeometry(cell);
        ui::DrawFrame(painter, QRectF(r.left, r.top, r.width, r.height));
    }
}

// Does not show the window again after the fill; that is left to the caller.
void FrmDucker::Form_Load()
{
    setVisible(false);
    InitFrmDucker();
}

// A caller that works on Console() directly gets no Sync, so the widgets keep their old state
// until one of these operations runs.
void FrmDucker::InitFrmDucker() { console_.InitFrmDucker(); Sync(); }
void FrmDucker::InitFrmDuckerExternal(int tipo) { console_.InitFrmDuckerExternal(tipo); Sync(); }
void FrmDucker::LoadDucker() { console_.LoadDucker(); Sync(); }
void FrmDucker::UpdateLabelDuckerPrioroty(int Index) { console_.UpdateLabelDuckerPrioroty(Index); Sync(); }
void FrmDucker::PrintPriority(int idx) { console_.PrintPriority(idx); Sync(); }
void FrmDucker::LoadDuckerAtt(int Index) { console_.LoadDuckerAtt(Index); Sync(); }

} // namespace qz::effects
