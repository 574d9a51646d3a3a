// Codes 11 to 13 (graphic EQ of the buses), 35 (EQ Morph switch) and 36 (high- and low-pass
// filters of the buses and effects).

#include "sync/ReceivedParameters.h"

#include "link/ScopedFlag.h"
#include "state/DeviceImage.h"
#include "sync/SyncTexts.h"

namespace qz::sync {

namespace {

// Bounds the per-band loops and the band index that arrives in a frame, so valid bands are 0 to
// 30.
constexpr int kGeqBands = 31;
// The midpoint of kGeqTopCode: a flat band gives slider position 48 - 24 = 24, the middle of the
// travel.
constexpr uint8_t kGeqFlat = 24;
// Slider positions run opposite to band codes. GeqBandShown passes 48 - code, so code 48 lands on
// position 0 and code 0 on position 48.
constexpr int kGeqTopCode = 48;

} // namespace

// payload[4] picks the kind of bus, 0 for main and 1 for an aux, and other kinds are dropped
// without a write. The switch value is in payload[6] for both; payload[5] matters for an aux
// alone.
void ReceivedParameters::RC_GeqBypass(Payload payload)
{
    if (payload[4] == 0)
        RC_GeqBypassMain(payload[6]);
    else if (payload[4] == 1)
        RC_GeqBypassAux(payload[5], payload[6]);
}

void ReceivedParameters::RC_GeqBypassMain(int value)
{
    const auto t = Selected();
    if (!t)
        return;
    // The main bypass is a whole byte rather than one bit of a mask: any nonzero value is stored
    // as 3, zero as 0.
    t->At(t->map.mainGeqByp) = value != 0 ? 3 : 0;
    // The byte is already stored here, so a change that arrives while the master page is hidden
    // still reaches the record and just the repaint is skipped.
    if (!host_.MasterShown(t->slot))
        return;
    host_.OutputGeqBypfromExternal(OutputPage::Master);
    if (host_.EditOutWindowOpen())
        host_.EqEditorGeqBypfromExternal(EqEditor::Main);
}

void ReceivedParameters::RC_GeqBypassAux(int aux, int value)
{
    const auto t = Selected();
    if (!t || !InRange(aux, t->map.aux))
        return;
    // The aux switches share one mask with a bit per aux. The bit is set for value 1 and cleared
    // for any other value.
    UpdateMaskBit(*t, t->map.ByteMask(t->map.auxGeqBypMask), aux, value);
    // The page has to be open and on this very aux; repainting for another aux would disturb what
    // the user is looking at.
    if (!host_.AuxShown(t->slot) || host_.SelectedAux(t->slot) != aux)
        return;
    host_.OutputGeqBypfromExternal(OutputPage::Aux);
    if (host_.EditAuxGraphWindowOpen())
        host_.EqEditorGeqBypfromExternal(EqEditor::Aux);
}

void ReceivedParameters::RC_GeqFlat(Payload payload)
{
    if (payload[4] == 0)
        RC_GeqFlatMain();
    else if (payload[4] == 1)
        RC_GeqFlatAux(payload[5]);
}

// The host calls here carry no band codes, so the callers put the flat codes into the record
// before they come here.
void ReceivedParameters::GeqFlatShown(OutputPage page, EqEditor editor, bool editorOpen)
{
    if (editorOpen) {
        host_.GEqFlatfromExternal(editor);
        return;
    }
    // With the editor closed the bus graph still shows the graphic EQ: every band's curve is
    // recomputed before the graph is redrawn.
    for (int band = 0; band < kGeqBands; ++band)
        host_.CalcFDT_filtro_Geq_External(page, band);
    host_.OutputGraficaFiltro(page, 0);
}

void ReceivedParameters::RC_GeqFlatMain()
{
    const auto t = Selected();
    if (!t)
        return;
    // Flattening touches the band codes alone; the bypass byte keeps its value.
    for (int band = 0; band < kGeqBands; ++band)
        t->At(t->map.mainGeq + band) = kGeqFlat;
    if (host_.MasterShown(t->slot))
        GeqFlatShown(OutputPage::Master, EqEditor::Main, host_.EditOutWindowOpen());
}

void ReceivedParameters::RC_GeqFlatAux(int aux)
{
    const auto t = Selected();
    if (!t || !InRange(aux, t->map.aux))
        return;
    for (int band = 0; band < kGeqBands; ++band)
        t->At(SyncRecordMap::Grid(t->map.auxGeq, t->map.aux, aux, band)) = kGeqFlat;
    if (host_.AuxShown(t->slot) && host_.SelectedAux(t->slot) == aux)
        GeqFlatShown(OutputPage::Aux, EqEditor::Aux, host_.EditAuxGraphWindowOpen());
}

void ReceivedParameters::RC_GeqBand(Payload payload)
{
    if (payload[4] == 0)
        RC_GeqBandMain(payload);
    else if (payload[4] == 1)
        RC_GeqBandAux(payload);
}

// With the editor closed, one band's curve is recomputed and the bus graph redrawn. With it open,
// the slider, the filter and the editor's graph follow instead. The caller has stored the code by
// then.
void ReceivedParameters::GeqBandShown(OutputPage page, EqEditor editor, bool editorOpen, int band, int code)
{
    if (!editorOpen) {
        host_.CalcFDT_filtro_Geq_External(page, band);
        host_.OutputGraficaFiltro(page, 0);
        return;
    }
    // Band code 30 puts the slider at 48 - 30 = 18.
    host_.GeqSlider(editor, band, kGeqTopCode - code);
    // Cleared before the filter is loaded, in keeping with the rule that a received change sends
    // nothing. Nothing in this function sets it back.
    host_.EqSendEnabled() = 0;
    host_.LoadParametricFilter(editor, band);
    host_.Grafica_filtro_Geq(editor, band);
}

void ReceivedParameters::RC_GeqBandMain(Payload payload)
{
    const auto t = Selected();
    // The length test stands before the band test, so payload[6] and payload[7] are not read from
    // a frame shorter than eight bytes.
    if (!t || payload.size() < 8 || !InRange(payload[6], kGeqBands))
        return;
    t->At(t->map.mainGeq + payload[6]) = payload[7];
    if (host_.MasterShown(t->slot))
        GeqBandShown(OutputPage::Master, EqEditor::Main, host_.EditOutWindowOpen(), payload[6], payload[7]);
}

void ReceivedParameters::RC_GeqBandAux(Payload payload)
{
    const auto t = Selected();
    // An aux frame carries the aux in payload[5], the band in payload[6] and the code in
    // payload[7]. Both indexes are checked because together they form the record offset.
    if (!t || payload.size() < 8 || !InRange(payload[5], t->map.aux) || !InRange(payload[6], kGeqBands))
        return;
    const int aux = payload[5];
    t->At(SyncRecordMap::Grid(t->map.auxGeq, t->map.aux, aux, payload[6])) = payload[7];
    if (host_.AuxShown(t->slot) && host_.SelectedAux(t->slot) == aux)
        GeqBandShown(OutputPage::Aux, EqEditor::Aux, host_.EditAuxGraphWindowOpen(), payload[6], payload[7]);
}

void ReceivedParameters::RC_EqMorph(Payload payload)
{
    const auto t = Selected();
    const int ch = payload[5];
    if (!t || !InRange(ch, t->map.channels))
        return;
    // The switch value sits in payload[4] here, the place where the graphic EQ codes carry the
    // kind of bus.
    UpdateMaskBit(*t, t->map.ChannelMask(t->map.inEqMorphMask), ch, payload[4]);
    // The label call receives neither channel nor state, so the mask has to be written first.
    if (EditorShows(*t, ch))
        host_.LabelCheckEqMorphExternal(t->family);
}

// payload[4] selects the target: 1 the main bus, 2 an aux, 0 an effect. payload[5] is the aux or
// effect index, which main ignores, payload[6] picks the filter, and payload[7] to payload[9] hold
// the type and the two frequency bytes.
void ReceivedParameters::RC_HpLp(Payload payload)
{
    const auto t = Selected();
    if (!t)
        return;
    const int target = payload[4];
    const int index = payload[5];
    const bool highPass = payload[6] == 0;
    // Only 0 and 1 name a control; any other selector writes the low-pass and shows it.
    const int selector = highPass ? 0 : 1;
    const SyncRecordMap& map = t->map;
    if (target == 1) {
        const FilterFields f = highPass ? FilterFields{map.mainHPType, map.mainHPFreqHi, map.mainHPFreqLo}
                                        : FilterFields{map.mainLPType, map.mainLPFreqHi, map.mainLPFreqLo};
        WriteFilter(*t, f, payload);
        if (host_.MasterShown(t->slot))
            RedrawOutputFilter(*t, OutputPage::Master, EqEditor::Main, host_.EditOutWindowOpen(), f, selector);
    } else if (target == 2 && InRange(index, map.aux)) {
        // Each aux field is a run of one byte per aux, so the same index is added to all three
        // offsets.
        const FilterFields f = highPass
            ? FilterFields{map.auxHPType + index, map.auxHPFreqHi + index, map.auxHPFreqLo + index}
            : FilterFields{map.auxLPType + index, map.auxLPFreqHi + index, map.auxLPFreqLo + index};
        WriteFilter(*t, f, payload);
        if (host_.AuxShown(t->slot) && host_.SelectedAux(t->slot) == index)
            RedrawOutputFilter(*t, OutputPage::Aux, EqEditor::Aux, host_.EditAuxGraphWindowOpen(), f, selector);
    } else if (target == 0) {
        // Family 1 numbers the first members 0 to 3 and the second members 4 to 7, so index 6 is
        // pair 2, member 1. In family 0 the index is the pair itself.
        const int pair = t->family == 1 ? index % 4 : index;
        const int member = t->family == 1 ? index / 4 : 0;
        // Three pairs of two members have filters. In family 1, index 3 or 7 gives pair 3 and
        // index 8 gives member 2, and all of these stop here. EfxFilter relies on this test, as it
        // indexes its table unchecked.
        if (pair > 2 || member > 1)
            return;
        WriteFilter(*t, EfxFilter(*t, pair, member, highPass), payload);
        if (host_.EditEfxShown(t->slot))
            RedrawEfxFilters(*t, pair, selector, payload);
    }
}

// Reads up to payload[9], so the frame must hold at least ten bytes. The fields are resolved
// record offsets, which lets main, aux and effect filters share this write.
void ReceivedParameters::WriteFilter(const Target& t, const FilterFields& f, Payload payload)
{
    t.At(f.type) = payload[7];
    t.At(f.freqHi) = payload[8];
    t.At(f.freqLo) = payload[9];
}

ReceivedParameters::FilterFields ReceivedParameters::EfxFilter(const Target& t, int pair, int member, bool highPass)
{
    const SyncRecordMap& m = t.map;
    // Pointers to members keep the table independent of the family: it names the fields, and the
    // map passed in supplies the offsets. The indexes are pair, then high- or low-pass, then type,
    // high byte and low byte.
    static constexpr int SyncRecordMap::*kFields[3][2][3] = {
        {{&SyncRecordMap::efx1HPType, &SyncRecordMap::efx1HPFreqHi, &SyncRecordMap::efx1HPFreqLo},
         {&SyncRecordMap::efx1LPType, &SyncRecordMap::efx1LPFreqHi, &SyncRecordMap::efx1LPFreqLo}},
        {{&SyncRecordMap::efx2HPType, &SyncRecordMap::efx2HPFreqHi, &SyncRecordMap::efx2HPFreqLo},
         {&SyncRecordMap::efx2LPType, &SyncRecordMap::efx2LPFreqHi, &SyncRecordMap::efx2LPFreqLo}},
        {{&SyncRecordMap::efx3HPType, &SyncRecordMap::efx3HPFreqHi, &SyncRecordMap::efx3HPFreqLo},
         {&SyncRecordMap::efx3LPType, &SyncRecordMap::efx3LPFreqHi, &SyncRecordMap::efx3LPFreqLo}},
    };
    // Pair 1 with highPass false picks the efx2LP row; Member then turns each base offset into
    // that of the wanted pair member.
    const auto& row = kFields[pair][highPass ? 0 : 1];
    return {m.Member(m.*row[0], member), m.Member(m.*row[1], member), m.Member(m.*row[2], member)};
}

void ReceivedParameters::RedrawOutputFilter(const Target& t, OutputPage page, EqEditor editor, bool editorOpen,
                                            const FilterFields& f, int selector)
{
    // Text and type are read back from the record, so WriteFilter must have run before this.
    const std::string frequency = FrequencyText(t.At(f.freqHi), t.At(f.freqLo));
    {
        // The inner block ends the flag's scope before the filter itself is loaded; the editor's
        // controls below are handled the same way.
        const ScopedFlag setting(host_.ControlsBeingSet());
        host_.OutputHpLpControls(page, selector, frequency, t.At(f.type));
    }
    host_.LoadHPLPExternal(page, selector);
    if (!editorOpen)
        return;
    {
        const ScopedFlag setting(host_.ControlsBeingSet());
        host_.EqEditorHpLpControls(editor, selector, frequency, t.At(f.type));
    }
    host_.EqEditorLoadHPLP(editor, selector);
    host_.EqEditorGrafBp(editor, selector);
}

void ReceivedParameters::RedrawEfxFilters(const Target& t, int pair, int selector, Payload payload)
{
    const ScopedFlag setting(host_.ControlsBeingSet());
    auto show = [&](int control, const FilterFields& f) {
        host_.EfxFilterControls(control, FrequencyText(t.At(f.freqHi), t.At(f.freqLo)), t.At(f.type));
    };
    // The shown member can differ from the one the frame changed, so the values painted from the
    // record belong to the member on screen.
    const int member = ShownMember(t, pair);
    // Controls 0 and 5 are FX1's high- and low-pass, 1 and 2 FX2's, 3 and 4 FX3's.
    const int highControl = pair == 0 ? 0 : 2 * pair - 1;
    const int lowControl = pair == 0 ? 5 : 2 * pair;
    // These controls take the frame's own values, the same bytes that WriteFilter has just stored,
    // and just the changed filter is repainted.
    if (t.family == 0 && pair > 0) {
        host_.EfxFilterControls(selector == 0 ? highControl : lowControl, FrequencyText(payload[8], payload[9]),
                                payload[7]);
    } else if (t.family == 1 && pair == 0) {
        show(selector == 0 ? highControl : lowControl, EfxFilter(t, pair, member, selector == 0));
    } else {
        // Reached for FX1 in family 0 and for FX2 and FX3 in family 1: both filters are repainted
        // from the record, whichever one changed.
        show(highControl, EfxFilter(t, pair, member, true));
        show(lowControl, EfxFilter(t, pair, member, false));
    }
}

} // namespace qz::sync
