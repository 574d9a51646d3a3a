/*
 * Turns the bytes of the selected slot's record into the captions, flags and bar widths of the
 * overview grid. Painters read the record afresh at each call and hand the result to Assign, which
 * stores only real differences and flags the column. The owner then collects the flagged columns
 * with TakeChangedColumns and the scroll state with TakeFrameMoved; both calls clear what they
 * report. Clicks and drags change the record first and then come back through these painters, so
 * the look follows the record.
 */
#include "screens/overview/OverviewConsole.h"

#include "screens/channel/ChannelTexts.h"
#include "state/DeviceImage.h"
#include "state/ProcessingTexts.h"
#include "state/RecordField.h"
#include "state/ValueLaws.h"

#include <algorithm>
#include <utility>

namespace qz::overview {

namespace {
// Set means the gate or compressor is off. The bit shares a byte with the block's own value, so
// 0x85 reads as off while the lower bits 0x05 survive for the next switch-on.
constexpr uint8_t kOffBit = 0x80;
constexpr int kDuckerAttMax = 80;

CellLook Switch(bool on) { return on ? CellLook{"ON", true, true} : CellLook{"OFF", false, true}; }
} // namespace

// All change flags start raised, so the first TakeChangedColumns returns every column, spare ones
// included. The record is not read here; the captions set below stand until a painter runs.
OverviewConsole::OverviewConsole(OverviewHost& host, int family)
    : host_(host), f_(OverviewFamilyOf(family)), changed_(static_cast<size_t>(f_.columns), true)
{
    look_.columns.resize(static_cast<size_t>(f_.columns));
    for (int c = 0; c < f_.columns; ++c) {
        ColumnLook& column = At(c);
        column.left = ColumnLeft(f_, c);
        column.Of(Cell::Gain).caption = f_.initialGainCaption;
        column.Of(Cell::Delay).caption = "0 ms";
    }
}

std::vector<int> OverviewConsole::TakeChangedColumns()
{
    std::vector<int> columns;
    for (size_t c = 0; c < changed_.size(); ++c) {
        if (changed_[c])
            columns.push_back(static_cast<int>(c));
        // Clearing while collecting means a second caller would miss these columns, so there can
        // be one consumer per console.
        changed_[c] = false;
    }
    return columns;
}

bool OverviewConsole::TakeFrameMoved() { return std::exchange(frameMoved_, false); }

// A selection outside the slots falls to the nearest end, so -1 reads slot 0 and the index into
// the image stays valid.
int OverviewConsole::Slot() const { return std::clamp(host_.Image().SelectedDevice, 0, kSlotCount - 1); }

// The span is a view into the live image, so writing through it changes the record. It is fetched
// anew on each access because the selected slot may change between calls.
std::span<uint8_t> OverviewConsole::Record()
{
    DeviceImage& image = host_.Image();
    const auto s = static_cast<size_t>(Slot());
    if (f_.family == 1)
        return RecordBytes(image.DeviceState28[s]);
    return RecordBytes(image.DeviceState16[s]);
}

// The sum is not checked against the record's size, so callers test the channel first. Bar levels
// pass a full offset and leave channel at 0.
uint8_t& OverviewConsole::Byte(int offset, int channel) { return Record()[static_cast<size_t>(offset + channel)]; }

uint32_t OverviewConsole::Mask(int offset) { return ReadMask(Record(), ChannelMaskOf(f_, offset)); }

// Both members give the same pair number, as channels 4 and 5 both give 2. Only an answer of
// exactly 1 counts as linked.
bool OverviewConsole::PairIsLinked(int ch) { return host_.PairLinked(f_.family, Slot(), ch / 2) == 1; }

bool OverviewConsole::Clickable(Cell cell, int ch) const
{
    // The range test must come first because the column is indexed right after it. It uses
    // channels, not columns, so spare columns take no clicks.
    return ch >= 0 && ch < f_.channels && look_.columns[static_cast<size_t>(ch)].Of(cell).enabled;
}

int OverviewConsole::Send(int code, uint8_t a1, uint8_t a2, uint8_t a3, uint8_t a4, uint8_t a5)
{
    return host_.SendCommand(code, {a1, a2, a3, a4, a5, 0, 0, 0});
}

void OverviewConsole::SetCell(int column, Cell cell, const CellLook& value)
{
    CellLook& look = At(column).Of(cell);
    Assign(column, look.caption, value.caption);
    Assign(column, look.orange, value.orange);
    Assign(column, look.enabled, value.enabled);
}

// ---------------------------------------------------------------- refresh

void OverviewConsole::RefreshBar(int ch, int bar)
{
    // A level beyond the top code is shown at the top; the record keeps it.
    const int level = std::min<int>(Byte(BarLevelOffset(f_, bar, ch)), kSendBarSteps);
    BarLook& look = At(ch).bars[static_cast<size_t>(bar)];
    const float width = static_cast<float>(level) * BarScale(f_, bar);
    // The width follows the level one to one and the tool tip always comes with it, so an
    // unchanged width means an unchanged tool tip: the frequent refreshes skip the text.
    if (look.width == width)
        return;
    Assign(ch, look.width, width);
    Assign(ch, look.toolTip, FaderCodeToText(static_cast<uint8_t>(level)));
}

void OverviewConsole::ShowBar(int ch, int bar, bool shown)
{
    // A hidden bar keeps its old width and is not read: on channel index 3, FX5 of the 28-channel
    // family would resolve to the slot that holds index 19's level.
    Assign(ch, At(ch).bars[static_cast<size_t>(bar)].visible, shown);
    if (shown)
        RefreshBar(ch, bar);
}

void OverviewConsole::InitStatusInfo()
{
    // Where the strips place the columns, resetting the positions here would undo their layout.
    if (f_.columnsPlacedByPanel) {
        for (int ch = 0; ch < f_.channels; ++ch)
            Assign(ch, At(ch).left, ColumnLeft(f_, ch));
    }
    for (int ch = 0; ch < f_.channels; ++ch) {
        for (int bar = 0; bar < Bars(f_); ++bar)
            ShowBar(ch, bar, BarServes(f_, bar, ch));
        PaintMutePstCell(ch);
    }
    RefreshFbkLabelExtenal();
}

void OverviewConsole::UpdateFaderInfo(int j, int nbus)
{
    // nbus counts from 1 across aux and effect buses together, and the call does nothing for the
    // 16-channel family.
    if (f_.family != 1 || !IsChannel(j) || nbus < 1 || nbus > Bars(f_))
        return;
    const int bar = nbus - 1;
    if (IsAuxBar(f_, bar)) {
        RefreshBar(j, bar);
        return;
    }
    // An FX1..FX4 view also settles its pair member FX5..FX8 on the channel.
    const int k = bar - f_.auxBuses;
    if (k < 4)
        ShowBar(j, bar, BarServes(f_, bar, j));
    // Both halves of an effect pair lead to the same second bar: with 6 aux buses, nbus 7 gives
    // bar 6 and k 0, nbus 11 gives bar 10 and k 4, and both end at bar 10. On channel index 20
    // that bar is shown, on index 2 it is hidden.
    const int second = f_.auxBuses + 4 + k % 4;
    ShowBar(j, second, BarServes(f_, second, j));
}

// Scrolling right moves the frame left, so position 3 puts it at -2205 twips.
void OverviewConsole::SendPositionToInfo(int pos) { ScrollColumns(-kColumnWidth * pos); }

void OverviewConsole::PlaceColumn(int column, double left)
{
    if (column >= 0 && column < f_.columns)
        Assign(column, At(column).left, left);
}

void OverviewConsole::ScrollColumns(double left)
{
    if (look_.mobileLeft == left)
        return;
    look_.mobileLeft = left;
    ++writes_;
    // The frame has its own flag because no column's look changes when it scrolls, which spares
    // repainting the columns.
    frameMoved_ = true;
}

void OverviewConsole::PaintSendBar(int view, int ch)
{
    const int bar = view - 1;
    if (IsChannel(ch) && bar >= 0 && bar < Bars(f_) && BarServes(f_, bar, ch))
        RefreshBar(ch, bar);
}

// ---------------------------------------------------------------- painters

void OverviewConsole::RefreshLinkedInfo(int pair)
{
    // The odd member is the one that received the copy, so pair 2 repaints channel index 5.
    const int r = 2 * pair + 1;
    PaintGainCell(r);
    PaintDelayCell(r);
    PaintGateCell(r);
    PaintCmpCell(r);
    PaintPeqCell(r);
    PaintHpCell(r);
}

void OverviewConsole::PaintGainCell(int ch)
{
    if (!IsChannel(ch))
        return;
    const GainRange range = GainRangeOf(f_, ch);
    // Both conditions are needed: the channel must allow the mic scale and its bit in the record
    // must select it.
    const bool mic = range.micCapable && MaskBit(Mask(InputOf(f_).inMicLineMask), ch);
    // A code beyond the channel's gain range is shown at its nearest end, as the channel
    // editor does.
    const int code = std::clamp<int>(Byte(InputOf(f_).inGainSens, ch), range.low, range.high);
    Assign(ch, At(ch).Of(Cell::Gain).caption, channel::GainText(code, mic) + " dB");
}

void OverviewConsole::PaintDelayCell(int ch)
{
    if (!IsChannel(ch))
        return;
    const channel::InputParFamily& in = InputOf(f_);
    // The delay as the record holds it, also beyond the drag's range.
    const int steps = DelayTwentieths(Byte(in.inDlyMsHi, ch), Byte(in.inDlyMsLo, ch), Byte(in.inDlyFrac, ch));
    Assign(ch, At(ch).Of(Cell::Delay).caption, DelayText(steps) + " ms");
}

void OverviewConsole::PaintSwitchCell(Cell cell, int ch, bool on)
{
    if (IsChannel(ch))
        SetCell(ch, cell, Switch(on));
}

void OverviewConsole::PaintGateCell(int ch)
{
    // The byte is read before PaintSwitchCell can make its own check, so the channel has to be
    // tested here.
    if (IsChannel(ch))
        PaintSwitchCell(Cell::Gate, ch, (Byte(InputOf(f_).inNGThr, ch) & kOffBit) == 0);
}

void OverviewConsole::PaintCmpCell(int ch)
{
    if (IsChannel(ch))
        PaintSwitchCell(Cell::Cmp, ch, (Byte(InputOf(f_).inCmpRatio, ch) & kOffBit) == 0);
}

// A set bit means bypassed, so the cell shows ON when it is clear; the high-pass mask below works
// the other way round.
void OverviewConsole::PaintPeqCell(int ch) { PaintSwitchCell(Cell::Peq, ch, !MaskBit(Mask(f_.inEqBypMask), ch)); }

void OverviewConsole::PaintHpCell(int ch) { PaintSwitchCell(Cell::Hp, ch, MaskBit(Mask(f_.inHPMask), ch)); }

void OverviewConsole::PaintMutePstCell(int ch)
{
    PaintSwitchCell(Cell::MutePst, ch, MaskBit(Mask(InputOf(f_).inMutePstMask), ch));
}

void OverviewConsole::PaintSoloCell(int ch)
{
    // The solo mask is inverted: a set bit is solo off.
    PaintSwitchCell(Cell::Solo, ch, !MaskBit(Mask(InputOf(f_).inSoloMask), ch));
}

void OverviewConsole::PaintDuckerCell(int ch)
{
    if (!IsChannel(ch))
        return;
    // With the ducker off the cell is also disabled, which makes LabelDucker_Click ignore it.
    if (Byte(f_.duckerOn) != 1) {
        SetCell(ch, Cell::Ducker, {"OFF", false, false});
        return;
    }
    // Priority is tested before the attenuation, so a priority channel shows ON whatever its
    // attenuation byte holds.
    if (MaskBit(Mask(f_.duckerPriorityMask), ch)) {
        SetCell(ch, Cell::Ducker, {"ON", true, true});
        return;
    }
    const int att = std::min<int>(Byte(f_.duckerAtt, ch), kDuckerAttMax);
    // The byte counts up from the deepest attenuation: 60 shows -20, while 80 and above show 0.
    SetCell(ch, Cell::Ducker, {std::to_string(att - kDuckerAttMax), true, true});
}

} // namespace qz::overview
