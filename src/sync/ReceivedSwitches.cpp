// Code 2 (mutes, solos, DCA and mute-preset membership) and code 3 (listen pick-offs).

#include "sync/ReceivedParameters.h"

#include "state/DeviceImage.h"
#include "sync/SyncTexts.h"

namespace qz::sync {

// Payload[4] selects the switch, and the value comes before the index. The second index matters
// only to codes 14 (aux) and 37 (DCA): bytes 4 to 7 of 37, 1, 12, 3 assign channel 12 to DCA 3.
// Codes not listed are ignored.
void ReceivedParameters::RC_Switches(Payload payload)
{
    const int value = payload[5];
    const int index = payload[6];
    const int second = payload[7];
    switch (payload[4]) {
    case 0: RC_SwitchInMute(index, value); break;
    case 8: RC_SwitchInSolo(index, value); break;
    case 12: RC_SwitchEfxMasterMute(index, value); break;
    case 13: RC_SwitchEfxReturnMute(index, value); break;
    case 14: RC_SwitchEfxReturnAuxMute(index, value, second); break;
    case 18: RC_SwitchEfxSolo(index, value); break;
    case 19: RC_SwitchMainMasterMute(index, value); break;
    case 20: RC_SwitchMainOutMute(0, value); break;
    case 23: RC_SwitchAuxMasterMute(index, value); break;
    case 24: RC_SwitchAuxOutputMute(index, value); break;
    case 33: RC_SwitchMonitorMute(value); break;
    case 35: RC_SwitchDcaMute(index, value); break;
    case 37: RC_SwitchDcaAssign(index, value, second); break;
    case 38: RC_SwitchDcaSolo(index, value); break;
    case 39: RC_SwitchInMutePst(index, value); break;
    default: break;
    }
}

// Sets the pattern for the handlers below: check the index, change the record, then redraw only if
// the change is on view. The record must follow even when nothing is drawn, because later views
// are filled from the state and not from this message. UpdateMaskBit hands back the mask that the
// strip call needs.
void ReceivedParameters::RC_SwitchInMute(int ch, int value)
{
    const auto t = Selected();
    if (!t || !InRange(ch, t->map.channels))
        return;
    const uint32_t mask = UpdateMaskBit(*t, t->map.ChannelMask(t->map.inMuteMask), ch, value);
    if (host_.SelectedBus(t->slot) == 0 && ch < t->map.strips)
        host_.StripLoadInMuteVal(t->family, mask, ch);
}

void ReceivedParameters::RC_SwitchInSolo(int ch, int value)
{
    const auto t = Selected();
    if (!t || !InRange(ch, t->map.channels))
        return;
    const uint32_t mask = UpdateMaskBit(*t, t->map.ChannelMask(t->map.inSoloMask), ch, value);
    // Unlike the mute, solo does not depend on the selected bus, so the strip is redrawn in
    // whatever view is open. Channels from map.strips upwards have no strip and change only the
    // record.
    if (ch < t->map.strips)
        host_.StripLoadInSolo(t->family, mask, ch);
}

void ReceivedParameters::RC_SwitchEfxMasterMute(int fx, int value)
{
    const auto t = Selected();
    if (!t || !InRange(fx, t->map.fx))
        return;
    const uint32_t mask = UpdateMaskBit(*t, t->map.ByteMask(t->map.efxMasterMuteMask), fx, value);
    // Bus views are numbered 0 for main, aux + 1 for the auxes, then the effects from 5 in family
    // 0 or from 7 otherwise. Effect 2 of family 1 is therefore view 9.
    if (host_.SelectedBus(t->slot) == fx + (t->family == 0 ? 5 : 7))
        host_.MasterStripLoadInMuteVal(t->family, mask, fx);
}

void ReceivedParameters::RC_SwitchEfxReturnMute(int fx, int value)
{
    const auto t = Selected();
    if (!t || !InRange(fx, t->map.fx))
        return;
    const uint32_t mask = UpdateMaskBit(*t, t->map.ByteMask(t->map.efxRtnMuteMask), fx, value);
    if (host_.SelectedBus(t->slot) == 0)
        host_.ReturnLoadInMuteVal(t->family, mask, fx);
}

void ReceivedParameters::RC_SwitchEfxReturnAuxMute(int fx, int value, int aux)
{
    const auto t = Selected();
    if (!t || !InRange(fx, t->map.fx) || !InRange(aux, t->map.aux))
        return;
    // There is one mask byte per aux, with a bit for each effect: the aux moves the address and
    // the effect picks the bit. For aux 2 and effect 1, the byte is efxRtnAuxMuteMask + 2 and the
    // bit number 1.
    const uint32_t mask = UpdateMaskBit(*t, t->map.ByteMask(t->map.efxRtnAuxMuteMask + aux), fx, value);
    if (host_.SelectedBus(t->slot) == aux + 1)
        host_.ReturnLoadInMuteVal(t->family, mask, fx);
}

void ReceivedParameters::RC_SwitchEfxSolo(int fx, int value)
{
    const auto t = Selected();
    if (!t || !InRange(fx, t->map.fx))
        return;
    const uint32_t mask = UpdateMaskBit(*t, t->map.ByteMask(t->map.efxSoloMask), fx, value);
    // An effect's solo can appear in two places: on its return in the main and aux views, or on
    // the master strip in its own view. In family 0, effect 1 is drawn as a return in views 0 to 4
    // and as a master in view 6. No view satisfies both tests, since fx is not negative.
    const int view = host_.SelectedBus(t->slot);
    const int firstEfxView = t->family == 0 ? 5 : 7;
    if (view < firstEfxView)
        host_.ReturnLoadInSolo(t->family, mask, fx);
    if (view == fx + firstEfxView)
        host_.MasterStripLoadInSolo(t->family, mask, fx);
}

void ReceivedParameters::RC_SwitchMainMasterMute(int /*index*/, int value)
{
    const auto t = Selected();
    if (!t)
        return;
    // The main master has no siblings to share a mask with, so the value is stored as a whole byte
    // and the index is unused.
    t->At(t->map.mainMasterMute) = static_cast<uint8_t>(value);
    if (host_.SelectedBus(t->slot) == 0)
        host_.MasterStripLoadInMuteVal(t->family, static_cast<uint8_t>(value), 0);
}

void ReceivedParameters::RC_SwitchMainOutMute(int /*index*/, int value)
{
    const auto t = Selected();
    if (!t)
        return;
    t->At(t->map.mainOutMute) = static_cast<uint8_t>(value);
    // No bus test here: the main output mute is passed on whichever view is selected.
    host_.MainOutLoadInMuteVal(static_cast<uint8_t>(value), 0);
}

void ReceivedParameters::RC_SwitchAuxMasterMute(int aux, int value)
{
    const auto t = Selected();
    if (!t || !InRange(aux, t->map.aux))
        return;
    const uint32_t mask = UpdateMaskBit(*t, t->map.ByteMask(t->map.auxMasterMuteMask), aux, value);
    if (host_.SelectedBus(t->slot) == aux + 1)
        host_.MasterStripLoadInMuteVal(t->family, mask, aux);
}

void ReceivedParameters::RC_SwitchAuxOutputMute(int aux, int value)
{
    const auto t = Selected();
    if (!t || !InRange(aux, t->map.aux))
        return;
    const uint32_t mask = UpdateMaskBit(*t, t->map.ByteMask(t->map.auxOutMuteMask), aux, value);
    // Output mutes depend on whether the outputs are shown for this slot, not on the selected bus
    // as the aux master mutes do.
    if (host_.OutputShown(t->slot))
        host_.OutputLoadInMuteVal(mask, aux, aux + 1);
}

void ReceivedParameters::RC_SwitchMonitorMute(int value)
{
    const auto t = Selected();
    if (!t)
        return;
    t->At(t->map.monMute) = static_cast<uint8_t>(value);
    host_.PrintMonMute(t->family);
}

void ReceivedParameters::RC_SwitchDcaMute(int dca, int value)
{
    const auto t = Selected();
    if (!t || !InRange(dca, kDcaCount))
        return;
    // The argument does the work: UpdateMaskBit changes the record and its result is the new mask
    // for the display. Dropping the call would lose the stored state too.
    host_.DcaLoadInMuteVal(UpdateMaskBit(*t, t->map.ByteMask(t->map.dcaMuteMask), dca, value), dca);
}

void ReceivedParameters::RC_SwitchDcaAssign(int ch, int value, int dca)
{
    const auto t = Selected();
    if (!t || !InRange(ch, t->map.channels) || !InRange(dca, kDcaCount))
        return;
    // Assignment turns the mute layout round: each DCA has its own mask with a bit per channel, so
    // dca picks the mask and ch the bit. The strip calls below take the single value, not the
    // mask.
    UpdateMaskBit(*t, t->map.DcaMask(dca), ch, value);
    if (ch < t->map.strips) {
        host_.StripLoadImgDCAAFL(t->family, value, ch, dca);
        host_.StripEnableDisbaleDCADest(t->family, dca, ch, value);
    }
}

void ReceivedParameters::RC_SwitchDcaSolo(int dca, int value)
{
    const auto t = Selected();
    if (!t || !InRange(dca, kDcaCount))
        return;
    host_.DcaLoadInSolo(UpdateMaskBit(*t, t->map.ByteMask(t->map.dcaSoloMask), dca, value), dca);
}

void ReceivedParameters::RC_SwitchInMutePst(int ch, int value)
{
    const auto t = Selected();
    if (!t || !InRange(ch, t->map.channels))
        return;
    const uint32_t mask = UpdateMaskBit(*t, t->map.ChannelMask(t->map.inMutePstMask), ch, value);
    // The editor is touched only if it shows this channel, while the overview cell below is
    // updated for any channel that passed the range test.
    if (EditorShows(*t, ch))
        host_.LoadInpMutePst(t->family, mask, ch);
    OverviewOnOff(*t, OverviewCell::MutePreset, ch, value != 0);
}

// Same byte layout as RC_Switches, but with its own numbering in payload[4]. The second index is
// the effect or the aux, and is not used for the solo pick-off.
void ReceivedParameters::RC_Listen(Payload payload)
{
    const int value = payload[5];
    const int ch = payload[6];
    const int second = payload[7];
    switch (payload[4]) {
    case 1: RC_ListenEfxPafl(ch, value, second); break;
    case 2: RC_ListenAuxPafl(ch, value, second); break;
    case 3: RC_ListenInSoloPafl(ch, value); break;
    default: break;
    }
}

void ReceivedParameters::RC_ListenEfxPafl(int ch, int value, int fx)
{
    const auto t = Selected();
    // ch is checked against efxSendSlots, not channels, because it counts positions within one
    // effect's send mask. The mask therefore takes ch as it came, and only the strip number is
    // shifted.
    if (!t || !InRange(ch, t->map.efxSendSlots) || !InRange(fx, t->map.fx))
        return;
    const uint32_t mask = UpdateMaskBit(*t, t->map.EfxSendPaflMask(fx), ch, value);
    // FX5..FX8 show channels 16..31, so their pick-off of channel ch sits on strip ch + 16.
    const int strip = t->family == 1 && fx >= 4 ? ch + 16 : ch;
    // In family 1, fx 5 with ch 3 gives strip 19 and needs view 12. The strip is compared after
    // the shift, so a slot whose strip does not exist changes the record alone.
    if (host_.SelectedBus(t->slot) == fx + (t->family == 0 ? 5 : 7) && strip < t->map.strips)
        host_.StripLoadInAuxPaflVal(t->family, mask, strip);
}

void ReceivedParameters::RC_ListenAuxPafl(int ch, int value, int aux)
{
    const auto t = Selected();
    if (!t || !InRange(ch, t->map.channels) || !InRange(aux, t->map.aux))
        return;
    const uint32_t mask = UpdateMaskBit(*t, t->map.AuxSendPaflMask(aux), ch, value);
    // An aux pick-off is visible only in that aux's own view: aux 0 is view 1, as view 0 is main.
    if (host_.SelectedBus(t->slot) == aux + 1 && ch < t->map.strips)
        host_.StripLoadInAuxPaflVal(t->family, mask, ch);
}

void ReceivedParameters::RC_ListenInSoloPafl(int ch, int value)
{
    const auto t = Selected();
    if (!t || !InRange(ch, t->map.channels))
        return;
    const uint32_t mask = UpdateMaskBit(*t, t->map.ChannelMask(t->map.inSoloPaflMask), ch, value);
    if (host_.SelectedBus(t->slot) == 0 && ch < t->map.strips)
        host_.StripLoadInpSoloPafl(t->family, mask, ch);
}

} // namespace qz::sync
