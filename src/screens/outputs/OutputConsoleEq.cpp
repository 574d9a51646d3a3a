// Parametric EQ of an output bus: applying a band, its controls, band bypass, EQ Enable and
// EQ Flat.
#include "screens/outputs/OutputCommands.h"
#include "screens/outputs/OutputConsole.h"
#include "screens/outputs/OutputEqShared.h"

#include "link/AddressBytes.h"
#include "link/ScopedFlag.h"
#include "link/connect/TypedNumber.h"
#include "state/ChannelMask.h"
#include "state/DeviceImage.h"

#include <algorithm>

namespace qz::outputs {

namespace {

constexpr uint8_t kBandBypassed = 0x80;
constexpr int kFlatGainCode = 24;

} // namespace

BusFields::EqBand OutputConsole::BandFields(int band) const
{
    return FieldsOf(AuxIndex()).eqBand[static_cast<size_t>(band)];
}

OutputEqShared& OutputConsole::Shared()
{
    return host_.EqShared();
}

bool OutputConsole::EqOff()
{
    const BusFields f = FieldsOf(AuxIndex());
    return SwitchSet(f.eqOff, f.eqOffBit);
}

int OutputConsole::StoredBandFrequency(int band)
{
    const BusFields::EqBand f = BandFields(band);
    return At(f.freqHi) * 256 + At(f.freqLo);
}

// The fills and the reloads show the record: codes beyond a control's range at its end.
void OutputConsole::SetBandControls(int band)
{
    const BusFields::EqBand f = BandFields(band);
    EqBandLook& row = look_.bands[static_cast<size_t>(band)];
    ScopedFlag settingControls(host_.ControlsBeingSet(), true);
    SetCode(row.gain, At(f.gain) & 0x7F);
    SetCode(row.q, At(f.q));
    WriteText(row.freq, std::to_string(StoredBandFrequency(band)));
    SetCode(row.type, At(f.type));
}

void OutputConsole::FillEqBands()
{
    for (int band = 0; band < bus_.eqBands; ++band) {
        SetBandControls(band);
        ApplyEqBand(band, false);
        BandCurve(band);
    }
}

void OutputConsole::LoadEqFilter(int n, int band)
{
    if (band < 0 || band >= bus_.eqBands || LimitAux(n) != AuxIndex())
        return;
    ApplyEqBand(band, true);
}

// Without `store` the band is shown as it would be stored and the record keeps what it holds.
void OutputConsole::ApplyEqBand(int band, bool store)
{
    const int n = AuxIndex();
    const BusFields::EqBand f = BandFields(band);
    EqBandLook& row = look_.bands[static_cast<size_t>(band)];

    // A text that is no number gives the stored frequency; the rest is limited to 20..20000 Hz
    // and taken to the whole hertz, halves to the even one.
    const double typed = connect::ReadTypedNumber(row.freq.text).value_or(StoredBandFrequency(band));
    const int hz = static_cast<int>(connect::RoundHalfEven(std::clamp(typed, 20.0, 20000.0)));
    if (store) {
        At(f.type) = static_cast<uint8_t>(row.type.code);
        At(f.gain) = static_cast<uint8_t>(row.gain.code | (At(f.gain) & kBandBypassed));
        At(f.q) = static_cast<uint8_t>(row.q.code);
        const AddressBytes bytes = AddressToBytes(hz);
        At(f.freqHi) = bytes[2];
        At(f.freqLo) = bytes[3];
    }

    WriteText(row.type, host_.Tables().EqTypeName[static_cast<size_t>(row.type.code)]);
    WriteText(row.gain, DecimalText(row.gain.code / 2.0 - 12.0));
    WriteText(row.freq, std::to_string(hz));
    WriteText(row.q, DecimalText(row.q.code * 0.1 + 0.3));
    const HandlePlace at = BandHandlePlace(geometry_, row.gain.code, hz);
    HandleLook& handle = look_.handles[static_cast<size_t>(band)];
    Assign(handle.left, at.left);
    Assign(handle.top, at.top);
    PaintEqState();

    if (host_.EqSendEnabled() == 1)
        Send(kCmdEqBand, {bus_.targetKind, IndexByte(n), static_cast<uint8_t>(band), At(f.type), At(f.gain),
                          At(f.freqHi), At(f.freqLo), At(f.q)});
}

// Every band row follows the record on both screens, also while the EQ is off.
void OutputConsole::PaintEqState()
{
    const bool on = !EqOff();
    const BusFields f = FieldsOf(AuxIndex());
    Assign(look_.eqOn, on);
    if (bus_.bus == OutputBus::Main)
        Assign(look_.flatEnabled, on);
    for (int band = 0; band < bus_.eqBands; ++band) {
        EqBandLook& row = look_.bands[static_cast<size_t>(band)];
        const bool active = (At(f.eqBand[static_cast<size_t>(band)].gain) & kBandBypassed) == 0;
        Assign(row.frameEnabled, on);
        Assign(row.bypassed, !active);
        for (FieldLook* field : {&row.gain, &row.type, &row.freq, &row.q})
            SetEnabled(*field, active);
        Assign(look_.handles[static_cast<size_t>(band)].visible, on && active);
    }
}

void OutputConsole::EqCodeChanged(int band, EqCode which, int code)
{
    if (band < 0 || band >= bus_.eqBands)
        return;
    EqBandLook& row = look_.bands[static_cast<size_t>(band)];
    SetCode(which == EqCode::Type ? row.type : which == EqCode::Gain ? row.gain : row.q, code);
    if (host_.ControlsBeingSet())
        return;
    host_.EqSendEnabled() = 1;
    LoadEqFilter(AuxIndex(), band);
    BandCurve(band);
}

void OutputConsole::TxtEqFreq_Apply(int band, const std::string& text)
{
    if (band < 0 || band >= bus_.eqBands)
        return;
    look_.bands[static_cast<size_t>(band)].freq.text = text;
    host_.EqSendEnabled() = 1;
    LoadEqFilter(AuxIndex(), band);
    BandCurve(band);
}

void OutputConsole::ImageCheckEqSByp_Click(int band)
{
    if (band < 0 || band >= bus_.eqBands)
        return;
    uint8_t& gain = At(BandFields(band).gain);
    gain ^= kBandBypassed;
    host_.EqSendEnabled() = 1;
    LoadEqFilter(AuxIndex(), band);
    BandCurve(band);
}

// The main switch writes 3 (off) or 0 from its bit 0; an aux bus toggles its own bit.
void OutputConsole::LabelCheckEqByp_Click()
{
    const int n = AuxIndex();
    const BusFields f = FieldsOf(n);
    uint8_t& stored = At(f.eqOff);
    uint8_t off = 0;
    if (f.eqOffBit < 0) {
        off = (stored & 1) != 0 ? 0 : 1;
        stored = off != 0 ? 3 : 0;
    } else {
        stored = static_cast<uint8_t>(ToggleBusBit(stored, f.eqOffBit));
        off = MaskBit(stored, f.eqOffBit) ? 1 : 0;
    }
    host_.EqSendEnabled() = 0;
    LoadEqFilter(n, 0);
    BandCurve(0);
    Send(kCmdEqOnOff, {bus_.targetKind, IndexByte(n), off, 0, 0, 0, 0, 0});
}

void OutputConsole::EqFlat()
{
    if (bus_.bus != OutputBus::Main)
        return;
    EqFlatfromExternal();
    Send(kCmdEqFlat, {bus_.targetKind, 0, 0, 0, 0, 0, 0, 0});
}

// Every gain at 0 dB; bypass, type, frequency and Q as they were. Nothing is sent. Only the
// gains are stored: a type, frequency or Q beyond its control stays in the record as it is.
void OutputConsole::EqFlatfromExternal()
{
    const bool indicator = bus_.bus == OutputBus::Main;
    if (indicator)
        Assign(look_.flatLit, true);
    for (int band = 0; band < bus_.eqBands; ++band) {
        uint8_t& gain = At(BandFields(band).gain);
        gain = static_cast<uint8_t>(kFlatGainCode | (gain & kBandBypassed));
        {
            ScopedFlag settingControls(host_.ControlsBeingSet(), true);
            SetCode(look_.bands[static_cast<size_t>(band)].gain, kFlatGainCode);
        }
        host_.EqSendEnabled() = 0;
        ApplyEqBand(band, false);
        BandCurve(band);
    }
    if (indicator)
        Assign(look_.flatLit, false);
}

// The record holds what the mixer reported; the band is shown from it and not stored back.
void OutputConsole::ShowReceivedBand(int band)
{
    if (band < 0 || band >= bus_.eqBands)
        return;
    SetBandControls(band);
    host_.EqSendEnabled() = 0;
    ApplyEqBand(band, false);
    BandCurve(band);
}

} // namespace qz::outputs
