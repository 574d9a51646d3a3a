// Code 1: faders, sends, pans and input gains another client moved.

#include "sync/ReceivedParameters.h"

#include "link/ScopedFlag.h"
#include "state/DeviceImage.h"
#include "state/ProcessingTexts.h"
#include "state/ValueLaws.h"
#include "sync/SyncTexts.h"

namespace qz::sync {

namespace {

// Turns a send code into a bar length: code 131 gives 580.
constexpr float kSendBarScale = 580.0f / 131.0f;
// Used for the effect sends of family 1, where code 131 gives 240; aux sends use the longer scale
// in both families.
constexpr float kSendBarScale28Efx = 240.0f / 131.0f;

} // namespace

// The frame puts the value before the index, while the leaves take the index first. All three
// operands are read before the switch, so even a case that needs one of them expects at least
// eight bytes. Kinds not listed are ignored.
void ReceivedParameters::RC_Levels(Payload payload)
{
    const int value = payload[5];
    const int index = payload[6];
    const int second = payload[7];
    switch (payload[4]) {
    case 0: RC_LevelInGainSens(index, value); break;
    case 1: RC_LevelInFader(index, value); break;
    case 2: RC_LevelInPan(index, value); break;
    case 4: RC_LevelInEfxSend(index, value, second); break;
    case 5: RC_LevelInAuxSend(index, value, second); break;
    case 10: RC_LevelEfxMaster(index, value); break;
    case 11: RC_LevelEfxReturn(index, value); break;
    case 12: RC_LevelEfxReturnPan(index, value); break;
    case 13: RC_LevelEfxReturnAux(index, value, second); break;
    case 15: RC_LevelMainMaster(value); break;
    case 16: RC_LevelMainOut(index, value); break;
    case 18: RC_LevelAuxMaster(index, value); break;
    case 19: RC_LevelAuxOutput(index, value); break;
    case 26: RC_LevelMonitor(index, value); break;
    case 28: RC_LevelDca(index, value); break;
    default: break;
    }
}

void ReceivedParameters::RC_LevelInGainSens(int ch, int value)
{
    const auto t = Selected();
    if (!t || !InRange(ch, t->map.channels))
        return;
    // Stored first because the gain law is given the record and GainCell reads the code back from
    // it.
    t->At(t->map.inGainSens + ch) = static_cast<uint8_t>(value);
    if (EditorShows(*t, ch)) {
        const GainLaw law = InputGainLaw(t->map, t->record, ch, value);
        host_.EditorGainText(t->family, law.text);
        // Covers the gain control alone; the flag's scope closes with this block, before the
        // overview cell is painted.
        const ScopedFlag setting(host_.ControlsBeingSet());
        host_.EditorGainCode(t->family, law.editorCode);
    }
    GainCell(*t, ch);
}

void ReceivedParameters::RC_LevelInFader(int ch, int value)
{
    const auto t = Selected();
    if (!t || !InRange(ch, t->map.channels))
        return;
    t->At(t->map.inFader + ch) = static_cast<uint8_t>(value);
    // View 0 is the one in which strips show the channel's own fader. In other views they show
    // sends, so moving them here would display the wrong value. Channels beyond the last strip are
    // stored but not drawn.
    if (host_.SelectedBus(t->slot) == 0 && ch < t->map.strips)
        host_.StripFader(t->family, ch, value);
}

void ReceivedParameters::RC_LevelInPan(int ch, int value)
{
    const auto t = Selected();
    if (!t || !InRange(ch, t->map.channels))
        return;
    t->At(t->map.inPan + ch) = static_cast<uint8_t>(value);
    if (host_.SelectedBus(t->slot) == 0 && ch < t->map.strips)
        host_.StripPan(t->family, ch, value);
}

void ReceivedParameters::RC_LevelInEfxSend(int ch, int value, int fx)
{
    const auto t = Selected();
    if (!t || !InRange(ch, t->map.channels) || !InRange(fx, t->map.fx))
        return;
    // Each effect has one send slot per channel of its half: FX5..FX8 take channels 16..31.
    const int sendSlot = ch % t->map.efxSendSlots;
    // With 16 slots per effect, channel 18 uses slot 2; without the reduction the offset would
    // leave this effect's slots.
    const int offset = SyncRecordMap::Grid(t->map.efxSend, t->map.fx, fx, sendSlot);
    t->At(offset) = static_cast<uint8_t>(value);
    const bool secondHalf = fx >= 4 && t->family == 1;
    // Undoes the slot reduction for FX5 to FX8: slot 2 is drawn on strip 18.
    const int strip = secondHalf ? sendSlot + 16 : sendSlot;
    // Effect views follow the aux views, starting at 5 in family 0 and at 7 in family 1.
    const int view = fx + (t->family == 0 ? 5 : 7);
    // Family 1 draws one half of the channels at a time, so the scroll position must match the
    // effect's half: 16 for FX5 to FX8, 0 for the others.
    const bool pageShown = t->family == 0 || host_.StripScroll28() == (secondHalf ? 16 : 0);
    if (host_.SelectedBus(t->slot) == view && pageShown && strip < t->map.strips)
        host_.StripFader(t->family, strip, value);
    // The overview bar does not depend on the selected view, so it is updated even when the fader
    // above was not.
    if (strip < t->map.strips) {
        const float scale = t->family == 1 ? kSendBarScale28Efx : kSendBarScale;
        host_.OverviewSendBar(t->family, OverviewBar::Efx, fx, strip, static_cast<float>(t->At(offset)) * scale,
                              FaderCodeToText(t->At(offset)));
    }
}

void ReceivedParameters::RC_LevelInAuxSend(int ch, int value, int aux)
{
    const auto t = Selected();
    if (!t || !InRange(ch, t->map.channels) || !InRange(aux, t->map.aux))
        return;
    const int offset = SyncRecordMap::Grid(t->map.auxSend, t->map.aux, aux, ch);
    t->At(offset) = static_cast<uint8_t>(value);
    // The send is already in the record; a channel without a strip has neither fader nor bar to
    // paint.
    if (ch >= t->map.strips)
        return;
    // View 0 is the main mix, so aux 0 is shown in view 1.
    if (host_.SelectedBus(t->slot) == aux + 1)
        host_.StripFader(t->family, ch, value);
    host_.OverviewSendBar(t->family, OverviewBar::Aux, aux, ch, static_cast<float>(t->At(offset)) * kSendBarScale,
                          FaderCodeToText(t->At(offset)));
}

void ReceivedParameters::RC_LevelEfxMaster(int fx, int value)
{
    const auto t = Selected();
    if (!t || !InRange(fx, t->map.fx))
        return;
    t->At(t->map.efxMaster + fx) = static_cast<uint8_t>(value);
    // The master strip belongs to the selected view, so it moves just when that view is this
    // effect's.
    if (host_.SelectedBus(t->slot) == fx + (t->family == 0 ? 5 : 7))
        host_.MasterStripFader(t->family, value);
}

void ReceivedParameters::RC_LevelEfxReturn(int fx, int value)
{
    const auto t = Selected();
    if (!t || !InRange(fx, t->map.fx))
        return;
    t->At(t->map.efxRtn + fx) = static_cast<uint8_t>(value);
    // The return faders show the main-mix level in view 0; in an aux view the same faders show
    // what RC_LevelEfxReturnAux stores.
    if (host_.SelectedBus(t->slot) == 0)
        host_.ReturnFader(t->family, fx, value);
}

void ReceivedParameters::RC_LevelEfxReturnPan(int fx, int value)
{
    const auto t = Selected();
    if (!t || !InRange(fx, t->map.fx))
        return;
    t->At(t->map.efxRtnPan + fx) = static_cast<uint8_t>(value);
    if (host_.SelectedBus(t->slot) == 0)
        host_.ReturnPan(t->family, fx, value);
}

void ReceivedParameters::RC_LevelEfxReturnAux(int fx, int value, int aux)
{
    const auto t = Selected();
    if (!t || !InRange(fx, t->map.fx) || !InRange(aux, t->map.aux))
        return;
    // Grid takes the aux before the effect, although the parameters arrive with the effect first.
    t->At(SyncRecordMap::Grid(t->map.efxRtnAux, t->map.aux, aux, fx)) = static_cast<uint8_t>(value);
    if (host_.SelectedBus(t->slot) == aux + 1)
        host_.ReturnFader(t->family, fx, value);
}

void ReceivedParameters::RC_LevelMainMaster(int value)
{
    const auto t = Selected();
    if (!t)
        return;
    t->At(t->map.mainMaster) = static_cast<uint8_t>(value);
    if (host_.SelectedBus(t->slot) == 0)
        host_.MasterStripFader(t->family, value);
}

void ReceivedParameters::RC_LevelMainOut(int side, int value)
{
    const auto t = Selected();
    if (!t || !InRange(side, 2))
        return;
    // Two neighbouring bytes hold the two sides, so side must be 0 or 1.
    t->At(t->map.mainOut + side) = static_cast<uint8_t>(value);
    host_.MainOutFader(side, value);
}

void ReceivedParameters::RC_LevelAuxMaster(int aux, int value)
{
    const auto t = Selected();
    if (!t || !InRange(aux, t->map.aux))
        return;
    t->At(t->map.auxMaster + aux) = static_cast<uint8_t>(value);
    if (host_.SelectedBus(t->slot) == aux + 1)
        host_.MasterStripFader(t->family, value);
}

void ReceivedParameters::RC_LevelAuxOutput(int aux, int value)
{
    const auto t = Selected();
    if (!t || !InRange(aux, t->map.aux))
        return;
    t->At(t->map.auxOut + aux) = static_cast<uint8_t>(value);
    // The output faders are numbered one above the aux index: aux 0 moves fader 1.
    if (host_.OutputShown(t->slot))
        host_.OutputFader(aux + 1, value);
}

void ReceivedParameters::RC_LevelMonitor(int fader, int value)
{
    const auto t = Selected();
    // There are two faders but no upper bound: 0 is the left one and every positive index is taken
    // as the right one.
    if (!t || fader < 0)
        return;
    t->At(fader == 0 ? t->map.monFaderL : t->map.monFaderR) = static_cast<uint8_t>(value);
    host_.MonitorFader(t->family, fader == 0 ? 0 : 1, value);
}

void ReceivedParameters::RC_LevelDca(int dca, int value)
{
    const auto t = Selected();
    if (!t || !InRange(dca, kDcaCount))
        return;
    t->At(t->map.dcaFader + dca) = static_cast<uint8_t>(value);
    host_.DcaFader(dca, value);
}

// Unlike RC_LevelInGainSens, this leaves the editor's gain control alone and repaints the overview
// cell.
void ReceivedParameters::UpdateGainSensInfo(int ch, int code)
{
    const auto t = Selected();
    if (!t || !InRange(ch, t->map.channels))
        return;
    t->At(t->map.inGainSens + ch) = static_cast<uint8_t>(code);
    GainCell(*t, ch);
}

// Takes the code from the record instead of a parameter, so callers must store a new code first.
// The law also gets the record and channel, because the text does not come from the code alone.
void ReceivedParameters::GainCell(const Target& t, int ch)
{
    if (ch < t.map.strips)
        host_.OverviewGainCell(t.family, ch, InputGainLaw(t.map, t.record, ch, t.At(t.map.inGainSens + ch)).text + " dB");
}

} // namespace qz::sync
