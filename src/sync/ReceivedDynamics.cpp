// Codes 4 to 7: polarity, delay, noise gate and compressor of channels and buses.

#include "sync/ReceivedParameters.h"

#include "link/ScopedFlag.h"
#include "state/DeviceImage.h"
#include "state/ProcessingTexts.h"

namespace qz::sync {

namespace {

// Bytes [5]..[10] of a compressor frame: index, ratio with the off bit, knee, attack, release,
// threshold.
constexpr std::size_t kCompressorFrame = 11;

} // namespace

// Dispatches on byte [4]: 0 is an input channel, 1 the main bus, 2 an aux. Any other target falls
// through without touching the record. The value comes before the index in this frame, the reverse
// of the EQ switch frame, so the two reads must not be swapped.
void ReceivedParameters::RC_Phase(Payload payload)
{
    const int value = payload[5];
    const int index = payload[6];
    switch (payload[4]) {
    case 0: RC_PhaseIn(index, value); break;
    case 1: RC_PhaseMain(value); break;
    case 2: RC_PhaseAux(index, value); break;
    default: break;
    }
}

// Writes the channel's bit first and then repaints from the mask that UpdateMaskBit returns, so
// the editor and the strip show the same stored state. Without a selected slot, or with a channel
// beyond the family's count, nothing is stored or painted.
void ReceivedParameters::RC_PhaseIn(int ch, int value)
{
    const auto t = Selected();
    if (!t || !InRange(ch, t->map.channels))
        return;
    const uint32_t mask = UpdateMaskBit(*t, t->map.ChannelMask(t->map.inPhaseMask), ch, value);
    if (EditorShows(*t, ch))
        host_.LoadInPhase(t->family, mask, ch);
    // The strip shows the polarity too, whichever channel the editor shows.
    if (ch < t->map.strips)
        host_.StripPhaseMark(t->family, ch, MaskBit(mask, ch));
}

// The main bus has one byte instead of a mask. Any nonzero value is stored as 3, so both low bits
// change together: a received 1 becomes 3 and a 0 stays 0.
void ReceivedParameters::RC_PhaseMain(int value)
{
    const auto t = Selected();
    if (!t)
        return;
    t->At(t->map.mainPhase) = value != 0 ? 3 : 0;
    if (host_.MasterShown(t->slot))
        host_.LoadMainPhase();
}

// The aux bit is stored whether or not the page is open. The repaint needs two conditions, that
// the slot's aux page is shown and that this aux is the selected one, because the page displays a
// single aux at a time.
void ReceivedParameters::RC_PhaseAux(int aux, int value)
{
    const auto t = Selected();
    if (!t || !InRange(aux, t->map.aux))
        return;
    const uint32_t mask = UpdateMaskBit(*t, t->map.ByteMask(t->map.auxPhaseMask), aux, value);
    if (host_.AuxShown(t->slot) && host_.SelectedAux(t->slot) == aux)
        host_.AuxLoadInPhase(mask, aux);
}

// The index byte is passed on for inputs and auxes only; for target 1 it is read but ignored. High
// byte, low byte and fraction travel separately down to the record, where each has its own field.
void ReceivedParameters::RC_Delay(Payload payload)
{
    const int index = payload[5];
    const int hi = payload[6];
    const int lo = payload[7];
    const int frac = payload[8];
    switch (payload[4]) {
    case 0: RC_DelayIn(index, hi, lo, frac); break;
    case 1: RC_DelayMain(hi, lo, frac); break;
    case 2: RC_DelayAux(index, hi, lo, frac); break;
    default: break;
    }
}

// Stores the three delay bytes, then updates two displays with different conditions: the editor
// only while it shows this channel, the overview cell whenever the channel has a strip.
void ReceivedParameters::RC_DelayIn(int ch, int hi, int lo, int frac)
{
    const auto t = Selected();
    if (!t || !InRange(ch, t->map.channels))
        return;
    t->At(t->map.inDlyMsHi + ch) = static_cast<uint8_t>(hi);
    t->At(t->map.inDlyMsLo + ch) = static_cast<uint8_t>(lo);
    t->At(t->map.inDlyFrac + ch) = static_cast<uint8_t>(frac);
    // The parts are masked to 8 bits to match the casts used for storing, so the editor shows what
    // the record now holds. An argument of 300, for example, gives 44 in both places.
    if (EditorShows(*t, ch)) {
        const ScopedFlag setting(host_.ControlsBeingSet());
        host_.EditorDelay(t->family, DelayTwentieths(hi & 0xFF, lo & 0xFF, frac & 0xFF));
    }
    // Must follow the three stores, since PaintDelayIn takes the delay from the record and not
    // from the arguments.
    PaintDelayIn(*t, ch);
}

// Builds the overview text from the stored bytes, so it can also be called without a frame at
// hand. Channels at or above the strip count have no cell and are skipped; the caller must already
// have checked that the channel is not negative and belongs to the slot.
void ReceivedParameters::PaintDelayIn(const Target& t, int ch)
{
    if (ch >= t.map.strips)
        return;
    const int twentieths =
        DelayTwentieths(t.At(t.map.inDlyMsHi + ch), t.At(t.map.inDlyMsLo + ch), t.At(t.map.inDlyFrac + ch));
    host_.OverviewDelayCell(t.family, ch, DelayText(twentieths) + " ms");
}

void ReceivedParameters::RC_DelayMain(int hi, int lo, int frac)
{
    const auto t = Selected();
    if (!t)
        return;
    t->At(t->map.mainDlyMsHi) = static_cast<uint8_t>(hi);
    t->At(t->map.mainDlyMsLo) = static_cast<uint8_t>(lo);
    t->At(t->map.mainDlyFrac) = static_cast<uint8_t>(frac);
    if (host_.MasterShown(t->slot)) {
        const ScopedFlag setting(host_.ControlsBeingSet());
        host_.OutputDelay(OutputPage::Master, DelayTwentieths(hi & 0xFF, lo & 0xFF, frac & 0xFF));
    }
}

// Each aux has its own entry in the three delay fields, so the range check has to come before the
// stores: an index past the aux count would otherwise land on another field's bytes.
void ReceivedParameters::RC_DelayAux(int aux, int hi, int lo, int frac)
{
    const auto t = Selected();
    if (!t || !InRange(aux, t->map.aux))
        return;
    t->At(t->map.auxDlyMsHi + aux) = static_cast<uint8_t>(hi);
    t->At(t->map.auxDlyMsLo + aux) = static_cast<uint8_t>(lo);
    t->At(t->map.auxDlyFrac + aux) = static_cast<uint8_t>(frac);
    if (host_.AuxShown(t->slot) && host_.SelectedAux(t->slot) == aux) {
        const ScopedFlag setting(host_.ControlsBeingSet());
        host_.OutputDelay(OutputPage::Aux, DelayTwentieths(hi & 0xFF, lo & 0xFF, frac & 0xFF));
    }
}

// Keeps the threshold byte whole in the record, with bit 7 as the off switch, and splits it only
// for display. A byte of 0x85 is stored unchanged and printed as off with threshold 5.
void ReceivedParameters::RC_NoiseGate(Payload payload)
{
    const auto t = Selected();
    const int ch = payload[5];
    if (!t || !InRange(ch, t->map.channels))
        return;
    t->At(t->map.inNGThr + ch) = payload[6];
    t->At(t->map.inNGAtk + ch) = payload[7];
    t->At(t->map.inNGRel + ch) = payload[8];
    t->At(t->map.inNGHold + ch) = payload[9];
    PrintNoiseGate((payload[6] & 0x80) != 0 ? 1 : 0, payload[6] & 0x7F, payload[7], payload[8], payload[9], ch);
}

// Shows the values it is given and does not read them back from the record. It looks up the
// selected slot and checks the channel again itself, so it does not depend on RC_NoiseGate having
// done so.
void ReceivedParameters::PrintNoiseGate(int off, int threshold, int attack, int release, int hold, int ch)
{
    const auto t = Selected();
    if (!t || !InRange(ch, t->map.channels))
        return;
    if (EditorShows(*t, ch)) {
        const ScopedFlag setting(host_.ControlsBeingSet());
        host_.EditorGate(t->family, off != 0, threshold, attack, release, hold);
    }
    // The cell expects "on" while the argument carries "off", hence the inversion. It is updated
    // even when the editor shows another channel.
    OverviewOnOff(*t, OverviewCell::Gate, ch, off == 0);
}

void ReceivedParameters::RC_Compressor(Payload payload)
{
    switch (payload[4]) {
    case 0: RC_CompressorIn(payload); break;
    case 1: RC_CompressorMain(payload); break;
    case 2: RC_CompressorAux(payload); break;
    default: break;
    }
}

// The length is tested before byte [5] is used as a channel, and it covers the last byte read,
// [10]. A shorter frame is dropped whole, so the record never receives half a compressor setting.
void ReceivedParameters::RC_CompressorIn(Payload payload)
{
    const auto t = Selected();
    if (!t || payload.size() < kCompressorFrame || !InRange(payload[5], t->map.channels))
        return;
    const int ch = payload[5];
    t->At(t->map.inCmpRatio + ch) = payload[6];
    t->At(t->map.inCmpKnee + ch) = payload[7];
    t->At(t->map.inCmpAtk + ch) = payload[8];
    t->At(t->map.inCmpRel + ch) = payload[9];
    t->At(t->map.inCmpThr + ch) = payload[10];
    if (EditorShows(*t, ch)) {
        const ScopedFlag setting(host_.ControlsBeingSet());
        host_.EditorCompressor(t->family, payload[6], payload[7], payload[8], payload[9], payload[10]);
    }
    // Bit 7 of the ratio byte means off: 0x83 marks the cell off and 0x03 marks it on. The editor
    // above receives the same byte unsplit.
    OverviewOnOff(*t, OverviewCell::Compressor, ch, (payload[6] & 0x80) == 0);
}

// The layout is the same as for inputs, but byte [5] is neither checked nor used because there is
// only one main compressor.
void ReceivedParameters::RC_CompressorMain(Payload payload)
{
    const auto t = Selected();
    if (!t || payload.size() < kCompressorFrame)
        return;
    t->At(t->map.mainCmpRatio) = payload[6];
    t->At(t->map.mainCmpKnee) = payload[7];
    t->At(t->map.mainCmpAtk) = payload[8];
    t->At(t->map.mainCmpRel) = payload[9];
    t->At(t->map.mainCmpThr) = payload[10];
    if (host_.MasterShown(t->slot)) {
        const ScopedFlag setting(host_.ControlsBeingSet());
        host_.OutputCompressor(OutputPage::Master, payload[6], payload[7], payload[8], payload[9], payload[10]);
    }
}

// Same byte order as the input frame, with the index checked against the aux count instead of the
// channel count. The page receives the ratio with its off bit still in place.
void ReceivedParameters::RC_CompressorAux(Payload payload)
{
    const auto t = Selected();
    if (!t || payload.size() < kCompressorFrame || !InRange(payload[5], t->map.aux))
        return;
    const int aux = payload[5];
    t->At(t->map.auxCmpRatio + aux) = payload[6];
    t->At(t->map.auxCmpKnee + aux) = payload[7];
    t->At(t->map.auxCmpAtk + aux) = payload[8];
    t->At(t->map.auxCmpRel + aux) = payload[9];
    t->At(t->map.auxCmpThr + aux) = payload[10];
    if (host_.AuxShown(t->slot) && host_.SelectedAux(t->slot) == aux) {
        const ScopedFlag setting(host_.ControlsBeingSet());
        host_.OutputCompressor(OutputPage::Aux, payload[6], payload[7], payload[8], payload[9], payload[10]);
    }
}

} // namespace qz::sync
