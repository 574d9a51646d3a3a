/*
 * Paints the channel editor from the selected slot's record, either for the one channel on show or
 * by walking through every channel. Small helpers turn slot, family, offset and channel into a
 * place in that record; the row loaders set an editor code from it and then call the section
 * loader that applies the code. The fills first raise two flags, sending suppressed and filling,
 * so that painting neither sends commands nor writes the record. Look values go through Assign or
 * WriteText, which raise changed_ for the view to collect with TakeChanged.
 */
#include "screens/channel/ChannelConsole.h"

#include "link/ScopedFlag.h"
#include "screens/channel/ChannelTexts.h"
#include "screens/channel/SourceChoices.h"
#include "state/DeviceImage.h"
#include "state/NameTables.h"
#include "state/ProcessingTexts.h"
#include "state/RecordField.h"

#include <algorithm>

namespace qz::channel {

ChannelConsole::ChannelConsole(ChannelHost& host, int family) : host_(host), f_(InputParFamilyOf(family)) {}

// eq_ never becomes null: without a page it points at the built-in empty one, so the fills call it
// unchecked. The page is not owned here and must outlive its use.
void ChannelConsole::SetEqPage(ChannelEqPage* page) { eq_ = page != nullptr ? page : &emptyEqPage_; }

bool ChannelConsole::TakeChanged()
{
    // Reading clears the flag, so a second reader would miss the change. It starts true, so the
    // first call reports a change even before any fill.
    const bool changed = changed_;
    changed_ = false;
    return changed;
}

// Clamped because the result indexes the per-slot arrays directly; an out-of-range selection falls
// to the nearest slot.
int ChannelConsole::Slot() const { return std::clamp(host_.Image().SelectedDevice, 0, kSlotCount - 1); }

int ChannelConsole::ShownChannel() const { return std::clamp(host_.SelectedInput(Slot()), 0, f_.channels - 1); }

bool ChannelConsole::EditorShown() const { return host_.Image().InputParShown[static_cast<size_t>(Slot())]; }

std::span<uint8_t> ChannelConsole::Record()
{
    // The span looks straight into the device image, so a write through it or through Byte changes
    // the stored record at once.
    DeviceImage& image = host_.Image();
    if (f_.family == 1)
        return RecordBytes(image.DeviceState28[static_cast<size_t>(Slot())]);
    return RecordBytes(image.DeviceState16[static_cast<size_t>(Slot())]);
}

// A parameter's values lie as consecutive bytes, one per channel. Nothing is range-checked here,
// so callers pass a valid channel.
uint8_t& ChannelConsole::Byte(int offset, int channel) { return Record()[static_cast<size_t>(offset + channel)]; }

uint32_t ChannelConsole::MaskValue(const MaskRef& ref) { return ReadMask(Record(), ref); }

int ChannelConsole::ModelCode() const
{
    const DeviceImage& image = host_.Image();
    const auto slot = static_cast<size_t>(Slot());
    return f_.family == 1 ? image.DeviceSetup28[slot].ModelCode : image.DeviceSetup16[slot].ModelCode;
}

bool ChannelConsole::PairIsLinked(int channel) const
{
    // Channels 4 and 5 both give pair 2. The answer comes from the host's pair state, not from the
    // link mask in the record, so the two must be kept in step.
    return host_.PairLinked(f_.family, Slot(), channel / 2) == 1;
}

bool ChannelConsole::MicScale(int channel)
{
    return channel < f_.micScaleEnd && MaskBit(MaskValue(ChannelMaskAt(f_, f_.inMicLineMask)), channel);
}

int ChannelConsole::Send(int code, uint8_t a1, uint8_t a2, uint8_t a3, uint8_t a4, uint8_t a5, uint8_t a6, uint8_t a7)
{
    // The host's result is handed back because the switch edits repeat on a partner only when it
    // is 0.
    return host_.SendCommand(code, {a1, a2, a3, a4, a5, a6, a7, 0});
}

void ChannelConsole::WriteText(ValueLook& field, const std::string& text)
{
    Assign(field.text, text);
    // Counted even when the text is equal, so that a rewrite of the same text still shows as a
    // change.
    ++field.textWrites;
    changed_ = true;
}

void ChannelConsole::SetCode(ValueLook& field, int code, int highest)
{
    // The flag is up while the code is set, marking the change as the program's and not the
    // user's. Only the shown code is clamped; the record keeps its byte.
    ScopedFlag settingControls(host_.ControlsBeingSet(), true);
    Assign(field.code, std::clamp(code, 0, highest));
}

// ---------------------------------------------------------------- filling

void ChannelConsole::ShowHeader(int channel)
{
    const DeviceImage& image = host_.Image();
    const auto c = static_cast<size_t>(channel);
    Assign(look_.headerNumber, "Input " + std::to_string(channel + 1));
    Assign(look_.headerName, NameForDisplay(f_.family == 1 ? image.InputNames28[c] : image.InputNames16[c]));
}

void ChannelConsole::SetUpSource(int channel)
{
    const SourceChoices choices = SourceChoicesOf(f_, channel, ModelCode());
    Assign(look_.sourceTitle, std::string("SOURCE"));
    for (size_t i = 0; i < 2; ++i) {
        Assign(look_.source[i].caption, choices.caption[i]);
        Assign(look_.source[i].labelShown, choices.labelShown[i]);
        Assign(look_.source[i].shapeShown, choices.shapeShown[i]);
    }
    const bool mic = IsMicClass(f_, channel) && MaskBit(MaskValue(ChannelMaskAt(f_, f_.inMicLineMask)), channel);
    Assign(look_.phantomEnabled, mic);
    // Only switched off here; lighting it is left to LoadSwitchRows, which reads the phantom mask.
    if (!mic)
        Assign(look_.phantomOn, false);
}

void ChannelConsole::LoadSwitchRows(int channel)
{
    if (IsMicClass(f_, channel))
        PaintPhantom(MaskValue(PhantomMaskRef(f_)), channel);
    LoadInPhase(MaskValue(ChannelMaskAt(f_, f_.inPhaseMask)), channel);
    // Must come after the phantom paint: on LINE it turns off the light which that paint may just
    // have lit from the stored bit.
    LoadMicLine(MaskValue(ChannelMaskAt(f_, f_.inMicLineMask)), channel);
}

void ChannelConsole::LoadValueRows(int channel)
{
    LoadGainRow(channel);
    LoadDelayRow(channel);
    LoadGateRow(channel);
    LoadCmpRow(channel);
}

void ChannelConsole::LoadGainRow(int channel)
{
    // A code beyond the channel's gain range (12..60 on the narrow-range channels) is shown at
    // the range's nearest end.
    const bool narrow = IsNarrowGain(f_, channel);
    // SetCode clamps only to 0 at the bottom, so the narrow range's lower end is applied first: a
    // stored 5 becomes 12 here, while a stored 70 is cut to 60 inside SetCode.
    SetCode(look_.gain, std::max<int>(Byte(f_.inGainSens, channel), narrow ? kNarrowGainLow : 0),
            narrow ? kNarrowGainHigh : kGainMax);
    LoadInGainsSens(channel);
}

void ChannelConsole::LoadDelayRow(int channel)
{
    SetCode(look_.delay, StoredDelay(channel), kDelayMaxSteps);
    LoadInDly(channel);
}

void ChannelConsole::LoadGateRow(int channel)
{
    // The threshold's top bit is not part of the code and is masked off: 0x85 gives 5. The order
    // must match kGateMax.
    const int gate[4] = {Byte(f_.inNGThr, channel) & 0x7F, Byte(f_.inNGAtk, channel), Byte(f_.inNGRel, channel),
                         Byte(f_.inNGHold, channel)};
    for (size_t i = 0; i < 4; ++i)
        SetCode(look_.gate[i], gate[i], kGateMax[i]);
    LoadNG(channel);
}

void ChannelConsole::LoadCmpRow(int channel)
{
    // Here the ratio byte carries the extra top bit, and release comes before attack, unlike in
    // the gate. Both the look's fields and kCmpMax are indexed in this order.
    const int cmp[5] = {Byte(f_.inCmpThr, channel), Byte(f_.inCmpRatio, channel) & 0x7F, Byte(f_.inCmpKnee, channel),
                        Byte(f_.inCmpRel, channel), Byte(f_.inCmpAtk, channel)};
    for (size_t i = 0; i < 5; ++i)
        SetCode(look_.cmp[i], cmp[i], kCmpMax[i]);
    LoadInitCmp(channel);
}

// Another client's change of a row of the channel on show, painted as the fill paints it.
void ChannelConsole::ShowReceivedRow(EditorRow row)
{
    ScopedFlag suppressed(host_.SendingSuppressed(), true);
    ScopedFlag filling(filling_, true);
    const int c = ShownChannel();
    switch (row) {
    case EditorRow::Gain: LoadGainRow(c); break;
    case EditorRow::Delay: LoadDelayRow(c); break;
    case EditorRow::Gate: LoadGateRow(c); break;
    case EditorRow::Compressor: LoadCmpRow(c); break;
    case EditorRow::Phantom:
        // On LINE the switch shows off whatever the mask holds.
        if (IsMicClass(f_, c) && MaskBit(MaskValue(ChannelMaskAt(f_, f_.inMicLineMask)), c))
            PaintPhantom(MaskValue(PhantomMaskRef(f_)), c);
        break;
    }
}

void ChannelConsole::InitFrmInputPar()
{
    ScopedFlag suppressed(host_.SendingSuppressed(), true);
    ScopedFlag filling(filling_, true);
    const int c = ShownChannel();
    ShowHeader(c);
    PaintLink(c / 2);
    SetUpSource(c);
    LoadSwitchRows(c);
    Assign(look_.feedbackShown, IsMicClass(f_, c));
    if (IsMicClass(f_, c))
        PrintLabelFeedback(c);
    LoadInpMutePst(MaskValue(ChannelMaskAt(f_, f_.inMutePstMask)), c);
    LoadValueRows(c);
    eq_->LoadShownChannel(c);
}

void ChannelConsole::InitInputParPageInputMix()
{
    ScopedFlag suppressed(host_.SendingSuppressed(), true);
    ScopedFlag filling(filling_, true);
    const int slot = Slot();
    const int s = ShownChannel();
    ShowHeader(s);
    for (int c = 0; c < f_.channels; ++c) {
        // The selection follows the walk because loaders such as LoadInpMutePst paint only the
        // channel on show.
        host_.SetSelectedInput(slot, c);
        LoadSwitchRows(c);
        LoadInpMutePst(MaskValue(ChannelMaskAt(f_, f_.inMutePstMask)), c);
        LoadValueRows(c);
        eq_->LoadChannelOfWalk(c);
    }
    // Puts the user's selection back. The look still holds rows of the last channel walked, so
    // showing channel s takes a further InitFrmInputPar.
    host_.SetSelectedInput(slot, s);
    const uint32_t links = MaskValue(LinkMaskRef(f_));
    for (int p = 0; p < f_.pairs; ++p) {
        // The host's pair state is rebuilt from the stored mask before PaintLink, which reads that
        // state and not the mask.
        host_.SetPairLinked(f_.family, slot, p, MaskBit(links, p) ? 1 : 0);
        PaintLink(p);
    }
}

// Leaves the selection, header, link mark and mute preset alone; LoadCopyInCh paints the last two
// of these around it or leaves them to its caller.
void ChannelConsole::InitPageCopyed(int channel)
{
    if (!Valid(channel))
        return;
    ScopedFlag suppressed(host_.SendingSuppressed(), true);
    ScopedFlag filling(filling_, true);
    LoadSwitchRows(channel);
    LoadValueRows(channel);
    eq_->LoadCopiedChannel(channel);
}

} // namespace qz::channel
