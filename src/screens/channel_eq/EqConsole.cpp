/*
 * Runs the equaliser page for the shown channel of the selected slot, holding what the controls
 * display in look_ and the settings in the device image. A fill goes from record to look: codes
 * are set first, then the band steps derive texts, handles and enabled states. An edit goes the
 * other way: ApplyBandEdit raises EqSendEnabled, LoadEqFilter stores the control codes and sends
 * them, the graph is redrawn, and a linked partner gets a copy. EqBandsReloading holds back
 * sending during a fill. The channel's EQ Morph bit decides which of the two band sets these steps
 * work on.
 */
#include "screens/channel_eq/EqConsole.h"

#include "link/ScopedFlag.h"
#include "screens/channel_eq/EqTexts.h"
#include "state/DeviceImage.h"
#include "state/RecordField.h"

#include <algorithm>
#include <cmath>

namespace qz::channel_eq {

namespace {

constexpr int kEqBandCommand = 10;
constexpr uint8_t kInputTarget = 0;
constexpr uint8_t kMorphTarget = 3;
// Bands 1 and 2 of the morph set share one control, shown in band 1's place.
constexpr int kMorphMiddleBand = 1;
constexpr int kMorphBoostBand = 2;
// The middle control's handle sits between its 250 Hz and 4 kHz bands.
constexpr double kMorphMiddleHandleHz = 1000.0;

} // namespace

EqConsole::EqConsole(EqHost& host, int family)
    : host_(host), map_(EqRecordMapFor(family)), graph_(family, host.Tables())
{
    // A neutral look to start from, before a record has been read: 0 dB, 1000 Hz and Q code 0.
    for (EqBandLook& band : look_.bands) {
        band.type.text = host.Tables().EqTypeName[0];
        band.gain.code = kFlatGainCode;
        band.gain.text = GainText(kFlatGainCode);
        band.frequency.text = "1000";
        band.q.text = QText(0);
        band.handle.top = graph_.Scale().HandleTopOf(0.0);
    }
    look_.highPass.text = std::to_string(kLowestHz);
    look_.highPassHandle.top = graph_.Scale().HighPassHandleTop();
}

bool EqConsole::TakeChanged()
{
    // Reading the flag clears it, so each change is reported once.
    const bool changed = changed_;
    changed_ = false;
    return changed;
}

// The result indexes the slot arrays, so a selection of -1 becomes slot 0.
int EqConsole::Slot() const { return std::clamp(host_.Image().SelectedDevice, 0, kSlotCount - 1); }

int EqConsole::ShownChannel() const { return std::clamp(host_.SelectedInput(Slot()), 0, map_.channels - 1); }

// Returns a writable view into the device image, so writes through Byte and BandByte change the
// image directly. The slot is looked up on each call.
std::span<uint8_t> EqConsole::Record() const
{
    DeviceImage& image = host_.Image();
    if (map_.family == 1)
        return RecordBytes(image.DeviceState28[static_cast<size_t>(Slot())]);
    return RecordBytes(image.DeviceState16[static_cast<size_t>(Slot())]);
}

uint8_t& EqConsole::Byte(int offset) { return Record()[static_cast<size_t>(offset)]; }

uint8_t& EqConsole::BandByte(int field, int channel, int band) { return Byte(map_.BandOffset(field, channel, band)); }

EqBandReader EqConsole::Reader() const { return EqBandReader(map_, host_.Tables(), Record()); }

bool EqConsole::PairIsLinked(int channel) const
{
    // Channels 6 and 7 both give pair 3. Only state 1 counts as linked.
    return host_.PairLinked(map_.family, Slot(), channel / 2) == 1;
}

int EqConsole::Send(int code, uint8_t a1, uint8_t a2, uint8_t a3, uint8_t a4, uint8_t a5, uint8_t a6, uint8_t a7,
                    uint8_t a8)
{
    return host_.SendCommand(code, {a1, a2, a3, a4, a5, a6, a7, a8});
}

void EqConsole::WriteText(EqFieldLook& field, const std::string& text)
{
    Assign(field.text, text);
    // Counts even when the text stays the same, so a rewrite can be told from no write at all.
    ++field.textWrites;
    changed_ = true;
}

void EqConsole::SetCode(EqFieldLook& field, int code, int highest)
{
    // Marks the change as made by the program while the code is set; the previous flag state
    // matters to callers that raised it themselves.
    ScopedFlag settingControls(host_.ControlsBeingSet(), true);
    Assign(field.code, std::clamp(code, 0, highest));
}

// ---------------------------------------------------------------- fills

void EqConsole::LoadShownChannel(int channel)
{
    if (!Valid(channel))
        return;
    PrintEqMorph(ReadMask(Record(), map_.MorphMask()), channel);
    ShowBands(channel);
    LoadInHPExternal(channel);
    graph_.DrawChannel(Slot(), Record(), channel);
}

void EqConsole::LoadChannelOfWalk(int channel) { LoadShownChannel(channel); }

void EqConsole::LoadCopiedChannel(int channel)
{
    if (!Valid(channel))
        return;
    if (Shown(channel)) {
        LoadShownChannel(channel);
        return;
    }
    // A channel that is not shown must leave the controls alone, so only its overview cells and
    // its curve are renewed.
    PaintPeqCell(channel);
    PaintHpCell(channel);
    graph_.RebuildChannel(Slot(), Record(), channel);
}

void EqConsole::ShowMorphCover(bool shown)
{
    Assign(look_.morphCover, shown);
    // The middle control stands for this band too. Removing the cover does not bring the handle
    // back; PaintNormalSet does that.
    if (shown)
        Assign(look_.bands[kMorphBoostBand].handle.visible, false);
}

// Unlike LoadShownChannel it neither checks the channel nor touches the high-pass, so the caller
// must pass a valid channel.
void EqConsole::ChangeOver(int channel)
{
    ShowBands(channel);
    graph_.DrawChannel(Slot(), Record(), channel);
}

void EqConsole::ShowBands(int channel)
{
    const bool morph = Reader().MorphOn(channel);
    ShowMorphCover(morph);
    for (int band = 0; band < kBands; ++band) {
        if (morph && band == kMorphBoostBand)
            continue;
        ShowBandFromRecord(channel, band);
    }
}

// Sets the codes and the frequency text only. The gain and Q texts, the handle and the record
// follow when LoadEqFilter runs for the band.
void EqConsole::SetBandControls(int band, int type, int gain, int q, const std::string& frequency)
{
    if (band < 0 || band >= kBands)
        return;
    EqBandLook& b = look_.bands[static_cast<size_t>(band)];
    SetCode(b.gain, gain, kGainCodes);
    SetCode(b.q, q, kQCodes);
    WriteText(b.frequency, frequency);
    SetCode(b.type, type, 2);
}

void EqConsole::ShowBandFromRecord(int channel, int band)
{
    const BandCodes codes = Reader().Band(channel, band);
    EqBandLook& b = look_.bands[static_cast<size_t>(band)];
    SetCode(b.gain, codes.gain, kGainCodes);
    SetCode(b.q, codes.q, kQCodes);
    WriteText(b.frequency, std::to_string(codes.frequency));
    SetCode(b.type, codes.type, 2);
    // LoadEqFilter and LinkLoadEqFilter send nothing while this is raised. The steps below also
    // run with store off, so a fill cannot write limited values back into the record.
    ScopedFlag reloading(EqBandsReloading, true);
    if (Reader().MorphOn(channel))
        MorphBandSteps(channel, band, false);
    else
        NormalBandSteps(channel, band, false);
    PaintPeqCell(channel);
}

// ---------------------------------------------------------------- band apply

void EqConsole::LoadEqFilter(int channel, int band)
{
    if (!Valid(channel) || band < 0 || band >= kBands)
        return;
    // With EqSendEnabled at 1 the call is an edit that stores and sends; otherwise it just
    // refreshes the display.
    const bool edit = EqSendEnabled == 1;
    const bool morph = Reader().MorphOn(channel);
    // The controls hold the shown channel's values, so storing them for another channel would
    // overwrite its settings. For such a channel the record's bytes are sent as they stand.
    if (Shown(channel)) {
        if (morph)
            MorphBandSteps(channel, band, edit);
        else
            NormalBandSteps(channel, band, edit);
    }
    PaintPeqCell(channel);
    if (edit && !EqBandsReloading)
        SendBand(channel, band, morph);
}

void EqConsole::NormalBandSteps(int channel, int band, bool store)
{
    // PaintMorphSet hides the middle band's frequency and Q, so they are brought back here.
    for (EqBandLook& b : look_.bands) {
        Assign(b.frequency.visible, true);
        Assign(b.q.visible, true);
    }
    EqBandLook& b = look_.bands[static_cast<size_t>(band)];
    // Text that is not a number falls back to the stored frequency, brought into 20..20000 Hz.
    if (!NumberOf(b.frequency.text))
        WriteText(b.frequency, std::to_string(ShownFrequency(Reader().StoredFrequency(channel, band))));
    int hz = kLowestHz;
    {
        ScopedFlag settingControls(host_.ControlsBeingSet(), true);
        const double typed = NumberOf(b.frequency.text).value_or(kLowestHz);
        if (typed < kLowestHz)
            WriteText(b.frequency, std::to_string(kLowestHz));
        else if (typed > kHighestHz)
            WriteText(b.frequency, std::to_string(kHighestHz));
        // Rounds to whole hertz within the limits: 5 becomes 20, 25000 becomes 20000 and 440.7
        // becomes 441.
        hz = static_cast<int>(std::nearbyint(std::clamp(typed, double(kLowestHz), double(kHighestHz))));
        if (store) {
            uint8_t& gain = BandByte(map_.inEqGain, channel, band);
            BandByte(map_.inEqType, channel, band) = static_cast<uint8_t>(b.type.code);
            // The control's code has no bypass bit, so the stored one is carried over: code 30
            // over a bypassed band gives 0x9E.
            gain = static_cast<uint8_t>(b.gain.code | (gain & kBypassBit));
            BandByte(map_.inEqQ, channel, band) = static_cast<uint8_t>(b.q.code);
            // 1000 Hz is stored as 0x03 and 0xE8.
            BandByte(map_.inEqFreqHi, channel, band) = static_cast<uint8_t>(hz >> 8);
            BandByte(map_.inEqFreqLo, channel, band) = static_cast<uint8_t>(hz & 0xFF);
        }
    }
    Assign(b.type.text, host_.Tables().EqTypeName[static_cast<size_t>(std::clamp(b.type.code, 0, 2))]);
    WriteText(b.gain, GainText(b.gain.code));
    WriteText(b.frequency, std::to_string(hz));
    WriteText(b.q, QText(b.q.code));
    Assign(b.handle.top, graph_.Scale().HandleTopOf(GainDb(b.gain.code)));
    Assign(b.handle.left, graph_.Scale().HandleLeftOf(hz));
    PaintNormalSet(channel);
}

// Type, frequency and Q come from the fixed morph tables, so gain is the one value taken from the
// control and stored.
void EqConsole::MorphBandSteps(int channel, int band, bool store)
{
    const auto index = static_cast<size_t>(band);
    const LookupTables& t = host_.Tables();
    EqBandLook& b = look_.bands[index];
    Assign(b.type.code, t.EqMorphType[index]);
    Assign(b.type.text, t.EqTypeName[static_cast<size_t>(t.EqMorphType[index])]);
    WriteText(b.gain, GainText(b.gain.code));
    WriteText(b.frequency, std::to_string(t.EqMorphFreq[index]));
    Assign(b.q.code, t.EqMorphQ[index]);
    WriteText(b.q, QText(t.EqMorphQ[index]));

    const GraphScale& s = graph_.Scale();
    if (band == kMorphBoostBand) {
        // Keeps band 2's hidden handle on the middle one, since both stand for the same control.
        Assign(b.handle.top, look_.bands[kMorphMiddleBand].handle.top);
        Assign(b.handle.left, look_.bands[kMorphMiddleBand].handle.left);
    } else {
        Assign(b.handle.top, s.HandleTopOf(GainDb(b.gain.code)));
        Assign(b.handle.left, s.HandleLeftOf(band == kMorphMiddleBand ? kMorphMiddleHandleHz : t.EqMorphFreq[index]));
    }
    // Painting before the store is fine because it reads just the bypass bits of bands 0, 1 and 3,
    // which the store keeps.
    PaintMorphSet(channel);

    if (!store)
        return;
    uint8_t& gain = BandByte(map_.inEqMorphGain, channel, band);
    const bool bypassed = (gain & kBypassBit) != 0;
    if (band == kMorphMiddleBand) {
        // Both bytes are rewritten, so moving from boost to cut also flattens band 2: code 20
        // stores 20 and 24. Band 1's bypass bit goes to both.
        const MorphMiddleBytes split = SplitMorphMiddle(b.gain.code, bypassed);
        gain = split.band1;
        BandByte(map_.inEqMorphGain, channel, kMorphBoostBand) = split.band2;
    } else {
        gain = static_cast<uint8_t>(b.gain.code | (bypassed ? kBypassBit : 0));
    }
}

void EqConsole::PaintEqSwitch(bool eqOff) { Assign(look_.eqOn, !eqOff); }

void EqConsole::PaintNormalSet(int channel)
{
    const bool eqOff = Reader().EqOff(channel);
    PaintEqSwitch(eqOff);
    for (int i = 0; i < kBands; ++i) {
        EqBandLook& b = look_.bands[static_cast<size_t>(i)];
        const bool bypassed = (BandByte(map_.inEqGain, channel, i) & kBypassBit) != 0;
        Assign(b.frameEnabled, !eqOff);
        Assign(b.bypassed, bypassed);
        for (EqFieldLook* field : {&b.type, &b.gain, &b.frequency, &b.q})
            Assign(field->enabled, !bypassed);
        // The handle needs the EQ on and the band not bypassed; in the morph set a bypassed band
        // keeps its handle.
        Assign(b.handle.visible, !eqOff && !bypassed);
    }
}

void EqConsole::PaintMorphSet(int channel)
{
    const bool eqOff = Reader().EqOff(channel);
    PaintEqSwitch(eqOff);
    // Band 2 is left out because the middle control covers it; it is touched below only when the
    // EQ is off.
    for (int i : {0, kMorphMiddleBand, 3}) {
        EqBandLook& b = look_.bands[static_cast<size_t>(i)];
        const bool bypassed = (BandByte(map_.inEqMorphGain, channel, i) & kBypassBit) != 0;
        Assign(b.frameEnabled, !eqOff);
        Assign(b.bypassed, bypassed);
        Assign(b.gain.enabled, !bypassed);
        for (EqFieldLook* field : {&b.type, &b.frequency, &b.q})
            Assign(field->enabled, false);
        Assign(b.handle.visible, !eqOff);
    }
    EqBandLook& middle = look_.bands[kMorphMiddleBand];
    Assign(middle.frequency.visible, false);
    Assign(middle.q.visible, false);
    if (eqOff) {
        Assign(look_.bands[kMorphBoostBand].frameEnabled, false);
        Assign(look_.bands[kMorphBoostBand].handle.visible, false);
    }
}

// The record holds an off bit while the cell takes an on state, hence the negation.
void EqConsole::PaintPeqCell(int channel) { host_.OverviewPeqCell(map_.family, channel, !Reader().EqOff(channel)); }

// Sends what the record holds, not what the controls show, so the values must be stored first.
// Returns the result of the last command sent.
int EqConsole::SendBand(int channel, int band, bool morphSet)
{
    const auto c = static_cast<uint8_t>(channel);
    if (morphSet) {
        const int result = Send(kEqBandCommand, kMorphTarget, c, static_cast<uint8_t>(band), 0,
                                BandByte(map_.inEqMorphGain, channel, band));
        // The middle control changes two bands, so band 2 follows, but only once band 1 returned
        // 0.
        if (band == kMorphMiddleBand && result == 0)
            return Send(kEqBandCommand, kMorphTarget, c, kMorphBoostBand, 0,
                        BandByte(map_.inEqMorphGain, channel, kMorphBoostBand));
        return result;
    }
    return Send(kEqBandCommand, kInputTarget, c, static_cast<uint8_t>(band), BandByte(map_.inEqType, channel, band),
                BandByte(map_.inEqGain, channel, band), BandByte(map_.inEqFreqHi, channel, band),
                BandByte(map_.inEqFreqLo, channel, band), BandByte(map_.inEqQ, channel, band));
}

void EqConsole::LinkLoadEqFilter(int channel, int band)
{
    if (!Valid(channel) || band < 0 || band >= kBands || !PairIsLinked(channel))
        return;
    const int partner = PartnerOf(channel);
    if (!Valid(partner))
        return;
    // The source channel's EQ Morph bit picks the set to copy; the partner's own bit is not
    // consulted.
    const bool morph = Reader().MorphOn(channel);
    // Copies whole bytes, so the bypass bit travels with the gain.
    const auto copy = [&](int field, int b) { BandByte(field, partner, b) = BandByte(field, channel, b); };
    if (morph) {
        copy(map_.inEqMorphGain, band);
        if (band == kMorphMiddleBand)
            copy(map_.inEqMorphGain, kMorphBoostBand);
    } else {
        for (int field : {map_.inEqType, map_.inEqFreqHi, map_.inEqFreqLo, map_.inEqQ, map_.inEqGain})
            copy(field, band);
    }
    PaintPeqCell(partner);
    if (EqSendEnabled == 1 && !EqBandsReloading)
        SendBand(partner, band, morph);
}

void EqConsole::Grafica_filtro_Inp(int band) { graph_.Grafica_filtro_Inp(Slot(), Record(), ShownChannel(), band); }

void EqConsole::graf_hp_Inp() { graph_.graf_hp_Inp(Slot(), Record(), ShownChannel()); }

void EqConsole::ApplyBandEdit(int band)
{
    const int channel = ShownChannel();
    // Must come first, since LoadEqFilter and LinkLoadEqFilter both test it before they send.
    EqSendEnabled = 1;
    LoadEqFilter(channel, band);
    Grafica_filtro_Inp(band);
    // Storing the middle control may have changed band 2 as well, so its curve needs redrawing.
    if (band == kMorphMiddleBand && Reader().MorphOn(channel))
        Grafica_filtro_Inp(kMorphBoostBand);
    // Comes after LoadEqFilter because it copies the bytes that call has just stored.
    LinkLoadEqFilter(channel, band);
}

} // namespace qz::channel_eq
