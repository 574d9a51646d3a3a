// Polarity switch and delay field of an output bus.
#include "screens/outputs/OutputCommands.h"
#include "screens/outputs/OutputConsole.h"

#include "state/ChannelMask.h"

namespace qz::outputs {

// Flips only bit k, so the other aux buses sharing the byte keep their switches; the EQ and
// feedback switches go through here too.
uint32_t OutputConsole::ToggleBusBit(uint32_t mask, int k)
{
    return ToggleMaskBit(mask, k);
}

// The master strip mirrors the polarity only while it shows this bus (0 main, n + 1 aux n).
void OutputConsole::MirrorPhase(bool inverted, int shownBus)
{
    if (host_.SelectedBus(Slot()) == shownBus)
        host_.ShowMasterStripPhase(Family(), inverted);
}

// Works from the mask it is given and does not read the record, so a caller that toggles a bit has
// to pass the new mask.
void OutputConsole::LoadInPhase(uint32_t mask, int n)
{
    const bool inverted = MaskBit(mask, n);
    Assign(look_.phaseInverted, inverted);
    MirrorPhase(inverted, n + 1);
}

void OutputConsole::LoadMainPhase()
{
    const bool inverted = SwitchSet(FieldsOf(0).phase, -1);
    Assign(look_.phaseInverted, inverted);
    MirrorPhase(inverted, 0);
}

void OutputConsole::LabelCheckInPhase_Click()
{
    const int n = AuxIndex();
    const BusFields f = FieldsOf(n);
    uint8_t& stored = At(f.phase);
    uint8_t inverted = 0;
    if (bus_.bus == OutputBus::Aux) {
        const uint32_t mask = ToggleBusBit(stored, n);
        stored = static_cast<uint8_t>(mask);
        LoadInPhase(mask, n);
        inverted = MaskBit(mask, n) ? 1 : 0;
        // The polarity state goes ahead of the bus index here, whereas the EQ, filter and delay
        // commands carry the index second.
        Send(kCmdPhase, {bus_.targetKind, inverted, IndexByte(n), 0, 0, 0, 0, 0});
        return;
    }
    // Bit 0 alone decides the state, yet both low bits are written: a stored 2 counts as not
    // inverted and becomes 3.
    inverted = (stored & 1) != 0 ? 0 : 1;
    stored = inverted != 0 ? 3 : 0;
    LoadMainPhase();
    Send(kCmdPhase, {bus_.targetKind, inverted, 0, 0, 0, 0, 0, 0});
}

void OutputConsole::LoadInDly(int n)
{
    ApplyDelay(n, true);
}

void OutputConsole::UpDownInDlyA_Change(int code)
{
    SetCode(look_.delay, code);
    // While controls are being filled, the code is kept but neither stored nor sent.
    if (host_.ControlsBeingSet())
        return;
    LoadInDly(AuxIndex());
}

int32_t OutputConsole::StoredDelay(const BusFields& f)
{
    return DelayTwentieths(At(f.delayMsHi), At(f.delayMsLo), At(f.delayFrac));
}

void OutputConsole::ApplyDelay(int n, bool store)
{
    const BusFields f = FieldsOf(n);
    const int code = look_.delay.code;
    // The code counts twentieths of a millisecond: 6010 splits into 300 whole ms (high byte 1, low
    // byte 44) and a remainder of 10.
    const auto msHi = static_cast<uint8_t>((code / 20) >> 8);
    const auto msLo = static_cast<uint8_t>(code / 20);
    const auto frac = static_cast<uint8_t>(code % 20);
    if (store) {
        At(f.delayMsHi) = msHi;
        At(f.delayMsLo) = msLo;
        At(f.delayFrac) = frac;
    }
    // A fill shows the delay the record holds, also beyond the field's range.
    WriteText(look_.delay, DelayText(store ? code : StoredDelay(f)));
    Send(kCmdDelay, {bus_.targetKind, IndexByte(n), msHi, msLo, frac, 0, 0, 0});
}

} // namespace qz::outputs
