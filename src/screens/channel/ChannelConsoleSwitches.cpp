/*
 * Handles the editor's on/off switches, the source choice and the feedback-eliminator assignment.
 * A switch edit toggles one bit in the record's mask, paints it, sends it and, if the send returns
 * 0, copies the bit to the linked partner. The painting methods take the mask as an argument and
 * never send, so fills and edits share them. MaskOf, PaintSwitch and SendSwitch hold what differs
 * between switches, while source and feedback clicks have their own paths because they carry extra
 * conditions.
 */
#include "screens/channel/ChannelConsole.h"

#include "platform/ui/PromptService.h"
#include "screens/channel/SourceChoices.h"

#include <QString>

namespace qz::channel {

// ---------------------------------------------------------------- painting

void ChannelConsole::PrintLabelFeedback(int channel)
{
    // Unit 1 is looked at first, so at most one mark is lit.
    const bool unit1 = Byte(f_.fbkSrcChn, 0) == channel + 1;
    const bool unit2 = !unit1 && Byte(f_.fbkSrcChn, 1) == channel + 1;
    Assign(look_.feedbackOn, std::array<bool, 2>{unit1, unit2});
}

void ChannelConsole::LoadInpMutePst(uint32_t mask, int channel)
{
    // Only the channel on show: an overview click on another channel leaves the button alone.
    if (channel == ShownChannel())
        Assign(look_.mutePresetOn, MaskBit(mask, channel));
}

void ChannelConsole::LoadInPhase(uint32_t mask, int channel)
{
    if (!Valid(channel))
        return;
    // The editor's light is set for whichever channel is passed. After a repeat that is the
    // partner, whose bit has just been made equal, so the light stays right.
    Assign(look_.polarityOn, MaskBit(mask, channel));
    host_.StripPhaseMark(f_.family, channel, MaskBit(mask, channel));
}

void ChannelConsole::PaintPhantom(uint32_t mask, int channel)
{
    Assign(look_.phantomOn, MaskBit(mask, channel));
    host_.StripPhantomMark(f_.family, channel, MaskBit(mask, channel));
}

void ChannelConsole::PaintEditorSolo(uint32_t mask, int channel)
{
    // Solo is stored inverted: a clear bit lights the button. The strip gets the whole mask and
    // not the bit.
    Assign(look_.soloOn, !MaskBit(mask, channel));
    host_.StripSolo(f_.family, mask, channel);
}

void ChannelConsole::LoadMicLine(uint32_t mask, int channel)
{
    if (!Valid(channel))
        return;
    // A set bit means the second source, which on a mic channel is MIC.
    const bool second = MaskBit(mask, channel);
    Assign(look_.source[0].active, !second);
    Assign(look_.source[1].active, second);
    // No caption comes back for some channels; the strip then keeps the one it has.
    if (const auto caption = StripSourceCaptionOf(f_, channel, second, ModelCode()))
        host_.StripSourceCaption(f_.family, channel, *caption);
    if (second && IsMicClass(f_, channel)) {
        Assign(look_.phantomEnabled, true);
        // Read afresh from the record, so going from LINE back to MIC shows the stored +48V state
        // again.
        PaintPhantom(MaskValue(PhantomMaskRef(f_)), channel);
    } else if (second) {
        Assign(look_.phantomEnabled, false);
    } else {
        // The phantom bit stays as stored; LINE only shows it off.
        Assign(look_.phantomEnabled, false);
        Assign(look_.phantomOn, false);
        host_.StripPhantomMark(f_.family, channel, false);
    }
}

void ChannelConsole::PaintLink(int pair)
{
    const bool linked = host_.PairLinked(f_.family, Slot(), pair) == 1;
    Assign(look_.linkOn, linked);
    host_.StripLinkMarks(f_.family, pair, linked);
}

// ---------------------------------------------------------------- switch edits

MaskRef ChannelConsole::MaskOf(Switch s) const
{
    switch (s) {
    case Switch::Solo: return ChannelMaskAt(f_, f_.inSoloMask);
    case Switch::MutePreset: return ChannelMaskAt(f_, f_.inMutePstMask);
    case Switch::Phase: return ChannelMaskAt(f_, f_.inPhaseMask);
    case Switch::Phantom: return PhantomMaskRef(f_);
    case Switch::Source: break;
    }
    // Source leaves the switch by break and gets its mask here, which also gives every path a
    // return value.
    return ChannelMaskAt(f_, f_.inMicLineMask);
}

void ChannelConsole::PaintSwitch(Switch s, uint32_t mask, int channel)
{
    switch (s) {
    case Switch::Solo: PaintEditorSolo(mask, channel); break;
    case Switch::MutePreset:
        LoadInpMutePst(mask, channel);
        // The overview cell is painted for any channel, while the editor's button follows only the
        // channel on show.
        host_.OverviewOnOffCell(f_.family, InfoCell::MutePreset, channel, MaskBit(mask, channel));
        break;
    case Switch::Phase: LoadInPhase(mask, channel); break;
    case Switch::Phantom: PaintPhantom(mask, channel); break;
    case Switch::Source: LoadMicLine(mask, channel); break;
    }
}

int ChannelConsole::SendSwitch(Switch s, uint32_t mask, int channel)
{
    // The argument order differs by command: codes 2 and 4 take the bit before the channel, codes
    // 20 and 18 the channel before the bit.
    const auto bit = static_cast<uint8_t>(MaskBit(mask, channel) ? 1 : 0);
    const auto ch = static_cast<uint8_t>(channel);
    switch (s) {
    case Switch::Solo: return Send(2, 8, bit, ch);
    case Switch::MutePreset: return Send(2, 39, bit, ch);
    case Switch::Phase: return Send(4, 0, bit, ch);
    case Switch::Phantom: return Send(20, 0, ch, bit);
    case Switch::Source: break;
    }
    return Send(18, 0, ch, bit);
}

void ChannelConsole::EditSwitch(Switch s, int channel)
{
    if (!Valid(channel))
        return;
    const MaskRef ref = MaskOf(s);
    const uint32_t mask = ToggleMaskBit(MaskValue(ref), channel);
    // Stored before painting and sending, because RepeatSwitch reads the mask again from the
    // record and must find the new bit there.
    WriteMask(Record(), ref, mask);
    PaintSwitch(s, mask, channel);
    // A lost link ends the edit here: the partner keeps its bit.
    if (SendSwitch(s, mask, channel) == 0)
        RepeatSwitch(s, channel);
}

void ChannelConsole::RepeatSwitch(Switch s, int channel)
{
    if (!PairIsLinked(channel))
        return;
    const int q = PartnerOf(channel);
    const MaskRef ref = MaskOf(s);
    // The bit is copied, not toggled. If channel 4 goes to 1 while its partner 5 already holds 1,
    // both end at 1; a toggle would drive them apart.
    const uint32_t mask = CopyMaskBit(MaskValue(ref), channel, q);
    WriteMask(Record(), ref, mask);
    PaintSwitch(s, mask, q);
    // Sent directly and not through EditSwitch, which would toggle the bit and repeat it back to
    // the first channel.
    SendSwitch(s, mask, q);
}

void ChannelConsole::UpdateInSolo(int channel) { EditSwitch(Switch::Solo, channel); }
void ChannelConsole::LinkImageInSolo(int channel) { RepeatSwitch(Switch::Solo, channel); }
void ChannelConsole::LoadMutePst(int channel) { EditSwitch(Switch::MutePreset, channel); }
void ChannelConsole::ImageInSolo_Click() { UpdateInSolo(ShownChannel()); }
void ChannelConsole::InpMutePst_Click() { LoadMutePst(ShownChannel()); }
void ChannelConsole::LabelCheckInPhase_Click() { EditSwitch(Switch::Phase, ShownChannel()); }

void ChannelConsole::LabelCheckPhantom_Click()
{
    const int c = ShownChannel();
    // phantomEnabled is false on LINE, so +48V can be switched only while the channel is set to
    // MIC.
    if (look_.phantomEnabled && IsMicClass(f_, c))
        EditSwitch(Switch::Phantom, c);
}

void ChannelConsole::LabelCheckMicLineChn_Click(int index)
{
    const int c = ShownChannel();
    if (index < 0 || index > 1 || !look_.source[static_cast<size_t>(index)].labelShown)
        return;
    // The 28-channel family switches the source of its mic channels only.
    if (f_.family == 1 && !IsMicClass(f_, c))
        return;
    const MaskRef ref = MaskOf(Switch::Source);
    uint32_t mask = MaskValue(ref);
    // Index 1 stands for a set bit. Clicking the source already active ends here, so the toggle
    // below always moves to the clicked one.
    if (MaskBit(mask, c) == (index == 1))
        return;
    mask = ToggleMaskBit(mask, c);
    WriteMask(Record(), ref, mask);
    LoadMicLine(mask, c);
    // After a failed send the new source stays stored and shown, but neither the partner nor the
    // gain is touched.
    if (SendSwitch(Switch::Source, mask, c) != 0)
        return;
    LinkSourceToPartner(c);
    // The same gain code again, in the law of the new source.
    LoadInGainsSens(c);
}

void ChannelConsole::LinkSourceToPartner(int channel)
{
    // The 16-channel family's USB inputs (channels 15-16) always switch together; the mixer
    // moves the second itself, so it is not sent.
    const bool usbPair = f_.family == 0 && SourceClassOf(f_, channel) == SourceClass::Usb;
    // The USB pair passes even when it is not linked; other channels need the link.
    if (!PairIsLinked(channel) && !usbPair)
        return;
    const int q = PartnerOf(channel);
    const MaskRef ref = MaskOf(Switch::Source);
    const uint32_t mask = CopyMaskBit(MaskValue(ref), channel, q);
    WriteMask(Record(), ref, mask);
    LoadMicLine(mask, q);
    if (!usbPair)
        SendSwitch(Switch::Source, mask, q);
}

// ---------------------------------------------------------------- feedback eliminators

void ChannelConsole::LabelFeedback_Click(int unit)
{
    const int c = ShownChannel();
    if ((unit != 1 && unit != 2) || !IsMicClass(f_, c))
        return;
    const int n = c + 1;
    // A reference into the record: the assignment further down stores the new owner. Channels are
    // held from 1, and 0 means the unit is free.
    uint8_t& source = Byte(f_.fbkSrcChn, unit - 1);
    // 2 - unit is the index of the other unit: 1 for unit 1, 0 for unit 2. A channel can therefore
    // hold one unit at most.
    if (Byte(f_.fbkSrcChn, 2 - unit) == n)
        return; // the channel has the other unit
    uint8_t next = 0;
    // Clicking the channel's own unit releases it, a unit held by another channel is refused with
    // a message, and a free unit is taken.
    if (source == n) {
        next = 0;
    } else if (source != 0) {
        ui::PromptService::instance().tell(
            QStringLiteral("Feedback Eliminator %1 already assigned to Input CH.%2").arg(unit).arg(source),
            QStringLiteral("Feedback Eliminator"), ui::PromptIcon::Information);
        return;
    } else {
        next = static_cast<uint8_t>(n);
    }
    source = next;
    PrintLabelFeedback(c);
    // Runs after the store, as these screens are to show the new assignment.
    host_.InitFrmEditFeeback(f_.family);
    host_.OverviewFeedbackCells(f_.family);
    // Each unit has one bit in the shared off mask: with a mask of 2, unit 1 gives 0 and unit 2
    // gives 1.
    const auto off = static_cast<uint8_t>((Byte(f_.fbkOffMask, 0) >> (unit - 1)) & 1);
    // The unit goes out counted from 0, but its channel from 1, with 0 for a release.
    Send(42, 0, static_cast<uint8_t>(unit - 1), next, off, Byte(f_.fbkFreqDisp, unit - 1));
}

} // namespace qz::channel
