/*
 * Turns the selected slot's record into one StripLook per strip and keeps the looks current as
 * selection, order, paging and meters change. InitFrmInputMix does the full fill, and the other
 * methods then patch single properties. After construction the looks are written here through
 * Assign or AssignMeter, which skip equal values and mark the strip, so a screen calling
 * TakeChanges visits just the changed strips. ApplyLevel and ApplyPan take their positions from
 * the look, so a position has to be assigned before either is called.
 */
#include "screens/strips/StripConsole.h"

#include "link/ScopedFlag.h"
#include "screens/strips/StripViewTable.h"
#include "state/DeviceImage.h"
#include "state/MeterScales.h"
#include "state/NameTables.h"
#include "state/RecordField.h"

#include <algorithm>

namespace qz::strips {

namespace {

// The source caption a strip is designed with, by its channel's inputs: the mic inputs, the
// line inputs, then the network and USB inputs.
std::string DesignSourceCaption(int family, int channel)
{
    // Family 1 has MIC on channels 0 to 15, LINE on 16 to 23 and DANTE from 24; the other family
    // changes over at 8 and 12.
    if (channel < (family == 1 ? 16 : 8))
        return "MIC";
    if (channel < (family == 1 ? 24 : 12))
        return "LINE";
    return "DANTE";
}

} // namespace

// map_ is declared before looks_ and changes_, so its strip count is ready to size them. It is a
// reference, so the map must outlive the console. Strips start marked Whole, which makes the first
// TakeChanges visit them all; the direct writes in the body therefore need no mark of their own.
StripConsole::StripConsole(StripHost& host, int family)
    : host_(host), map_(RecordMapFor(family)), looks_(static_cast<size_t>(map_.strips)),
      changes_(static_cast<size_t>(map_.strips), StripChange::Whole)
{
    for (int i = 0; i < map_.strips; ++i) {
        At(i).left = kStripPitch * i + (family == 1 ? 10.0 : 0.0);
        At(i).sourceCaption = DesignSourceCaption(family, i);
    }
}

// The slot is looked up on each call, so the span belongs to the slot selected at that moment;
// take a new one after the selection may have changed.
std::span<uint8_t> StripConsole::Record()
{
    DeviceImage& image = host_.Image();
    const int slot = Slot();
    if (map_.family == 1)
        return RecordBytes(image.DeviceState28[static_cast<size_t>(slot)]);
    return RecordBytes(image.DeviceState16[static_cast<size_t>(slot)]);
}

int StripConsole::Slot() const
{
    // The result indexes the per-slot arrays directly, so a selection out of range is pulled to
    // the nearest slot.
    return std::clamp(host_.Image().SelectedDevice, 0, kSlotCount - 1);
}

int StripConsole::View() const { return host_.StripView(Slot()); }

bool StripConsole::PairIsLinked(int channel) const
{
    // Integer halving gives both members the same pair: channels 4 and 5 are pair 2.
    return host_.PairLinked(map_.family, Slot(), channel / 2) == 1;
}

// ---------------------------------------------------------------- filling and selection

void StripConsole::LayOut(int strip, StripLayout layout)
{
    StripLook& look = At(strip);
    const bool main = layout == StripLayout::Main;
    Assign(strip, look.layout, layout);
    Assign(strip, look.sliderMax, main ? kMainFaderRange : kSendFaderRange);
    // The covers return to the rest height of the new layout, because NextCoverLook works on from
    // the cover it finds.
    const float rest = main ? kShortMeterRest : kLongMeterRest;
    Assign(strip, look.coverL.top, 0.0f);
    Assign(strip, look.coverL.height, rest);
    Assign(strip, look.coverR.top, 0.0f);
    Assign(strip, look.coverR.height, rest);
    // Stays hidden until PaintInputGainReduction finds a value other than 0.
    Assign(strip, look.gainReductionShown, false);
    if (main)
        Assign(strip, look.gainReductionHeight, kShortMeterRest);
}

void StripConsole::InitFrmInputMix()
{
    // The fill reuses ApplyLevel and ApplyPan, which also issue commands. The flag has to be up
    // before the first of them, as these are loaded values and not edits.
    ScopedFlag suppressed(host_.SendingSuppressed(), true);
    DeviceImage& image = host_.Image();
    const int slot = Slot();
    const int view = View();
    const auto record = Record();
    // A negative offset means the family's map has no effect link mask; 0 then stands for no
    // links.
    const uint8_t linkMask =
        map_.efxLinkMask >= 0 ? record[static_cast<size_t>(map_.efxLinkMask)] : uint8_t{0};

    // -1 equals no strip index, so every caption is deselected while InputParShown is off for the
    // slot.
    const int selected = image.InputParShown[static_cast<size_t>(slot)] ? host_.SelectedInput(slot) : -1;
    for (int i = 0; i < map_.strips; ++i) {
        Assign(i, At(i).captionSelected, i == selected);
        const std::string& name = map_.family == 1 ? image.InputNames28[static_cast<size_t>(i)]
                                                   : image.InputNames16[static_cast<size_t>(i)];
        Assign(i, At(i).caption, NameForDisplay(name));
    }

    const StripLayout layout = LayoutOfView(map_, view);
    if (map_.family == 1 && layout != StripLayout::None) {
        for (int i = 0; i < map_.strips; ++i)
            ShowChannelfader(StripShownInView(map_, view, i, linkMask), i);
    }
    // Must be set before the levels are filled: slider position, code and knob place are all
    // computed from this range.
    faderRange_ = FaderRangeOfView(map_, view);
    if (layout != StripLayout::None) {
        for (int i = 0; i < map_.strips; ++i) {
            if (StripShownInView(map_, view, i, linkMask))
                LayOut(i, layout);
        }
    }
    if (layout == StripLayout::Main) {
        const uint32_t solo = ReadMask(record, InSoloMaskRef(map_));
        const uint32_t soloPick = ReadMask(record, InSoloPaflMaskRef(map_));
        for (int i = 0; i < map_.strips; ++i) {
            LoadInSolo(solo, i);
            LoadInpSoloPafl(soloPick, i);
        }
    }

    // All buttons are enabled first, so that nothing from the previous fill remains when
    // EnableDisbaleDCADest runs for each membership found in the masks.
    for (int i = 0; i < map_.strips; ++i)
        Assign(i, At(i).dcaEnabled, std::array<bool, 4>{true, true, true, true});
    for (int d = 0; d < 4; ++d) {
        const uint32_t mask = ReadMask(record, DcaMaskRef(map_, d));
        for (int i = 0; i < map_.strips; ++i) {
            const int x = MaskBit(mask, i) ? 1 : 0;
            LoadImgDCAAFL(x, i, d);
            if (x == 1)
                EnableDisbaleDCADest(d, i, 1);
        }
    }

    for (int i = 0; i < map_.strips; ++i) {
        if (!StripFilledInView(map_, view, i, linkMask))
            continue;
        const auto cell = LevelCellOf(map_, view, i);
        if (!cell)
            continue;
        const int code = record[static_cast<size_t>(cell->recordOffset)];
        // Slider and code run in opposite directions. With a range of 191, code 41 gives position
        // 150, while code 200 gives -9, which is clamped to 0.
        Assign(i, At(i).sliderPosition, std::clamp(faderRange_ - code, 0, faderRange_));
        // A code beyond the view's range is shown clamped; the record keeps what the mixer holds.
        ApplyLevel(i, code <= faderRange_);
        if (layout == StripLayout::Main) {
            LoadInMuteVal(ReadMask(record, InMuteMaskRef(map_)), i);
            const int pan = record[static_cast<size_t>(map_.inPan + i)];
            // Treated like the level: a pan above kPanRange is shown at the limit, and ApplyPan is
            // told not to write that limit back.
            Assign(i, At(i).panPosition, std::min(pan, kPanRange));
            ApplyPan(i, pan <= kPanRange);
            for (int g = 0; g < 4; ++g)
                LoadInMuteGroupVal(ReadMask(record, MuteGroupMaskRef(map_, g)), i, g);
            for (int g = 0; g < 4; ++g)
                LoadInSoloGroupVal(ReadMask(record, SoloGroupMaskRef(map_, g)), i, g);
        } else if (const auto pick = SendPickOf(map_, view, i)) {
            LoadInAuxPaflVal(ReadMask(record, pick->mask), i);
        }
    }

    // Both ends of the range are included, so a last below first leaves the link marks untouched.
    const PairRange pairs = LinkPairsOfView(map_, view);
    for (int p = pairs.first; p <= pairs.last; ++p) {
        const bool linked = host_.PairLinked(map_.family, slot, p) == 1;
        Assign(2 * p, At(2 * p).linkShown, linked);
        Assign(2 * p + 1, At(2 * p + 1).linkShown, linked);
    }
}

void StripConsole::LabelInChn_Click(int index)
{
    const int slot = Slot();
    if (index < 0 || index >= map_.strips || !host_.Image().InputParShown[static_cast<size_t>(slot)])
        return;
    // Clicking the strip already selected stops here and does not reload the channel editor.
    if (host_.SelectedInput(slot) == index)
        return;
    // The selection is stored before LoadChannelEditor, which is handed the family alone and not
    // the strip.
    host_.SetSelectedInput(slot, index);
    for (int i = 0; i < map_.strips; ++i)
        Assign(i, At(i).captionSelected, i == index);
    host_.LoadChannelEditor(map_.family);
}

void StripConsole::SetInMicLineCaption(int index, const std::string& caption)
{
    if (index >= 0 && index < map_.strips)
        Assign(index, At(index).sourceCaption, caption);
}

void StripConsole::SetPhaseMark(int index, bool on)
{
    if (index >= 0 && index < map_.strips)
        Assign(index, At(index).phaseOn, on);
}

void StripConsole::SetPhantomMark(int index, bool on)
{
    if (index >= 0 && index < map_.strips)
        Assign(index, At(index).phantomOn, on);
}

void StripConsole::SetLinkMarks(int pair, bool shown)
{
    // Both members must exist: with 28 strips pair 13 (strips 26 and 27) is the last one accepted.
    if (pair < 0 || 2 * pair + 1 >= map_.strips)
        return;
    Assign(2 * pair, At(2 * pair).linkShown, shown);
    Assign(2 * pair + 1, At(2 * pair + 1).linkShown, shown);
}

// ---------------------------------------------------------------- order and paging (family 1)

void StripConsole::LoadStripOrder()
{
    order_ = ReadStripOrderFile(host_.StartFolder());
}

void StripConsole::SetInputStripOrder(const std::array<int16_t, kOrderedInputStrips>& order)
{
    // The new half is tried in a copy together with the present other half, so a rejected order
    // leaves order_ as it was.
    StripOrder candidate = order_;
    candidate.input = order;
    if (IsValidStripOrder(candidate))
        order_ = candidate;
}

void StripConsole::SetEfxStripOrder(const std::array<int16_t, kOrderedEfxStrips>& order)
{
    StripOrder candidate = order_;
    candidate.efx = order;
    if (IsValidStripOrder(candidate))
        order_ = candidate;
}

void StripConsole::InitilaizePosition()
{
    if (map_.family != 1)
        return;
    // i is the place on screen and c the strip put there: if input[0] is 5, strip 5 moves to the
    // leftmost place. c indexes looks_ unchecked, so the order may hold only existing strip
    // numbers.
    for (int i = 0; i < kOrderedInputStrips; ++i) {
        const int c = order_.input[static_cast<size_t>(i)];
        Assign(c, At(c).left, StripPager::PositionLeft(i));
        host_.OverviewPlaceColumn(c, StripPager::PositionLeft(i));
    }
    // The overview's columns up to 31 lie outside the input order and keep their own places.
    for (int i = kOrderedInputStrips; i < 32; ++i)
        host_.OverviewPlaceColumn(i, StripPager::PositionLeft(i));
}

void StripConsole::ShowChannelfader(bool show, int nch)
{
    if (nch < 0 || nch >= map_.strips)
        return;
    // Showing a strip refreshes the link marks of both pair members, while hiding clears only its
    // own, so the last call made for a pair decides what its marks show.
    Assign(nch, At(nch).contentShown, show);
    if (show) {
        const int p = nch / 2;
        const bool linked = host_.PairLinked(map_.family, Slot(), p) == 1;
        Assign(2 * p, At(2 * p).linkShown, linked);
        Assign(2 * p + 1, At(2 * p + 1).linkShown, linked);
    } else {
        Assign(nch, At(nch).linkShown, false);
    }
}

StripPager::Press StripConsole::ScrollButtonDown(int index)
{
    // The overview is scrolled only on a real move; a press that moves nothing still returns its
    // result to the caller.
    const StripPager::Press press = pager_.Pressed(index);
    if (press.moved)
        host_.OverviewScroll(pager_.FrameLeft());
    return press;
}

void StripConsole::ScrollButtonUp() { pager_.Released(); }

bool StripConsole::ScrollRepeatTick()
{
    const bool moved = pager_.RepeatTick();
    if (moved)
        host_.OverviewScroll(pager_.FrameLeft());
    return moved;
}

void StripConsole::ScrollTo(int scroll)
{
    // Unlike the button and the repeat tick, this tells the overview the frame position even if it
    // did not change.
    pager_.SetScroll(scroll);
    host_.OverviewScroll(pager_.FrameLeft());
}

// ---------------------------------------------------------------- meters

void StripConsole::PaintColumn(int strip, bool left, const MeterValues& meters, int meter, int scaleMode,
                               float rest)
{
    StripLook& look = At(strip);
    CoverLook& cover = left ? look.coverL : look.coverR;
    const float db = meters.MeterDb[static_cast<size_t>(meter)];
    // The whole next cover is worked out from the current one before any field is written, so
    // height, visibility and top belong to the same step.
    const CoverLook next = NextCoverLook(cover, db, CalcValScalaBusVum(db, scaleMode), rest);
    AssignMeter(strip, cover.height, next.height);
    AssignMeter(strip, cover.visible, next.visible);
    AssignMeter(strip, cover.top, next.top);
    AssignMeter(strip, left ? look.clipL : look.clipR, ClipLedColour(meters.MeterClip[static_cast<size_t>(meter)] != 0));
}

void StripConsole::PaintInputStripMeters(const MeterValues& meters, int view)
{
    const auto record = Record();
    for (int ch = 0; ch < map_.strips; ++ch) {
        // Which meters feed a strip depends on the view and on the record. A strip without sources
        // keeps the look it had.
        const auto sources = StripMeterSourcesOf(map_, view, ch, record);
        if (!sources)
            continue;
        PaintColumn(ch, true, meters, sources->left, sources->scaleMode, sources->restHeight);
        PaintColumn(ch, false, meters, sources->right, sources->scaleMode, sources->restHeight);
    }
}

void StripConsole::PaintGateLeds(const MeterValues& meters)
{
    // Flag entries are indexed by channel, and any nonzero value lights the LED.
    for (int ch = 0; ch < map_.strips; ++ch)
        AssignMeter(ch, At(ch).gate, GateLedColour(meters.MeterFlagBits[static_cast<size_t>(ch)] != 0));
}

void StripConsole::PaintInputGainReduction(const MeterValues& meters, int view)
{
    if (view != 0)
        return;
    // Gain-reduction values lie in one run per family, one for each channel: channel 3 of family 1
    // reads entry 561. Readings below -30 dB are drawn as -30.
    const int first = map_.family == 1 ? 558 : 248;
    for (int c = 0; c < map_.strips; ++c) {
        const float db = std::max(meters.MeterDb[static_cast<size_t>(first + c)], -30.0f);
        StripLook& look = At(c);
        // Exactly 0 means no reduction: the bar is hidden and its height left alone until the next
        // nonzero reading.
        if (db == 0.0f) {
            AssignMeter(c, look.gainReductionShown, false);
            continue;
        }
        AssignMeter(c, look.gainReductionShown, true);
        AssignMeter(c, look.gainReductionHeight, CalcValScalaBusCmp(db));
    }
}

} // namespace qz::strips
