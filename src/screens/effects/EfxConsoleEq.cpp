// The six effect EQ bands (four of the reverb, one each of the delay and the modulation), the
// band bypass switches and the reverb's EQ Enable switch.
#include "screens/effects/EfxEditorConsole.h"

#include "link/AddressBytes.h"
#include "link/ScopedFlag.h"
#include "screens/effects/EfxCommands.h"
#include "screens/effects/EfxValueSteps.h"
#include "state/ChannelMask.h"

#include <algorithm>

namespace qz::effects {

namespace {

constexpr int kBypassBit = 0x80;

} // namespace

void EfxEditorConsole::UDEqGain_Change(int Index, int code)
{
    BandCodeChanged(Index, &EfxEqBandLook::gainCode, code, kEqGainCodes);
}

void EfxEditorConsole::UDEqQ_Change(int Index, int code) { BandCodeChanged(Index, &EfxEqBandLook::qCode, code, kEqQCodes); }

// The user changed a band's gain or Q code: the band is applied and sent.
void EfxEditorConsole::BandCodeChanged(int Index, int EfxEqBandLook::*field, int code, int codes)
{
    if (host_.ControlsBeingSet() || Index < 0 || Index >= kEfxEqBandCount)
        return;
    look_.eq[static_cast<size_t>(Index)].*field = std::clamp(code, 0, codes - 1);
    host_.EqSendEnabled() = true;
    LoadEfxEqFilter(Index);
}

void EfxEditorConsole::TxtEqFreq_Applied(int Index)
{
    host_.EqSendEnabled() = true;
    LoadEfxEqFilter(Index);
}

void EfxEditorConsole::LoadEfxEqFilter(int Index)
{
    if (Index < 0 || Index >= kEfxEqBandCount)
        return;
    const EfxEqBandInfo& info = kEfxEqBands[static_cast<size_t>(Index)];
    const EfxEqFields& e = Map().eq[static_cast<size_t>(Index)];
    const int m = EditedMember(info.pair);
    EfxEqBandLook& band = look_.eq[static_cast<size_t>(Index)];

    AddressBytes hz{};
    {
        const ScopedFlag setting(host_.ControlsBeingSet());
        hz = TakeFrequencyText(band.freqText, StoredBandFrequency(Index));
        // The gain keeps the band's bypass bit.
        Store(e.gain, m, band.gainCode | (Byte(e.gain, m) & kBypassBit));
        Store(e.q, m, band.qCode);
        Store(e.freqHi, m, hz[2]);
        Store(e.freqLo, m, hz[3]);
    }
    band.gainText = EfxValueText(band.gainCode / 2.0 - 12);
    band.freqText = QString::number(hz[2] * 256 + hz[3]);
    band.qText = EfxValueText(0.1 * band.qCode + 0.3);
    if (info.pair == kReverbPair)
        PaintReverbEq(m);
    else
        PaintBand(Index, m);

    const bool sending = host_.EqSendEnabled();
    const auto bandNumber = static_cast<uint8_t>(info.band);
    int sent = 0;
    if (sending) {
        sent = Send(kCmdEqBand, {kEqBandTargetEffects, static_cast<uint8_t>(info.pair + 4 * m), bandNumber, 0,
                                 Byte(e.gain, m), Byte(e.freqHi, m), Byte(e.freqLo, m), Byte(e.q, m)});
    }
    if (sent == -1 || !CopiesToPartner(info.pair))
        return;
    // Also a display-only apply makes the second member equal to the first.
    for (int offset : {e.gain, e.freqHi, e.freqLo, e.q})
        Byte(offset, 1) = Byte(offset, 0);
    if (sending) {
        Send(kCmdEqBand, {kEqBandTargetEffects, static_cast<uint8_t>(info.pair + 4), bandNumber, 0, Byte(e.gain, 1),
                          Byte(e.freqHi, 1), Byte(e.freqLo, 1), Byte(e.q, 1)});
    }
}

void EfxEditorConsole::PaintBand(int Index, int member)
{
    const bool bypassed = (Byte(Map().eq[static_cast<size_t>(Index)].gain, member) & kBypassBit) != 0;
    EfxEqBandLook& band = look_.eq[static_cast<size_t>(Index)];
    Paint(band.on, !bypassed);
    Paint(band.fieldsEnabled, !bypassed);
}

bool EfxEditorConsole::ReverbEqOff(int member)
{
    return MaskBit(ReadMask(Record(), {Map().efxEqBypMask, 1, 1}), 4 * member);
}

// While the EQ is off the band switches keep their look; they are repainted when it is on again.
void EfxEditorConsole::PaintReverbEq(int member)
{
    const bool off = ReverbEqOff(member);
    Paint(look_.eqEnableOn, !off);
    for (int b = 0; b < kReverbBands; ++b)
        Paint(look_.eq[static_cast<size_t>(b)].frameEnabled, !off);
    if (off)
        return;
    for (int b = 0; b < kReverbBands; ++b)
        PaintBand(b, member);
}

void EfxEditorConsole::ImageCheckEqSByp_Click(int Index)
{
    if (Index < 0 || Index >= kEfxEqBandCount)
        return;
    const int m = EditedMember(kEfxEqBands[static_cast<size_t>(Index)].pair);
    Byte(Map().eq[static_cast<size_t>(Index)].gain, m) ^= kBypassBit;
    host_.EqSendEnabled() = true;
    LoadEfxEqFilter(Index);
}

void EfxEditorConsole::LabelCheckEqByp_Click()
{
    const int m = EditedMember(kReverbPair);
    const MaskRef eqOff{Map().efxEqBypMask, 1, 1};
    WriteMask(Record(), eqOff, ToggleMaskBit(ReadMask(Record(), eqOff), 4 * m));
    const auto off = static_cast<uint8_t>(ReverbEqOff(m));
    // Only the switch and the bands' looks are repainted: a band value typed but not applied is
    // neither stored nor sent by this click.
    PaintReverbEq(m);
    const int sent = Send(kCmdEqOnOff, {kEqOnOffTargetEffects, static_cast<uint8_t>(4 * m), off, 0, 0, 0, 0, 0});
    if (Family() != 1 || sent == -1 || !PairLinked(kReverbPair))
        return;
    WriteMask(Record(), eqOff, CopyMaskBit(ReadMask(Record(), eqOff), 0, 4));
    PaintReverbEq(m);
    Send(kCmdEqOnOff, {kEqOnOffTargetEffects, 4, off, 0, 0, 0, 0, 0});
}

void EfxEditorConsole::InitLoadEfxEqFilter(int Index)
{
    if (Family() != 0 || Index < 0 || Index >= kEfxEqBandCount)
        return;
    FillEqBand(Index, 0);
}

} // namespace qz::effects
