// Codes 8, 9 and 10: parametric EQ switches, flats and bands of channels, buses and effects.

#include "sync/ReceivedParameters.h"

#include "link/ScopedFlag.h"
#include "state/DeviceImage.h"
#include "sync/SyncTexts.h"

#include <string>

namespace qz::sync {

namespace {

// Band counts bound both the flat loops and the band number of received frames.
constexpr int kInputBands = 4;
constexpr int kMainBands = 8;
constexpr int kAuxBands = 3;
// Gain code for 0 dB in the low seven bits; the morph code treats codes up to this one as a cut or
// flat.
constexpr int kZeroDbGain = 24;
// Shares the byte with the gain code, so a gain must be masked with 0x7F before it is shown or
// compared.
constexpr uint8_t kBandBypassBit = 0x80;
// Bytes [5]..[11] of a band frame: index, band, type, gain, frequency high and low, Q.
constexpr std::size_t kBandFrame = 12;

// Sets the gain to 0 dB but keeps the band's bypass bit. 0x92 becomes 0x98, still bypassed, and
// 0x12 becomes 0x18.
uint8_t FlatGain(uint8_t old)
{
    return static_cast<uint8_t>(kZeroDbGain + (old & kBandBypassBit));
}

// Gain, frequency high and low and Q of a band, as record offsets.
struct BandFields {
    int gain, freqHi, freqLo, q;
};

} // namespace

// Tells which of the channel's two gain sets the editor displays. The flat and band handlers store
// their set regardless and use this only to decide whether a repaint concerns what is on screen.
bool ReceivedParameters::MorphOn(const Target& t, int ch) const
{
    return MaskBit(ReadMask(t.record, t.map.ChannelMask(t.map.inEqMorphMask)), ch);
}

// Here the index precedes the value, unlike in the polarity frame. Target 3 addresses an effect in
// this frame, while in the flat and band frames 3 means the morph set of an input.
void ReceivedParameters::RC_EqOnOff(Payload payload)
{
    const int index = payload[5];
    const int value = payload[6];
    switch (payload[4]) {
    case 0: RC_EqOnOffIn(index, value); break;
    case 1: RC_EqOnOffMain(value); break;
    case 2: RC_EqOnOffAux(index, value); break;
    case 3: RC_EqOnOffEfx(index, value); break;
    default: break;
    }
}

// The bit stored is a bypass, so the overview cell is shown as on for any value except 1.
void ReceivedParameters::RC_EqOnOffIn(int ch, int value)
{
    const auto t = Selected();
    if (!t || !InRange(ch, t->map.channels))
        return;
    UpdateMaskBit(*t, t->map.ChannelMask(t->map.inEqBypMask), ch, value);
    if (EditorShows(*t, ch)) {
        // EqSendEnabled is set to 0 before the filter is loaded and drawn. The other EQ handlers
        // keep this order, so a new repaint should do the same.
        host_.EqSendEnabled() = 0;
        host_.EditorLoadEqFilter(t->family, ch, 0);
        host_.Grafica_filtro_Inp(t->family, 0);
    }
    OverviewOnOff(*t, OverviewCell::Peq, ch, value != 1);
}

// Any nonzero value is stored as 3, as for the main polarity. The graphic window is updated only
// while the master page shows this slot, because the function returns before it otherwise.
void ReceivedParameters::RC_EqOnOffMain(int value)
{
    const auto t = Selected();
    if (!t)
        return;
    t->At(t->map.mainEqByp) = value != 0 ? 3 : 0;
    if (!host_.MasterShown(t->slot))
        return;
    host_.EqSendEnabled() = 0;
    host_.OutputLoadEqFilter(OutputPage::Master, 0, 0);
    host_.OutputGraficaFiltro(OutputPage::Master, 0);
    if (host_.EditOutWindowOpen()) {
        host_.EqSendEnabled() = 0;
        host_.EqEditorLoadEqFilter(EqEditor::Main, 0, 0);
        host_.EqEditorGraficaFiltro(EqEditor::Main, 0);
    }
}

// The bypass bit is stored for any valid aux, but the page and the graphic window are redrawn only
// when this aux is the selected one; both display that aux and would otherwise show another bus's
// curve.
void ReceivedParameters::RC_EqOnOffAux(int aux, int value)
{
    const auto t = Selected();
    if (!t || !InRange(aux, t->map.aux))
        return;
    UpdateMaskBit(*t, t->map.ByteMask(t->map.auxEqBypMask), aux, value);
    if (!host_.AuxShown(t->slot) || host_.SelectedAux(t->slot) != aux)
        return;
    host_.EqSendEnabled() = 0;
    host_.OutputLoadEqFilter(OutputPage::Aux, aux, 0);
    host_.OutputGraficaFiltro(OutputPage::Aux, 0);
    if (host_.EditAuxGraphWindowOpen()) {
        host_.EqSendEnabled() = 0;
        host_.EqEditorLoadEqFilter(EqEditor::Aux, aux, 0);
        host_.EqEditorGraficaFiltro(EqEditor::Aux, 0);
    }
}

// Effects are numbered 0 to 7 in both families, and the bit is stored before it is known whether a
// panel can show it.
void ReceivedParameters::RC_EqOnOffEfx(int fx, int value)
{
    const auto t = Selected();
    if (!t || !InRange(fx, 8))
        return;
    UpdateMaskBit(*t, t->map.ByteMask(t->map.efxEqBypMask), fx, value);
    // Every effect with an EQ is repainted while its pair's panel shows it (FX4 and FX8 have none).
    const int pair = fx % 4;
    // The upper four numbers are the second members of the pairs: effect 5 is pair 1, member 1.
    // Family 0 has no second members, so for it only effects 0 to 2 can be repainted.
    const int member = fx / 4;
    if (!host_.EditEfxShown(t->slot) || pair > 2 || member >= (t->family == 1 ? 2 : 1) ||
        ShownMember(*t, pair) != member)
        return;
    host_.EqSendEnabled() = 0;
    // Filter indexes 0 to 3 belong to the four reverb bands, so the single-band effects follow
    // them: pair 1 gives 4 and pair 2 gives 5. RC_EqBandEfx uses the same numbering.
    host_.LoadEfxEqFilter(pair == 0 ? 0 : pair + 3);
}

void ReceivedParameters::RC_EqFlat(Payload payload)
{
    const int index = payload[5];
    switch (payload[4]) {
    case 0: RC_EqFlatIn(index); break;
    case 1: RC_EqFlatMain(); break;
    case 2: RC_EqFlatAux(index); break;
    case 3: RC_EqFlatInMorph(index); break;
    default: break;
    }
}

// Changes only the gains of the normal set; type, frequency, Q and the morph gains stay as they
// are. The editor is repainted only when it shows this channel with morph off, since otherwise the
// normal gains are not on display.
void ReceivedParameters::RC_EqFlatIn(int ch)
{
    const auto t = Selected();
    if (!t || !InRange(ch, t->map.channels))
        return;
    for (int band = 0; band < kInputBands; ++band) {
        uint8_t& gain = t->At(SyncRecordMap::Grid(t->map.inEqGain, t->map.channels, ch, band));
        gain = FlatGain(gain);
    }
    if (EditorShows(*t, ch) && !MorphOn(*t, ch))
        host_.EditorEqFlatfromExternal(t->family);
}

// Mirror of RC_EqFlatIn for the morph gains, with the opposite repaint condition: the channel must
// have morph on. At most one of the two handlers repaints for a given state of the channel.
void ReceivedParameters::RC_EqFlatInMorph(int ch)
{
    const auto t = Selected();
    if (!t || !InRange(ch, t->map.channels))
        return;
    for (int band = 0; band < kInputBands; ++band) {
        uint8_t& gain = t->At(SyncRecordMap::Grid(t->map.inEqMorphGain, t->map.channels, ch, band));
        gain = FlatGain(gain);
    }
    if (EditorShows(*t, ch) && MorphOn(*t, ch))
        host_.EditorEqFlatfromExternal(t->family);
}

// Flattens the eight gains in the record even when the master page is closed. The graphic window
// comes after that check, so it is refreshed only together with the page.
void ReceivedParameters::RC_EqFlatMain()
{
    const auto t = Selected();
    if (!t)
        return;
    for (int band = 0; band < kMainBands; ++band)
        t->At(t->map.mainEqGain + band) = FlatGain(t->At(t->map.mainEqGain + band));
    if (!host_.MasterShown(t->slot))
        return;
    host_.OutputEqFlatfromExternal(OutputPage::Master);
    if (host_.EditOutWindowOpen())
        host_.EqEditorEqFlatfromExternal(EqEditor::Main);
}

void ReceivedParameters::RC_EqFlatAux(int aux)
{
    const auto t = Selected();
    if (!t || !InRange(aux, t->map.aux))
        return;
    // The grid is addressed with the aux count, not the channel count used for inputs; mixing them
    // would reach another bus's bands.
    for (int band = 0; band < kAuxBands; ++band) {
        uint8_t& gain = t->At(SyncRecordMap::Grid(t->map.auxEqGain, t->map.aux, aux, band));
        gain = FlatGain(gain);
    }
    if (!host_.AuxShown(t->slot) || host_.SelectedAux(t->slot) != aux)
        return;
    host_.OutputEqFlatfromExternal(OutputPage::Aux);
    if (host_.EditAuxGraphWindowOpen())
        host_.EqEditorEqFlatfromExternal(EqEditor::Aux);
}

void ReceivedParameters::RC_EqBand(Payload payload)
{
    switch (payload[4]) {
    case 0: RC_EqBandIn(payload); break;
    case 1: RC_EqBandMain(payload); break;
    case 2: RC_EqBandAux(payload); break;
    case 3: RC_EqBandInMorph(payload); break;
    case 4: RC_EqBandEfx(payload); break;
    default: break;
    }
}

// Length, channel and band are checked together before the first store, so a band is replaced
// completely or not at all. The gain is stored with its bypass bit, while the controls receive the
// code alone: 0x98 is stored and 24 is shown.
void ReceivedParameters::RC_EqBandIn(Payload payload)
{
    const auto t = Selected();
    if (!t || payload.size() < kBandFrame || !InRange(payload[5], t->map.channels) ||
        !InRange(payload[6], kInputBands))
        return;
    const int ch = payload[5];
    const int band = payload[6];
    auto field = [&](int offset) -> uint8_t& { return t->At(SyncRecordMap::Grid(offset, t->map.channels, ch, band)); };
    field(t->map.inEqType) = payload[7];
    field(t->map.inEqGain) = payload[8];
    field(t->map.inEqFreqHi) = payload[9];
    field(t->map.inEqFreqLo) = payload[10];
    field(t->map.inEqQ) = payload[11];
    // With morph on, the editor displays the other gain set, so the new band is stored but not
    // painted.
    if (EditorShows(*t, ch) && !MorphOn(*t, ch)) {
        InputBandControls(*t, ch, band, payload[8] & 0x7F);
        host_.EditorLoadEqFilter(t->family, ch, band);
        host_.Grafica_filtro_Inp(t->family, band);
    }
}

// Band redraw of the channel editor: the band's type, Q and frequency from the normal set,
// the gain code given.
void ReceivedParameters::InputBandControls(const Target& t, int ch, int band, int gainCode)
{
    auto field = [&](int offset) { return t.At(SyncRecordMap::Grid(offset, t.map.channels, ch, band)); };
    {
        const ScopedFlag setting(host_.ControlsBeingSet());
        host_.EditorEqBandControls(t.family, band, field(t.map.inEqType), gainCode, field(t.map.inEqQ),
                                   FrequencyText(field(t.map.inEqFreqHi), field(t.map.inEqFreqLo)));
    }
    // Cleared here, after the controls are set, because the callers go straight on to load the
    // filter and draw the curve.
    host_.EqSendEnabled() = 0;
}

// The frame has the full band layout, but only its gain is stored: the morph set has no type,
// frequency or Q of its own here, and the redraw borrows them from the normal set. What is
// repainted depends on the band, because bands 1 and 2 share one control.
void ReceivedParameters::RC_EqBandInMorph(Payload payload)
{
    const auto t = Selected();
    if (!t || payload.size() < kBandFrame || !InRange(payload[5], t->map.channels) ||
        !InRange(payload[6], kInputBands))
        return;
    const int ch = payload[5];
    const int band = payload[6];
    auto morphGain = [&](int b) -> uint8_t& {
        return t->At(SyncRecordMap::Grid(t->map.inEqMorphGain, t->map.channels, ch, b));
    };
    morphGain(band) = payload[8];
    if (!EditorShows(*t, ch) || !MorphOn(*t, ch))
        return;
    // Read after the store, so whichever of the two bands was received takes part with its new
    // value. The bypass bits are removed for the comparisons with 0 dB below.
    const int g1 = morphGain(1) & 0x7F;
    const int g2 = morphGain(2) & 0x7F;
    // The outer bands have a control of their own and need no look at their neighbours.
    if (band == 0 || band == 3) {
        InputBandControls(*t, ch, band, morphGain(band) & 0x7F);
        host_.EditorLoadEqFilter(t->family, ch, band);
        host_.Grafica_filtro_Inp(t->family, band);
    } else if (band == 1 && g1 <= kZeroDbGain && g2 == kZeroDbGain) {
        InputBandControls(*t, ch, 1, g1);
        host_.EditorLoadEqFilter(t->family, ch, 1);
        host_.Grafica_filtro_Inp(t->family, 1);
        // Both middle curves are drawn again, although only band 1 has been loaded, because the
        // shared control stands for the two of them.
        host_.Grafica_filtro_Inp(t->family, 2);
    } else if (band == 2) {
        // The middle control shows band 2's boost, or band 1's cut once band 2 is back at 0 dB:
        // the editor's own EQ Morph display decides.
        host_.EqSendEnabled() = 0;
        host_.LabelCheckEqMorphExternal(t->family);
        host_.Grafica_filtro_Inp(t->family, 1);
        host_.Grafica_filtro_Inp(t->family, 2);
    }
}

// Byte [5] is not used, since there is a single main EQ; only the band is checked, against eight.
// Page and graphic window are painted from the frame's own bytes, which equal what was just
// stored.
void ReceivedParameters::RC_EqBandMain(Payload payload)
{
    const auto t = Selected();
    if (!t || payload.size() < kBandFrame || !InRange(payload[6], kMainBands))
        return;
    const int band = payload[6];
    t->At(t->map.mainEqType + band) = payload[7];
    t->At(t->map.mainEqGain + band) = payload[8];
    t->At(t->map.mainEqFreqHi + band) = payload[9];
    t->At(t->map.mainEqFreqLo + band) = payload[10];
    t->At(t->map.mainEqQ + band) = payload[11];
    if (!host_.MasterShown(t->slot))
        return;
    // Built once and used for both the page and the graphic window.
    const std::string frequency = FrequencyText(payload[9], payload[10]);
    {
        const ScopedFlag setting(host_.ControlsBeingSet());
        host_.OutputEqBandControls(OutputPage::Master, band, payload[7], payload[8] & 0x7F, payload[11], frequency);
    }
    host_.EqSendEnabled() = 0;
    host_.OutputLoadEqFilter(OutputPage::Master, 0, band);
    host_.OutputGraficaFiltro(OutputPage::Master, band);
    if (!host_.EditOutWindowOpen())
        return;
    {
        const ScopedFlag setting(host_.ControlsBeingSet());
        host_.EqEditorBandControls(EqEditor::Main, band, payload[7], payload[8] & 0x7F, payload[11], frequency);
    }
    // The second window repeats the full sequence: controls under the flag, EqSendEnabled to 0,
    // filter load, curve.
    host_.EqSendEnabled() = 0;
    host_.EqEditorLoadEqFilter(EqEditor::Main, 0, band);
    host_.EqEditorGraficaFiltro(EqEditor::Main, band);
}

// Stores the band for any aux in range, then stops unless that aux is on the page. The graphic
// window is reached only past that check, so it follows the page's selection.
void ReceivedParameters::RC_EqBandAux(Payload payload)
{
    const auto t = Selected();
    if (!t || payload.size() < kBandFrame || !InRange(payload[5], t->map.aux) || !InRange(payload[6], kAuxBands))
        return;
    const int aux = payload[5];
    const int band = payload[6];
    auto field = [&](int offset) -> uint8_t& { return t->At(SyncRecordMap::Grid(offset, t->map.aux, aux, band)); };
    field(t->map.auxEqType) = payload[7];
    field(t->map.auxEqGain) = payload[8];
    field(t->map.auxEqFreqHi) = payload[9];
    field(t->map.auxEqFreqLo) = payload[10];
    field(t->map.auxEqQ) = payload[11];
    if (!host_.AuxShown(t->slot) || host_.SelectedAux(t->slot) != aux)
        return;
    const std::string frequency = FrequencyText(payload[9], payload[10]);
    {
        const ScopedFlag setting(host_.ControlsBeingSet());
        host_.OutputEqBandControls(OutputPage::Aux, band, payload[7], payload[8] & 0x7F, payload[11], frequency);
    }
    host_.EqSendEnabled() = 0;
    host_.OutputLoadEqFilter(OutputPage::Aux, aux, band);
    host_.OutputGraficaFiltro(OutputPage::Aux, band);
    if (!host_.EditAuxGraphWindowOpen())
        return;
    {
        const ScopedFlag setting(host_.ControlsBeingSet());
        host_.EqEditorBandControls(EqEditor::Aux, band, payload[7], payload[8] & 0x7F, payload[11], frequency);
    }
    host_.EqSendEnabled() = 0;
    host_.EqEditorLoadEqFilter(EqEditor::Aux, aux, band);
    host_.EqEditorGraficaFiltro(EqEditor::Aux, band);
}

// Gives the member whose values the pair's panel displays. Family 0 has only member 0. In the
// other family a linked pair shows member 0 whatever the panel's selection; an unlinked one shows
// member 0 when its EfxMemberShown entry is set, else member 1.
int ReceivedParameters::ShownMember(const Target& t, int pair) const
{
    if (t.family == 0)
        return 0;
    // The shift binds tighter than the mask, so this tests bit number pair: a link mask of 4 means
    // that only pair 2 is linked.
    const bool linked = (t.At(t.map.efxLinkMask) >> pair & 1) != 0;
    return linked || host_.EfxMemberShown()[static_cast<std::size_t>(pair)] ? 0 : 1;
}

void ReceivedParameters::RC_EqBandEfx(Payload payload)
{
    const auto t = Selected();
    if (!t || payload.size() < kBandFrame)
        return;
    const int number = payload[5];
    // In family 1 the number combines pair and member: 6 is pair 2, member 1. In family 0 it is
    // the pair itself, so 6 is refused by the check below. Numbers 3 and 7 have no EQ and are
    // dropped in family 1 as well.
    const int pair = t->family == 1 ? number % 4 : number;
    const int member = t->family == 1 ? number / 4 : 0;
    if (pair > 2 || member > 1)
        return;
    // Only the reverb has several bands. For the other two effects the band byte is ignored and 0
    // used, so its content cannot cause the frame to be refused.
    const int band = pair == 0 ? payload[6] : 0;
    if (!InRange(band, kInputBands))
        return;
    // Resolves a member and band of this pair to record offsets, used once for the store and again
    // for the repaint, where the member may differ. The type byte [7] has no place in BandFields
    // and is not stored.
    const auto fields = [&](int m, int b) {
        const SyncRecordMap& map = t->map;
        if (pair == 0)
            return BandFields{map.ReverbBand(map.efx1EqGain, m, b), map.ReverbBand(map.efx1EqFreqHi, m, b),
                              map.ReverbBand(map.efx1EqFreqLo, m, b), map.ReverbBand(map.efx1EqQ, m, b)};
        if (pair == 1)
            return BandFields{map.Member(map.efx2EqGain, m), map.Member(map.efx2EqFreqHi, m),
                              map.Member(map.efx2EqFreqLo, m), map.Member(map.efx2EqQ, m)};
        return BandFields{map.Member(map.efx3EqGain, m), map.Member(map.efx3EqFreqHi, m),
                          map.Member(map.efx3EqFreqLo, m), map.Member(map.efx3EqQ, m)};
    };
    const BandFields written = fields(member, band);
    t->At(written.gain) = payload[8];
    t->At(written.freqHi) = payload[9];
    t->At(written.freqLo) = payload[10];
    t->At(written.q) = payload[11];
    if (!host_.EditEfxShown(t->slot))
        return;
    // The pair's panel shows one member; for the reverb every band is redrawn in the family
    // with pairs, the received band only in the other.
    const int shown = ShownMember(*t, pair);
    const int firstBand = pair == 0 && t->family == 1 ? 0 : band;
    const int lastBand = pair == 0 && t->family == 1 ? kInputBands - 1 : band;
    // The values come from the record and not from the frame, because the member on display can
    // differ from the one written: a frame for member 1 of a linked pair is stored there while the
    // panel is redrawn with member 0's settings.
    for (int b = firstBand; b <= lastBand; ++b) {
        const BandFields f = fields(shown, b);
        const int index = pair == 0 ? b : pair + 3;
        {
            const ScopedFlag setting(host_.ControlsBeingSet());
            host_.EfxEqBandControls(index, t->At(f.gain) & 0x7F, t->At(f.q), FrequencyText(t->At(f.freqHi), t->At(f.freqLo)));
        }
        host_.EqSendEnabled() = 0;
        host_.LoadEfxEqFilter(index);
    }
}

} // namespace qz::sync
