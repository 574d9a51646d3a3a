/*
 * Defines what a memory refresh does on screen for each differing field, and builds one row table
 * per family from it. The engine walks a table and calls the action of a row with the place that
 * differs. Where the row copies first, the action reads the new values from R; where it does not,
 * the action takes them from T or from the hit and normally hands them to a leaf, which stores and
 * repaints them. EffectLink and Ducker write R themselves. Row order matters where one action
 * reads a field that another row brings up to date.
 */
#include "sync/RefreshRows.h"

#include "link/ScopedFlag.h"
#include "state/DeviceImage.h"
#include "state/NameTables.h"
#include "sync/ReceivedParameters.h"
#include "sync/RefreshHost.h"
#include "sync/RefreshRowKit.h"
#include "sync/SyncTexts.h"

#include <string>

namespace qz::sync {

namespace {

// ---------------------------------------------------------------- section 1: input names

void InputNames(RefreshCall& c, const RefreshRow&, const RowHit&)
{
    // The name tables are rebuilt before any caption is set, because the caption calls receive
    // only the family and the editor caption below is read from those tables.
    DeviceImage& image = c.host.Image();
    if (c.family == 1)
        GetInputNames28(image, c.slot);
    else
        GetInputNames16(image, c.slot);
    c.refresh.InputNameCaptions(c.family);
    if (c.refresh.LabelsWindowOpen())
        c.refresh.LabelsInputTexts(c.family);
    const int shown = c.host.SelectedInput(c.slot);
    // The range test protects the indexing below: for family 1 a selection of -1 or 30 leaves the
    // editor captions alone. The number shown counts from 1, so index 0 becomes "Input 1".
    if (!EditorShown(c) || shown < 0 || shown >= Counts(c).channels)
        return;
    const std::string& name = c.family == 1 ? image.InputNames28[static_cast<std::size_t>(shown)]
                                            : image.InputNames16[static_cast<std::size_t>(shown)];
    c.refresh.EditorNameCaptions(c.family, "Input " + std::to_string(shown + 1), name);
}

// ---------------------------------------------------------------- section 2: input strip

void MicLine(RefreshCall& c, const RefreshRow&, const RowHit& hit)
{
    // With the editor open only its channel is reloaded; otherwise every strip gets its label and
    // gain text again.
    if (EditorShown(c)) {
        const int shown = c.host.SelectedInput(c.slot);
        c.host.LoadMicLine(c.family, hit.value, shown);
        c.host.LoadInGainsSens(c.family, shown);
        return;
    }
    const FieldInfo& gain = c.Field("InGainSens");
    for (int ch = 0; ch < Counts(c).channels; ++ch) {
        c.leaves.PrintMicLineLabel(MaskBit(hit.value, ch) ? 1 : 0, ch);
        // The InGainSens row stands later in the table, so a gain that also differs is still the
        // old one here. That row then copies it and repaints the channel, which leaves the right
        // text on screen.
        c.leaves.UpdateGainSensInfo(ch, c.r(gain, ch));
    }
}

// The new mask is already in the record, so this only updates the editor's switch. Family 1 has 30
// channels but 16 phantom channels: with channel 20 shown nothing is repainted.
void Phantom(RefreshCall& c, const RefreshRow&, const RowHit& hit)
{
    const int shown = c.host.SelectedInput(c.slot);
    if (EditorShown(c) && shown >= 0 && shown < Counts(c).phantomChannels)
        c.host.EditorPhantomSwitch(c.family, MaskBit(hit.value, shown));
}

// Runs once for each pair whose link bit changed. The new state is set first, then the screens
// follow: a label if the editor shows either channel, a full channel copy if the pair was just
// linked elsewhere, and only the strip marks if it was unlinked.
void Link(RefreshCall& c, const RefreshRow&, const RowHit& hit)
{
    const int pair = hit.i;
    c.host.SetPairLinked(c.family, c.slot, pair, hit.bit);
    // Pair p joins channels 2p and 2p + 1, counted from 0, so pair 3 is channels 6 and 7.
    if (EditorShowsChannel(c, 2 * pair) || EditorShowsChannel(c, 2 * pair + 1)) {
        c.host.LabelLinkInExtenal(c.family, pair, hit.bit);
    } else if (hit.bit == 1) {
        // The partner channel takes over its values before the info and the open forms are
        // rebuilt; in the other order they would be drawn from the values before the copy.
        c.leaves.CopyLinkedChannel(pair);
        c.leaves.RefreshLinkedInfo(pair);
        c.host.InitStatusInfo(c.family);
        c.host.InitFrmInputMix(c.family);
        c.host.InitFrmEditFeeback(c.family);
        c.host.InitFrmDucker(c.family);
    }
    c.host.StripLinkMarks(c.family, pair, hit.bit == 1);
}

// The strips show input mutes only in view 0. In another view the mask has still been copied by
// the row, so nothing is lost by returning. Each strip receives the whole mask and its own channel
// number.
void InputMutes(RefreshCall& c, const RefreshRow&, const RowHit& hit)
{
    if (c.host.SelectedBus(c.slot) != 0)
        return;
    for (int ch = 0; ch < Counts(c).channels; ++ch)
        c.host.StripLoadInMuteVal(c.family, hit.value, ch);
}

// One differing byte sends all three, so the leaf never combines a new high byte with an old low
// one. The values come from T because this row does not copy, and the high byte goes first
// although the low one is listed first.
void Delay(RefreshCall& c, const RefreshRow& row, const RowHit& hit)
{
    // Fields: InDlyMsLo, InDlyMsHi, InDlyFrac.
    c.leaves.RC_DelayIn(hit.i, c.t(*row.fields[1], hit.i), c.t(*row.fields[0], hit.i), c.t(*row.fields[2], hit.i));
}

// ---------------------------------------------------------------- sections 3, 4: gates and EQ

void Gate(RefreshCall& c, const RefreshRow& row, const RowHit& hit)
{
    // Fields: InNGAtk, InNGThr, InNGRel, InNGHold, already copied.
    const int ch = hit.i;
    // One byte holds both switch and threshold: bit 7 is the switch, the low seven bits the value.
    // 0x9E gives switch 1 and threshold 30, 0x1E the same threshold with switch 0.
    const int threshold = c.r(*row.fields[1], ch);
    c.leaves.PrintNoiseGate((threshold & 0x80) != 0 ? 1 : 0, threshold & 0x7F, c.r(*row.fields[0], ch),
                            c.r(*row.fields[2], ch), c.r(*row.fields[3], ch), ch);
}

// Replays a band as a received EQ command. The channel's morph bit decides the target (3 or 0),
// the gain field and the leaf together. A change in the gain not in use still causes a replay, but
// with the gain in use; the other is already in R.
void InputBand(RefreshCall& c, const RefreshRow& row, const RowHit& hit)
{
    // Fields: InEqFreqLo, InEqQ, InEqGain, InEqMorphGain, InEqType, InEqFreqHi, already copied.
    const int ch = hit.i, band = hit.j;
    // The mask is read from R, not T. The InEqMorphMask row stands earlier in the table, so within
    // one section its new bits are already there.
    const bool morph = MaskBit(ReadMask(c.R, {c.Field("InEqMorphMask").recordOffset, 1, Counts(c).maskBytes}), ch);
    const FieldInfo& gain = morph ? *row.fields[3] : *row.fields[2];
    // For channel 4, band 2 with morph on, [4] to [11] are 3, 4, 2, type, morph gain, frequency
    // high, frequency low, Q. These eight values fill the payload exactly up to the closing F7.
    const RefreshPayload payload = Replay({morph ? 3 : 0, ch, band, c.r(*row.fields[4], ch, band), c.r(gain, ch, band),
                                                          c.r(*row.fields[5], ch, band), c.r(*row.fields[0], ch, band),
                                                          c.r(*row.fields[1], ch, band)});
    if (morph)
        c.leaves.RC_EqBandInMorph(payload);
    else
        c.leaves.RC_EqBandIn(payload);
}

// ---------------------------------------------------------------- section 5

void HighPass(RefreshCall& c, const RefreshRow& row, const RowHit&)
{
    // Fields: InHPMask, InHPFreqHi, InHPFreqLo.
    const MaskRef mask{row.fields[0]->recordOffset, 1, Counts(c).maskBytes};
    // Both masks are read once, before the loop, so the comparison does not depend on what the
    // leaf stores for earlier channels. With old 0101 and new 0111 and equal frequencies, only
    // channel 1 is replayed, as switched on.
    const uint32_t old = ReadMask(c.R, mask);
    const uint32_t now = ReadMask(c.T, mask);
    for (int ch = 0; ch < Counts(c).channels; ++ch) {
        if (MaskBit(old, ch) == MaskBit(now, ch) && !c.Differs(*row.fields[1], ch) && !c.Differs(*row.fields[2], ch))
            continue;
        c.leaves.RC_InHighPass(Replay({0, ch, MaskBit(now, ch) ? 1 : 0, c.t(*row.fields[1], ch), c.t(*row.fields[2], ch)}));
    }
}

// The command order is ratio, knee, attack, release, threshold, which is not the order of the
// row's fields, hence the indexes 1, 2, 4, 3, 0. Changing the field list in BuildRows means
// changing these indexes too.
void InputCompressor(RefreshCall& c, const RefreshRow& row, const RowHit& hit)
{
    // Fields: InCmpThr, InCmpRatio, InCmpKnee, InCmpRel, InCmpAtk, already copied.
    const int ch = hit.i;
    c.leaves.RC_CompressorIn(Replay({0, ch, c.r(*row.fields[1], ch), c.r(*row.fields[2], ch), c.r(*row.fields[4], ch),
                                        c.r(*row.fields[3], ch), c.r(*row.fields[0], ch)}));
}

void InputFeedback(RefreshCall& c, const RefreshRow& row, const RowHit&)
{
    // Fields: FbkOffMask, FbkSrcChn, FbkFreqDisp. A unit that differs is replayed as the
    // eliminator's own command: it stores source, off bit and displacement and repaints them.
    const uint32_t old = c.r(*row.fields[0]);
    const uint32_t now = c.t(*row.fields[0]);
    // Only bits 0 and 1 belong to a unit here. A difference in a higher bit of the mask starts no
    // replay and is evened out by the section's final copy.
    for (int unit = 0; unit < 2; ++unit) {
        if (MaskBit(old, unit) == MaskBit(now, unit) && !c.Differs(*row.fields[1], unit) &&
            !c.Differs(*row.fields[2], unit))
            continue;
        c.leaves.RC_Feedback(Replay({0, unit, c.t(*row.fields[1], unit), MaskBit(now, unit) ? 1 : 0,
                                        c.t(*row.fields[2], unit)}));
    }
}

// ---------------------------------------------------------------- section 6: effect buses

void EffectNames(RefreshCall& c, const RefreshRow&, const RowHit&)
{
    // The tables of the slot must be filled before the captions are painted, since the caption
    // call gets no names, only the family.
    if (c.family == 1)
        GetFxNames28(c.host.Image(), c.slot);
    else
        GetFxNames16(c.host.Image(), c.slot);
    c.refresh.BusNameCaptions(c.family);
}

// Handles one changed link bit. The link calls receive the effect index but no state, so the bit
// has to be in R before either of them runs.
void EffectLink(RefreshCall& c, const RefreshRow& row, const RowHit& hit)
{
    const MaskRef mask{row.fields[0]->recordOffset, 1, 1};
    // Replaces just this bit and keeps the others: with 0001 in R, a hit for bit 1 set to 1 gives
    // 0011. The row does not copy, so each changed bit is written by its own hit.
    WriteMask(c.R, mask, SetMaskBit(ReadMask(c.R, mask), hit.i, hit.bit == 1));
    if (c.host.EditEfxShown(c.slot)) {
        // The suppression flag covers this one call and is released at the end of the block.
        const ScopedFlag efxSuppressed(c.host.EfxSendingSuppressed());
        c.host.SetEfxLink(hit.i);
    } else {
        c.leaves.SetEfxLinkExternal(hit.i);
    }
}

// ---------------------------------------------------------------- section 7: main output

void MainOutLink(RefreshCall& c, const RefreshRow& row, const RowHit&)
{
    // R already holds the new link state. When it is on, output 1's level is sent through its leaf
    // again; the MainOut row comes earlier in the table, so a level received in the same refresh
    // has been handled before this.
    if (c.r(*row.fields[0]) == 1)
        c.leaves.RC_LevelMainOut(1, c.r(c.Field("MainOut"), 1));
    c.refresh.MainOutPrintLink();
}

// Passes a band on as a received command, with type, gain, frequency high, frequency low and Q
// taken from fields 3, 2, 4, 0 and 1. The second value, the index of the output, is 0 for the main
// output.
void MainBand(RefreshCall& c, const RefreshRow& row, const RowHit& hit)
{
    // Fields: MainEqFreqLo, MainEqQ, MainEqGain, MainEqType, MainEqFreqHi, already copied.
    const int b = hit.i;
    c.leaves.RC_EqBandMain(Replay({0, 0, b, c.r(*row.fields[3], b), c.r(*row.fields[2], b), c.r(*row.fields[4], b),
                                      c.r(*row.fields[0], b), c.r(*row.fields[1], b)}));
}

// The row has copied the gain, so with another page in front there is nothing left to do.
void MainGeq(RefreshCall& c, const RefreshRow& row, const RowHit& hit)
{
    if (!c.host.MasterShown(c.slot))
        return;
    GeqBandSteps(c, EqEditor::Main, c.host.EditOutWindowOpen(), hit.i, c.r(*row.fields[0], hit.i));
}

// The same command order as for an input compressor, but the row is a Group: the five bytes are
// compared as one unit and this runs once, however many of them differ.
void MainCompressor(RefreshCall& c, const RefreshRow& row, const RowHit&)
{
    // Fields: MainCmpThr, MainCmpRatio, MainCmpKnee, MainCmpRel, MainCmpAtk, already copied.
    c.leaves.RC_CompressorMain(Replay({0, 0, c.r(*row.fields[1]), c.r(*row.fields[2]), c.r(*row.fields[4]),
                                          c.r(*row.fields[3]), c.r(*row.fields[0])}));
}

// Target 1 means the main output; the inputs use 0 and the auxes 2. The main output has no source
// channel, so that place in the command stays 0.
void MainFeedback(RefreshCall& c, const RefreshRow& row, const RowHit&)
{
    // Fields: MainFbkOff, MainFbkFreqDisp.
    c.leaves.RC_Feedback(Replay({1, 0, 0, c.t(*row.fields[0]), c.t(*row.fields[1])}));
}

// ---------------------------------------------------------------- section 8: aux outputs

void AuxNames(RefreshCall& c, const RefreshRow&, const RowHit&)
{
    DeviceImage& image = c.host.Image();
    if (c.family == 1)
        GetAuxNames28(image, c.slot);
    else
        GetAuxNames16(image, c.slot);
    c.refresh.BusNameCaptions(c.family);
    const int shown = c.host.SelectedAux(c.slot);
    // The range test comes first because the selection indexes the name array. Asking AuxShown
    // about the selected aux itself then leaves only one question, whether the aux page is in
    // front.
    if (shown >= 0 && shown < Counts(c).aux && AuxShown(c, shown))
        c.refresh.AuxPageName(c.family == 1 ? image.AuxNames28[static_cast<std::size_t>(shown)]
                                            : image.AuxNames16[static_cast<std::size_t>(shown)]);
}

// The aux index a takes the second place, where the main output sends 0; the rest is laid out as
// in MainBand. The first index of the fields is the aux and the second the band.
void AuxBand(RefreshCall& c, const RefreshRow& row, const RowHit& hit)
{
    // Fields: AuxEqFreqLo, AuxEqQ, AuxEqGain, AuxEqType, AuxEqFreqHi, already copied.
    const int a = hit.i, b = hit.j;
    c.leaves.RC_EqBandAux(Replay({0, a, b, c.r(*row.fields[3], a, b), c.r(*row.fields[2], a, b),
                                     c.r(*row.fields[4], a, b), c.r(*row.fields[0], a, b), c.r(*row.fields[1], a, b)}));
}

void AuxGeq(RefreshCall& c, const RefreshRow& row, const RowHit& hit)
{
    if (AuxShown(c, hit.i))
        GeqBandSteps(c, EqEditor::Aux, c.host.EditAuxGraphWindowOpen(), hit.j, c.r(*row.fields[0], hit.i, hit.j));
}

// The filter number is a template argument because a RowAction is a plain function pointer and
// cannot carry data. One body thus serves both the high-pass and the low-pass row.
template <int Filter>
void AuxFilter(RefreshCall& c, const RefreshRow& row, const RowHit& hit)
{
    // Fields: FreqLo, FreqHi, Type of the aux's high-pass (0) or low-pass (1), already copied.
    if (AuxShown(c, hit.i))
        OutputFilterSteps(c, OutputPage::Aux, Filter, c.r(*row.fields[1], hit.i), c.r(*row.fields[0], hit.i),
                          c.r(*row.fields[2], hit.i));
}

void AuxCompressor(RefreshCall& c, const RefreshRow& row, const RowHit& hit)
{
    const int a = hit.i;
    c.leaves.RC_CompressorAux(Replay({0, a, c.r(*row.fields[1], a), c.r(*row.fields[2], a), c.r(*row.fields[4], a),
                                         c.r(*row.fields[3], a), c.r(*row.fields[0], a)}));
}

// Compares switch bit and displacement per aux, with nothing copied beforehand, so R still gives
// the old state and T the new. An aux where both agree is skipped, and mask bits beyond the aux
// count are not examined.
void AuxFeedback(RefreshCall& c, const RefreshRow& row, const RowHit&)
{
    // Fields: AuxFbkOffMask, AuxFbkFreqDisp.
    const uint32_t old = c.r(*row.fields[0]);
    const uint32_t now = c.t(*row.fields[0]);
    for (int a = 0; a < Counts(c).aux; ++a)
        if (MaskBit(old, a) != MaskBit(now, a) || c.Differs(*row.fields[1], a))
            c.leaves.RC_Feedback(Replay({2, a, 0, MaskBit(now, a) ? 1 : 0, c.t(*row.fields[1], a)}));
}

// ---------------------------------------------------------------- section 10: groups and DCAs

void EfxRtnAuxMuteGroup(RefreshCall& c, const RefreshRow& row, const RowHit& hit)
{
    // Byte k of [aux][group]: aux k mod A, group k div A.
    const int width = row.fields[0]->dimA;
    // With a width of 6, byte 8 belongs to aux 8 % 6 = 2 and group 8 / 6 = 1. It is painted only
    // in view 3, as the view of an aux is its index plus 1.
    if (c.host.SelectedBus(c.slot) == hit.mask % width + 1)
        c.refresh.ReturnMuteGroupVal(c.family, hit.value, hit.i, hit.mask / width);
}

// The input and aux views show effects as return strips, while an effect's own view shows it as
// the master strip. In family 1 a hit for effect 2 repaints a return strip in views 0 to 6, the
// master strip in view 9, and nothing in view 8.
void EfxSoloGroup(RefreshCall& c, const RefreshRow&, const RowHit& hit)
{
    const int view = c.host.SelectedBus(c.slot);
    const int firstEffectView = Counts(c).firstEffectView;
    if (view >= 0 && view < firstEffectView)
        c.refresh.ReturnSoloGroupVal(c.family, hit.value, hit.i, hit.mask);
    else if (view == firstEffectView + hit.i)
        c.refresh.MasterSoloGroupVal(c.family, hit.value, hit.i, hit.mask);
}

// ---------------------------------------------------------------- section 11: ducker

void Ducker(RefreshCall& c, const RefreshRow& row, const RowHit&)
{
    // Fields: DuckerOn, DuckerPriorityMask, DuckerRel, DuckerAtk, DuckerHold, DuckerThr, DuckerAtt.
    // The priority mask's top bit and the attenuations of channels without a strip are left to
    // the section's final copy; they do not refresh the ducker editor.
    const FieldInfo& priority = *row.fields[1];
    const MaskRef mask{priority.recordOffset, 1, priority.dimA};
    const uint32_t shown = Counts(c).maskBytes == 4 ? 0x7FFFFFFFu : 0xFFFFu;
    // Bits outside the channels shown are cut off before comparing: in a four-byte mask, values
    // that differ only in bit 31 count as equal.
    bool differs = (ReadMask(c.R, mask) & shown) != (ReadMask(c.T, mask) & shown);
    // Indexes 1 and 6 are left out on purpose: the priority mask was compared above under its bit
    // limit, and the attenuations follow per channel.
    for (std::size_t k : {0u, 2u, 3u, 4u, 5u})
        differs = differs || c.Differs(*row.fields[k]);
    for (int ch = 0; ch < Counts(c).channels; ++ch)
        differs = differs || c.Differs(*row.fields[6], ch);
    if (!differs)
        return;
    // Copying waits until all comparisons are done and comes before the editor is rebuilt, because
    // the rebuild call is given only the family and a part number, no values.
    for (std::size_t k : {0u, 2u, 3u, 4u, 5u})
        c.Copy(*row.fields[k]);
    for (int ch = 0; ch < Counts(c).channels; ++ch)
        c.Copy(*row.fields[6], ch);
    // Copies the whole priority field, so once anything shown differs, the bit ignored in the
    // comparison is brought over here as well.
    c.CopyField(priority);
    for (int part = 0; part < 3; ++part)
        c.host.InitFrmDuckerExternal(c.family, part);
}

// ---------------------------------------------------------------- section 14: names, solo groups

void DcaNames(RefreshCall& c, const RefreshRow&, const RowHit&)
{
    if (c.family == 1)
        GetDcaNames28(c.host.Image(), c.slot);
    else
        GetDcaNames16(c.host.Image(), c.slot);
    c.refresh.BusNameCaptions(c.family);
}

// Reads the name for the slot, keeps it as the current preset name and shows it with the number.
// Bit 7 of the number is not part of what is shown: 0x85 appears as 5.
void PresetName(RefreshCall& c, const RefreshRow&, const RowHit&)
{
    DeviceImage& image = c.host.Image();
    const std::size_t slot = static_cast<std::size_t>(c.slot);
    const std::string name = c.family == 1 ? GetPresetName28(image, c.slot) : GetPresetName16(image, c.slot);
    const int number = c.family == 1 ? image.DeviceSetup28[slot].PresetNumber : image.DeviceSetup16[slot].PresetNumber;
    image.PresetNames[slot].Current = name;
    c.host.ShowPresetCaption(name, number & 0x7F);
}

}  // namespace

// Both tables are built on the first call and live until the program ends, so the returned
// reference stays valid. Every family value other than 1 selects table 0.
const RowTable& RowsOf(int family)
{
    static const RowTable tables[2] = {BuildRows(0), BuildRows(1)};
    return tables[family == 1 ? 1 : 0];
}

// Lists the rows in the order they are to run within a section. A count of 0 visits all elements;
// otherwise it limits the action to channels, pairs or buses that have something on screen, and
// the final copy evens out the rest. Field names are looked up while building, so a wrong one
// stops the program here and not in the middle of a refresh.
RowTable BuildRows(int family)
{
    RowBuilder b(family);
    const FamilyCounts n = CountsOf(family);
    // Section 1.
    b.Bytes({"InName"}, InputNames);
    // Section 2.
    b.WholeMask("InMicLineMask", MicLine);
    b.WholeMask("InPhantomMask", Phantom);
    b.Mask("InLinkMask", true, n.pairs, Link);
    b.Mask("InPhaseMask", false, n.channels, [](RefreshCall& c, const RefreshRow&, const RowHit& h) {
        c.leaves.RC_PhaseIn(h.i, h.bit);
    });
    // The row copies first, so the leaf is fed from R. In a row without a copy, such as InFader
    // below, R still holds the old value and T has to be read.
    b.Element({"InGainSens"}, true, n.channels, [](RefreshCall& c, const RefreshRow& r, const RowHit& h) {
        c.leaves.RC_LevelInGainSens(h.i, c.r(*r.fields[0], h.i));
    });
    b.WholeMask("InMuteMask", InputMutes);
    b.Element({"InFader"}, false, n.channels, [](RefreshCall& c, const RefreshRow& r, const RowHit& h) {
        c.leaves.RC_LevelInFader(h.i, c.t(*r.fields[0], h.i));
    });
    b.Element({"InPan"}, false, n.channels, [](RefreshCall& c, const RefreshRow& r, const RowHit& h) {
        c.leaves.RC_LevelInPan(h.i, c.t(*r.fields[0], h.i));
    });
    b.Mask("InMutePstMask", true, n.channels, [](RefreshCall& c, const RefreshRow&, const RowHit& h) {
        c.leaves.RC_SwitchInMutePst(h.i, h.bit);
    });
    b.Element({"InDlyMsLo", "InDlyMsHi", "InDlyFrac"}, false, n.channels, Delay);
    // Section 3 (family 1 also the EQ switch masks).
    b.Element({"InNGAtk", "InNGThr", "InNGRel", "InNGHold"}, true, n.channels, Gate);
    // Placed before the InEqFreqLo row, whose action picks target and gain by this mask in R. The
    // label is refreshed only if the editor shows the channel.
    b.Mask("InEqMorphMask", true, n.channels, [](RefreshCall& c, const RefreshRow&, const RowHit& h) {
        if (EditorShowsChannel(c, h.i))
            c.host.LabelCheckEqMorphExternal(c.family);
    });
    b.Mask("InEqBypMask", true, n.channels, [](RefreshCall& c, const RefreshRow&, const RowHit& h) {
        c.leaves.RC_EqOnOffIn(h.i, h.bit);
    });
    // Section 4.
    b.Element({"InEqFreqLo", "InEqQ", "InEqGain", "InEqMorphGain", "InEqType", "InEqFreqHi"}, true, n.channels,
              InputBand);
    // Section 5.
    b.Custom({"InHPMask", "InHPFreqHi", "InHPFreqLo"}, HighPass);
    b.Element({"InCmpThr", "InCmpRatio", "InCmpKnee", "InCmpRel", "InCmpAtk"}, true, n.channels, InputCompressor);
    b.Custom({"FbkOffMask", "FbkSrcChn", "FbkFreqDisp"}, InputFeedback);
    b.Mask("EfxSendPaflMask", true, 16, [](RefreshCall& c, const RefreshRow&, const RowHit& h) {
        c.leaves.RC_ListenEfxPafl(h.i, h.bit, h.mask);
    });
    // The fields are indexed bus first, channel second, while the leaf expects channel, value,
    // bus; therefore h.j comes before h.i. The aux sends below follow the same order.
    b.Element({"EfxSend"}, false, 0, [](RefreshCall& c, const RefreshRow& r, const RowHit& h) {
        c.leaves.RC_LevelInEfxSend(h.j, c.t(*r.fields[0], h.i, h.j), h.i);
    });
    b.Mask("AuxSendPaflMask", true, n.channels, [](RefreshCall& c, const RefreshRow&, const RowHit& h) {
        c.leaves.RC_ListenAuxPafl(h.i, h.bit, h.mask);
    });
    // The last argument limits the second index, the channel, to those with a strip; the first
    // index runs over all auxes.
    b.Element({"AuxSend"}, false, 0, [](RefreshCall& c, const RefreshRow& r, const RowHit& h) {
        c.leaves.RC_LevelInAuxSend(h.j, c.t(*r.fields[0], h.i, h.j), h.i);
    }, n.channels);
    b.Mask("InSoloPaflMask", false, n.channels, [](RefreshCall& c, const RefreshRow&, const RowHit& h) {
        c.leaves.RC_ListenInSoloPafl(h.i, h.bit);
    });
    b.Mask("InSoloMask", false, n.channels, [](RefreshCall& c, const RefreshRow&, const RowHit& h) {
        c.leaves.RC_SwitchInSolo(h.i, h.bit);
    });
    // Section 6.
    b.Bytes({"EfxName"}, EffectNames);
    b.Mask("EfxMasterMuteMask", false, n.fx, [](RefreshCall& c, const RefreshRow&, const RowHit& h) {
        c.leaves.RC_SwitchEfxMasterMute(h.i, h.bit);
    });
    b.Element({"EfxMaster"}, false, 0, [](RefreshCall& c, const RefreshRow& r, const RowHit& h) {
        c.leaves.RC_LevelEfxMaster(h.i, c.t(*r.fields[0], h.i));
    });
    // Only family 1 gets this row. A field that just one family's record has needs such a
    // condition, since looking up an unknown name stops the program.
    if (family == 1)
        b.Mask("EfxLinkMask", false, 4, EffectLink);
    b.Mask("EfxRtnMuteMask", false, n.fx, [](RefreshCall& c, const RefreshRow&, const RowHit& h) {
        c.leaves.RC_SwitchEfxReturnMute(h.i, h.bit);
    });
    b.Element({"EfxRtn"}, false, 0, [](RefreshCall& c, const RefreshRow& r, const RowHit& h) {
        c.leaves.RC_LevelEfxReturn(h.i, c.t(*r.fields[0], h.i));
    });
    b.Element({"EfxRtnPan"}, false, 0, [](RefreshCall& c, const RefreshRow& r, const RowHit& h) {
        c.leaves.RC_LevelEfxReturnPan(h.i, c.t(*r.fields[0], h.i));
    });
    // Each byte is a mask of its own: its index goes to the leaf as h.mask, the aux, and the bit
    // within it as h.i, the effect.
    b.ByteMasks("EfxRtnAuxMuteMask", false, n.fx, [](RefreshCall& c, const RefreshRow&, const RowHit& h) {
        c.leaves.RC_SwitchEfxReturnAuxMute(h.i, h.bit, h.mask);
    });
    b.Element({"EfxRtnAux"}, false, 0, [](RefreshCall& c, const RefreshRow& r, const RowHit& h) {
        c.leaves.RC_LevelEfxReturnAux(h.j, c.t(*r.fields[0], h.i, h.j), h.i);
    });
    b.Mask("EfxSoloMask", true, n.fx, [](RefreshCall& c, const RefreshRow&, const RowHit& h) {
        c.leaves.RC_SwitchEfxSolo(h.i, h.bit);
    });
    // Section 7.
    b.Element({"MainMasterMute"}, false, 0, [](RefreshCall& c, const RefreshRow& r, const RowHit&) {
        c.leaves.RC_SwitchMainMasterMute(0, c.t(*r.fields[0]));
    });
    b.Element({"MainPhase"}, false, 0, [](RefreshCall& c, const RefreshRow& r, const RowHit&) {
        c.leaves.RC_PhaseMain(c.t(*r.fields[0]));
    });
    b.Element({"MainMaster"}, false, 0, [](RefreshCall& c, const RefreshRow& r, const RowHit&) {
        c.leaves.RC_LevelMainMaster(c.t(*r.fields[0]));
    });
    b.Element({"MainOutMute"}, false, 0, [](RefreshCall& c, const RefreshRow& r, const RowHit&) {
        c.leaves.RC_SwitchMainOutMute(0, c.t(*r.fields[0]));
    });
    // Must stay ahead of MainOutLink, whose action reads the level of output 1 from R.
    b.Element({"MainOut"}, false, 0, [](RefreshCall& c, const RefreshRow& r, const RowHit& h) {
        c.leaves.RC_LevelMainOut(h.i, c.t(*r.fields[0], h.i));
    });
    b.Element({"MainOutLink"}, true, 0, MainOutLink);
    b.Element({"MainEqByp"}, false, 0, [](RefreshCall& c, const RefreshRow& r, const RowHit&) {
        c.leaves.RC_EqOnOffMain(c.t(*r.fields[0]));
    });
    b.Element({"MainEqFreqLo", "MainEqQ", "MainEqGain", "MainEqType", "MainEqFreqHi"}, true, 0, MainBand);
    b.Element({"MainGeqByp"}, false, 0, [](RefreshCall& c, const RefreshRow& r, const RowHit&) {
        c.leaves.RC_GeqBypassMain(c.t(*r.fields[0]));
    });
    b.Element({"MainGeq"}, true, 0, MainGeq);
    // As a Group, a change in either frequency byte or in the type gives a single repaint with all
    // three values. The high byte is listed first here, unlike in the aux filter rows.
    b.Group({"MainHPFreqHi", "MainHPFreqLo", "MainHPType"}, true, [](RefreshCall& c, const RefreshRow& r, const RowHit&) {
        if (c.host.MasterShown(c.slot))
            OutputFilterSteps(c, OutputPage::Master, 0, c.r(*r.fields[0]), c.r(*r.fields[1]), c.r(*r.fields[2]));
    });
    b.Group({"MainLPFreqHi", "MainLPFreqLo", "MainLPType"}, true, [](RefreshCall& c, const RefreshRow& r, const RowHit&) {
        if (c.host.MasterShown(c.slot))
            OutputFilterSteps(c, OutputPage::Master, 1, c.r(*r.fields[0]), c.r(*r.fields[1]), c.r(*r.fields[2]));
    });
    b.Group({"MainCmpThr", "MainCmpRatio", "MainCmpKnee", "MainCmpRel", "MainCmpAtk"}, true, MainCompressor);
    b.Group({"MainDlyMsHi", "MainDlyMsLo", "MainDlyFrac"}, false, [](RefreshCall& c, const RefreshRow& r, const RowHit&) {
        c.leaves.RC_DelayMain(c.t(*r.fields[0]), c.t(*r.fields[1]), c.t(*r.fields[2]));
    });
    b.Group({"MainDlf", "MainDlfLoBoost", "MainDlfHiBoost"}, false, [](RefreshCall& c, const RefreshRow& r, const RowHit&) {
        c.leaves.RC_MainDLF(Replay({0, 0, c.t(*r.fields[0]), c.t(*r.fields[1]), c.t(*r.fields[2])}));
    });
    b.Group({"MainFbkOff", "MainFbkFreqDisp"}, false, MainFeedback);
    // Section 8.
    b.Bytes({"AuxName"}, AuxNames);
    b.Mask("AuxMasterMuteMask", false, n.aux, [](RefreshCall& c, const RefreshRow&, const RowHit& h) {
        c.leaves.RC_SwitchAuxMasterMute(h.i, h.bit);
    });
    b.Mask("AuxPhaseMask", false, n.aux, [](RefreshCall& c, const RefreshRow&, const RowHit& h) {
        c.leaves.RC_PhaseAux(h.i, h.bit);
    });
    b.Element({"AuxMaster"}, false, 0, [](RefreshCall& c, const RefreshRow& r, const RowHit& h) {
        c.leaves.RC_LevelAuxMaster(h.i, c.t(*r.fields[0], h.i));
    });
    b.Mask("AuxOutMuteMask", false, n.aux, [](RefreshCall& c, const RefreshRow&, const RowHit& h) {
        c.leaves.RC_SwitchAuxOutputMute(h.i, h.bit);
    });
    b.Element({"AuxOut"}, false, 0, [](RefreshCall& c, const RefreshRow& r, const RowHit& h) {
        c.leaves.RC_LevelAuxOutput(h.i, c.t(*r.fields[0], h.i));
    });
    b.Mask("AuxEqBypMask", false, n.aux, [](RefreshCall& c, const RefreshRow&, const RowHit& h) {
        c.leaves.RC_EqOnOffAux(h.i, h.bit);
    });
    b.Element({"AuxEqFreqLo", "AuxEqQ", "AuxEqGain", "AuxEqType", "AuxEqFreqHi"}, true, 0, AuxBand);
    b.Mask("AuxGeqBypMask", false, n.aux, [](RefreshCall& c, const RefreshRow&, const RowHit& h) {
        c.leaves.RC_GeqBypassAux(h.i, h.bit);
    });
    b.Element({"AuxGeq"}, true, 0, AuxGeq);
    b.Element({"AuxHPFreqLo", "AuxHPFreqHi", "AuxHPType"}, true, 0, AuxFilter<0>);
    b.Element({"AuxLPFreqLo", "AuxLPFreqHi", "AuxLPType"}, true, 0, AuxFilter<1>);
    b.Element({"AuxCmpThr", "AuxCmpRatio", "AuxCmpKnee", "AuxCmpRel", "AuxCmpAtk"}, true, 0, AuxCompressor);
    b.Element({"AuxDlyMsLo", "AuxDlyMsHi", "AuxDlyFrac"}, false, 0, [](RefreshCall& c, const RefreshRow& r, const RowHit& h) {
        c.leaves.RC_DelayAux(h.i, c.t(*r.fields[1], h.i), c.t(*r.fields[0], h.i), c.t(*r.fields[2], h.i));
    });
    b.Custom({"AuxFbkOffMask", "AuxFbkFreqDisp"}, AuxFeedback);
    // Section 9.
    b.Element({"MonMute"}, false, 0, [](RefreshCall& c, const RefreshRow& r, const RowHit&) {
        c.leaves.RC_SwitchMonitorMute(c.t(*r.fields[0]));
    });
    b.Element({"MonFaderL"}, false, 0, [](RefreshCall& c, const RefreshRow& r, const RowHit&) {
        c.leaves.RC_LevelMonitor(0, c.t(*r.fields[0]));
    });
    // The option call gets only the family and no value, so the byte has to be copied before it
    // runs. The same holds for MonSrc.
    b.Element({"MonToAux"}, true, 0, [](RefreshCall& c, const RefreshRow&, const RowHit&) {
        c.host.MonitorToAuxOptions(c.family);
    });
    b.Element({"MonSrc"}, true, 0, [](RefreshCall& c, const RefreshRow&, const RowHit&) {
        c.host.MonitorSourceOptions(c.family);
    });
    // Section 10.
    b.Mask("InMuteGroupMask", true, n.channels, [](RefreshCall& c, const RefreshRow&, const RowHit& h) {
        if (c.host.SelectedBus(c.slot) == 0)
            c.refresh.StripMuteGroupVal(c.family, h.value, h.i, h.mask);
    });
    b.ByteMasks("EfxRtnMuteGroupMask", true, n.fx, [](RefreshCall& c, const RefreshRow&, const RowHit& h) {
        if (c.host.SelectedBus(c.slot) == 0)
            c.refresh.ReturnMuteGroupVal(c.family, h.value, h.i, h.mask);
    });
    b.ByteMasks("EfxRtnAuxMuteGroupMask", true, n.fx, EfxRtnAuxMuteGroup);
    b.ByteMasks("EfxMasterMuteGroupMask", true, n.fx, [](RefreshCall& c, const RefreshRow&, const RowHit& h) {
        // In family 1 the master strip of effect 2 is on screen in view 7 + 2 = 9; in any other
        // view the copy made by the row is enough.
        if (c.host.SelectedBus(c.slot) == Counts(c).firstEffectView + h.i)
            c.refresh.MasterMuteGroupVal(c.family, h.value, h.i, h.mask);
    });
    b.ByteMasks("AuxMasterMuteGroupMask", true, n.aux, [](RefreshCall& c, const RefreshRow&, const RowHit& h) {
        if (c.host.SelectedBus(c.slot) == h.i + 1)
            c.refresh.MasterMuteGroupVal(c.family, h.value, h.i, h.mask);
    });
    // A group switch is repainted from the record; its members' bytes come from the same
    // memory (and the sender's member frames), so the group is not applied again.
    b.Mask("MuteGroupOnMask", true, 4, [](RefreshCall& c, const RefreshRow&, const RowHit& h) {
        c.refresh.PrintMuteGrpChn(h.i);
        c.refresh.RepaintGroupMembers();
    });
    b.Mask("DcaMask", true, n.channels, [](RefreshCall& c, const RefreshRow&, const RowHit& h) {
        c.leaves.RC_SwitchDcaAssign(h.i, h.bit, h.mask);
    });
    b.Element({"DcaFader"}, false, 0, [](RefreshCall& c, const RefreshRow& r, const RowHit& h) {
        c.leaves.RC_LevelDca(h.i, c.t(*r.fields[0], h.i));
    });
    // Unlike the group switches above, these bits go through the leaf that handles a received DCA
    // mute, so the row leaves the storing to it.
    b.Mask("DcaMuteMask", false, 4, [](RefreshCall& c, const RefreshRow&, const RowHit& h) {
        c.leaves.RC_SwitchDcaMute(h.i, h.bit);
    });
    b.Mask("DcaSoloMask", false, 4, [](RefreshCall& c, const RefreshRow&, const RowHit& h) {
        c.leaves.RC_SwitchDcaSolo(h.i, h.bit);
    });
    // Section 11; section 12 has no screen and is taken by the final copy.
    b.Custom({"DuckerOn", "DuckerPriorityMask", "DuckerRel", "DuckerAtk", "DuckerHold", "DuckerThr", "DuckerAtt"},
             Ducker);
    // Section 13 and the FX1 low-pass of section 15.
    AddEffectRows(b);
    // Section 14.
    b.Bytes({"DcaName"}, DcaNames);
    // Solo groups of the input strips are passed on in every view; there is no test for view 0 as
    // with the mute groups.
    b.Mask("InSoloGroupMask", true, n.channels, [](RefreshCall& c, const RefreshRow&, const RowHit& h) {
        c.refresh.StripSoloGroupVal(c.family, h.value, h.i, h.mask);
    });
    b.ByteMasks("EfxSoloGroupMask", true, n.fx, EfxSoloGroup);
    b.Mask("SoloGroupOnMask", true, 4, [](RefreshCall& c, const RefreshRow&, const RowHit& h) {
        // Both calls paint from the record, so the new switch bit must be there first; the row's
        // copy takes care of that.
        c.refresh.PrintSoloGrpChn(h.i);
        c.refresh.RepaintGroupMembers();
    });
    b.Bytes({"CurPresetName"}, PresetName);
    // The rows are a member of a local object, which return would copy; the move hands the vector
    // over instead.
    return std::move(b.rows);
}

}  // namespace qz::sync
