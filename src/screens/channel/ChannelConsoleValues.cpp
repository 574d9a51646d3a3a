/*
 * Moves gain, delay, gate and compressor values between the editor's look, the channel record, the
 * overview panel and the device. A change handler clamps the new code into the look, a load step
 * writes it to the record, paints and sends it, and a link step then copies the record bytes to a
 * linked partner and sends those too. The load steps take their codes from the look, so the look
 * must be set first. While filling_ is set they paint without writing the record. The handlers for
 * value changes return early while ControlsBeingSet is true.
 */
#include "screens/channel/ChannelConsole.h"

#include "link/ScopedFlag.h"
#include "screens/channel/ChannelTexts.h"
#include "state/ProcessingTexts.h"
#include "state/ValueLaws.h"

#include <algorithm>

namespace qz::channel {

namespace {
// Bit 7 of the gate threshold byte and of the compressor ratio byte marks that section as off.
// Their codes end at 6 and 31, so the bit never collides with a value.
constexpr uint8_t kOffBit = 0x80;
// Keeps only the low eight bits, which LoadInDly uses to split a delay into bytes.
uint8_t U8(int value) { return static_cast<uint8_t>(value); }
} // namespace

// Copies bytes of one channel to its partner when the pair is linked; the partner, or -1.
int ChannelConsole::CopyToPartner(int channel, std::initializer_list<int> offsets)
{
    if (!Valid(channel) || !PairIsLinked(channel))
        return -1;
    const int q = PartnerOf(channel);
    for (int offset : offsets)
        Byte(offset, q) = Byte(offset, channel);
    return q;
}

// ---------------------------------------------------------------- gain

void ChannelConsole::SetGainLimits(int channel)
{
    // The drag codes match the typed range on the line scale: 12 / 2 - 18 = -12 dB and 60 / 2 - 18
    // = 12 dB.
    if (IsNarrowGain(f_, channel)) {
        Assign(look_.gainTypedLow, -12.0);
        Assign(look_.gainTypedHigh, 12.0);
        Assign(look_.gainDragLow, kNarrowGainLow);
        Assign(look_.gainDragHigh, kNarrowGainHigh);
        return;
    }
    // Both scales span codes 0 to 72. Mic reads 0 / 2 + 10 = 10 dB up to 46 dB, line reads -18 dB
    // up to 18 dB.
    const bool mic = MicScale(channel);
    Assign(look_.gainTypedLow, mic ? 10.0 : -18.0);
    Assign(look_.gainTypedHigh, mic ? 46.0 : 18.0);
    Assign(look_.gainDragLow, 0);
    Assign(look_.gainDragHigh, kGainMax);
}

// A narrow-gain channel is searched without the mic scale, whatever MicScale says of it.
int ChannelConsole::GainCodeOfTyped(double db)
{
    const int c = ShownChannel();
    if (!IsNarrowGain(f_, c) && MicScale(c))
        return SearchInGainSensMic(db);
    return SearchInGainSens(db);
}

void ChannelConsole::LoadInGainsSens(int channel)
{
    if (!Valid(channel))
        return;
    const int code = look_.gain.code;
    if (!filling_)
        Byte(f_.inGainSens, channel) = U8(code);
    const std::string text = GainText(code, MicScale(channel));
    WriteText(look_.gain, text);
    // The limits belong to the one gain field on screen, so loading another channel must leave
    // them alone.
    if (channel == ShownChannel())
        SetGainLimits(channel);
    host_.OverviewGainCell(f_.family, channel, text + " dB");
    Send(1, 0, U8(code), U8(channel));
}

void ChannelConsole::LinkGainToPartner(int channel)
{
    const int q = CopyToPartner(channel, {f_.inGainSens});
    if (q < 0)
        return;
    // The partner gets the same code but its own scale: code 40 reads 2 dB on line and 30 dB on
    // mic.
    const int code = Byte(f_.inGainSens, q);
    host_.OverviewGainCell(f_.family, q, GainText(code, MicScale(q)) + " dB");
    Send(1, 0, U8(code), U8(q));
}

void ChannelConsole::UpDownInGainSens_Change(int code)
{
    if (host_.ControlsBeingSet())
        return;
    const int c = ShownChannel();
    Assign(look_.gain.code, std::clamp(code, 0, kGainMax));
    // The narrow range is applied on top of the general one, so code 70 ends at 60, which is 12
    // dB.
    if (IsNarrowGain(f_, c)) {
        ScopedFlag settingControls(host_.ControlsBeingSet(), true);
        Assign(look_.gain.code, std::clamp(code, kNarrowGainLow, kNarrowGainHigh));
    }
    LoadInGainsSens(c);
    LinkGainToPartner(c);
}

// ---------------------------------------------------------------- delay

int ChannelConsole::StoredDelay(int channel)
{
    return DelayTwentieths(Byte(f_.inDlyMsHi, channel), Byte(f_.inDlyMsLo, channel), Byte(f_.inDlyFrac, channel));
}

void ChannelConsole::LoadInDly(int channel)
{
    if (!Valid(channel))
        return;
    // The code counts twentieths of a millisecond. 250 steps give 12 whole milliseconds and 10
    // twentieths, or 12.5 ms, stored as high 0, low 12, fraction 10.
    const int steps = look_.delay.code;
    const int whole = steps / 20;
    const auto high = U8(whole >> 8);
    const auto low = U8(whole);
    const auto twentieths = U8(steps % 20);
    if (!filling_) {
        Byte(f_.inDlyMsHi, channel) = high;
        Byte(f_.inDlyMsLo, channel) = low;
        Byte(f_.inDlyFrac, channel) = twentieths;
    }
    // A fill shows the delay the record holds, also beyond the field's range; the arrows stop
    // at their end.
    const std::string text = DelayText(filling_ ? StoredDelay(channel) : steps);
    WriteText(look_.delay, text);
    host_.OverviewDelayCell(f_.family, channel, text + " ms");
    Send(5, 0, U8(channel), high, low, twentieths);
}

void ChannelConsole::LinkLoadInDly(int channel)
{
    const int q = CopyToPartner(channel, {f_.inDlyMsHi, f_.inDlyMsLo, f_.inDlyFrac});
    if (q < 0)
        return;
    host_.OverviewDelayCell(f_.family, q, DelayText(StoredDelay(q)) + " ms");
    Send(5, 0, U8(q), Byte(f_.inDlyMsHi, q), Byte(f_.inDlyMsLo, q), Byte(f_.inDlyFrac, q));
}

void ChannelConsole::UpDownInDlyA_Change(int code)
{
    if (host_.ControlsBeingSet())
        return;
    const int c = ShownChannel();
    Assign(look_.delay.code, std::clamp(code, 0, kDelayMaxSteps));
    LoadInDly(c);
    LinkLoadInDly(c);
}

// ---------------------------------------------------------------- noise gate

void ChannelConsole::LoadNG(int channel)
{
    if (!Valid(channel))
        return;
    // The off bit shares the threshold byte, so it is read before that byte is overwritten and put
    // back with the new code: code 3 on a gate that is off is stored as 0x83.
    const bool off = (Byte(f_.inNGThr, channel) & kOffBit) != 0;
    // For a channel that is not on show the look holds another channel's codes, so only the
    // overview cell and the command follow, both from the record.
    if (channel == ShownChannel()) {
        for (size_t i = 0; i < 4; ++i)
            WriteText(look_.gate[i], GateText(static_cast<int>(i), look_.gate[i].code));
        if (!filling_) {
            Byte(f_.inNGThr, channel) = U8(look_.gate[0].code | (off ? kOffBit : 0));
            Byte(f_.inNGAtk, channel) = U8(look_.gate[1].code);
            Byte(f_.inNGRel, channel) = U8(look_.gate[2].code);
            Byte(f_.inNGHold, channel) = U8(look_.gate[3].code);
        }
        Assign(look_.gateOn, !off);
    }
    host_.OverviewOnOffCell(f_.family, InfoCell::Gate, channel, !off);
    Send(6, 0, U8(channel), Byte(f_.inNGThr, channel), Byte(f_.inNGAtk, channel), Byte(f_.inNGRel, channel),
         Byte(f_.inNGHold, channel));
}

void ChannelConsole::LinkLoadNG(int channel)
{
    const int q = CopyToPartner(channel, {f_.inNGThr, f_.inNGAtk, f_.inNGRel, f_.inNGHold});
    if (q < 0)
        return;
    host_.OverviewOnOffCell(f_.family, InfoCell::Gate, q, (Byte(f_.inNGThr, q) & kOffBit) == 0);
    Send(6, 0, U8(q), Byte(f_.inNGThr, q), Byte(f_.inNGAtk, q), Byte(f_.inNGRel, q), Byte(f_.inNGHold, q));
}

void ChannelConsole::UpDownNG_Change(int field, int code)
{
    // The field check also guards the index into kGateMax and look_.gate.
    if (host_.ControlsBeingSet() || field < 0 || field > 3)
        return;
    const int c = ShownChannel();
    Assign(look_.gate[static_cast<size_t>(field)].code, std::clamp(code, 0, kGateMax[field]));
    LoadNG(c);
    LinkLoadNG(c);
}

void ChannelConsole::ImageCheckNGByp_Click()
{
    const int c = ShownChannel();
    // Only the record changes here. LoadNG reads the flipped bit back, keeps it and shows the new
    // state.
    Byte(f_.inNGThr, c) ^= kOffBit;
    LoadNG(c);
    LinkLoadNG(c);
}

// ---------------------------------------------------------------- compressor

void ChannelConsole::LoadInCmp(int channel)
{
    if (!Valid(channel))
        return;
    // The order follows the field numbers of the look and of CmpText: threshold, ratio, knee,
    // release, attack. The command below uses a different order.
    const int offsets[5] = {f_.inCmpThr, f_.inCmpRatio, f_.inCmpKnee, f_.inCmpRel, f_.inCmpAtk};
    const uint8_t offBit = Byte(f_.inCmpRatio, channel) & kOffBit;
    if (channel == ShownChannel()) {
        for (int i = 0; i < 5; ++i) {
            ValueLook& field = look_.cmp[static_cast<size_t>(i)];
            uint8_t& stored = Byte(offsets[i], channel);
            // The ratio is compared without its off bit, otherwise a bypassed compressor would
            // always look changed.
            const int storedCode = i == 1 ? (stored & 0x7F) : stored;
            // Fields that already agree with the record are left alone, except the one the user
            // just moved, whose text must be rewritten even if clamping left its code unchanged.
            if (field.code == storedCode && i != cmpTouched_)
                continue;
            WriteText(field, CmpText(i, field.code));
            if (!filling_)
                stored = U8(i == 1 ? (field.code | offBit) : field.code);
        }
        Assign(look_.cmpOn, offBit == 0);
    }
    host_.OverviewOnOffCell(f_.family, InfoCell::Compressor, channel, offBit == 0);
    Send(7, 0, U8(channel), Byte(f_.inCmpRatio, channel), Byte(f_.inCmpKnee, channel), Byte(f_.inCmpAtk, channel),
         Byte(f_.inCmpRel, channel), Byte(f_.inCmpThr, channel));
}

// Unlike LoadInCmp, this rewrites all five fields without comparing them, does not check which
// channel is on show, and sends nothing.
void ChannelConsole::LoadInitCmp(int channel)
{
    if (!Valid(channel))
        return;
    const int offsets[5] = {f_.inCmpThr, f_.inCmpRatio, f_.inCmpKnee, f_.inCmpRel, f_.inCmpAtk};
    const uint8_t offBit = Byte(f_.inCmpRatio, channel) & kOffBit;
    for (int i = 0; i < 5; ++i) {
        const ValueLook& field = look_.cmp[static_cast<size_t>(i)];
        WriteText(look_.cmp[static_cast<size_t>(i)], CmpText(i, field.code));
        if (!filling_)
            Byte(offsets[i], channel) = U8(i == 1 ? (field.code | offBit) : field.code);
    }
    Assign(look_.cmpOn, offBit == 0);
    host_.OverviewOnOffCell(f_.family, InfoCell::Compressor, channel, offBit == 0);
}

void ChannelConsole::LinkLoadInCmp(int channel)
{
    const int q = CopyToPartner(channel, {f_.inCmpThr, f_.inCmpRatio, f_.inCmpKnee, f_.inCmpRel, f_.inCmpAtk});
    if (q < 0)
        return;
    host_.OverviewOnOffCell(f_.family, InfoCell::Compressor, q, (Byte(f_.inCmpRatio, q) & kOffBit) == 0);
    Send(7, 0, U8(q), Byte(f_.inCmpRatio, q), Byte(f_.inCmpKnee, q), Byte(f_.inCmpAtk, q), Byte(f_.inCmpRel, q),
         Byte(f_.inCmpThr, q));
}

// The field the user changed stays put and the other gives way: a new release steps the attack
// down, a new attack steps the release up, until the attack is strictly shorter. Equal times count
// as too close. The search stops at attack code 0 or the last release code, even if the times
// still meet there.
void ChannelConsole::KeepAttackBelowRelease(int changedField)
{
    ScopedFlag settingControls(host_.ControlsBeingSet(), true);
    int attack = look_.cmp[4].code;
    int release = look_.cmp[3].code;
    if (changedField == 3) {
        while (attack > 0 && CmpAttackMsOf(attack) >= CmpReleaseMsOf(release))
            --attack;
    } else {
        while (release < kCmpMax[3] && CmpReleaseMsOf(release) <= CmpAttackMsOf(attack))
            ++release;
    }
    Assign(look_.cmp[4].code, attack);
    Assign(look_.cmp[3].code, release);
}

void ChannelConsole::UpDownInCmp_Change(int field, int code)
{
    if (host_.ControlsBeingSet() || field < 0 || field > 4)
        return;
    const int c = ShownChannel();
    Assign(look_.cmp[static_cast<size_t>(field)].code, std::clamp(code, 0, kCmpMax[field]));
    if (field == 3 || field == 4)
        KeepAttackBelowRelease(field);
    // Set for this one load only. A release or attack moved along by KeepAttackBelowRelease
    // differs from the record and is therefore written without being marked.
    cmpTouched_ = field;
    LoadInCmp(c);
    cmpTouched_ = -1;
    LinkLoadInCmp(c);
}

void ChannelConsole::ImageCheckInCmp_Click()
{
    const int c = ShownChannel();
    // The ratio code in the low bits is untouched, so switching back on restores the same ratio.
    Byte(f_.inCmpRatio, c) ^= kOffBit;
    LoadInCmp(c);
    LinkLoadInCmp(c);
}

} // namespace qz::channel
