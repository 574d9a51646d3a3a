// High-pass and low-pass filters of an output bus: slope list and frequency box.
#include "screens/outputs/OutputCommands.h"
#include "screens/outputs/OutputConsole.h"

#include "link/AddressBytes.h"
#include "link/ScopedFlag.h"
#include "link/connect/TypedNumber.h"
#include "state/ValueLaws.h"

#include <algorithm>

namespace qz::outputs {

namespace {

// Slope codes 1..6 are filters; 0 is "Bypass" and the list has no entry above 6.
constexpr int kHighestSlope = 6;

bool IsFilterIndex(int i) { return i == 0 || i == 1; }

} // namespace

BusFields::Filter OutputConsole::FilterFields(int i) const
{
    return FieldsOf(AuxIndex()).filter[static_cast<size_t>(i)];
}

int OutputConsole::StoredFilterFrequency(int i)
{
    const BusFields::Filter f = FilterFields(i);
    return At(f.freqHi) * 256 + At(f.freqLo);
}

// A stored frequency beyond 20..20000 Hz shows at the nearer end.
void OutputConsole::SetFilterControls(int i)
{
    const uint8_t type = At(FilterFields(i).type);
    FilterLook& filter = look_.filters[static_cast<size_t>(i)];
    ScopedFlag settingControls(host_.ControlsBeingSet(), true);
    Assign(filter.slope, type <= kHighestSlope ? int(type) : -1);
    WriteText(filter.freq, std::to_string(std::clamp(StoredFilterFrequency(i), kLowestHz, kHighestHz)));
}

// Both slope choices and frequencies, both filters applied, then both curves.
void OutputConsole::FillFilters()
{
    for (int i : {0, 1})
        SetFilterControls(i);
    for (int i : {0, 1})
        ApplyFilter(i, false);
    for (int i : {0, 1})
        FilterCurve(i);
}

void OutputConsole::LoadHPLP(int i)
{
    if (IsFilterIndex(i))
        ApplyFilter(i, true);
}

// Without `store` the filter is shown as it would be stored and the record keeps what it
// holds. A list without a selection keeps the stored slope.
void OutputConsole::ApplyFilter(int i, bool store)
{
    const int n = AuxIndex();
    const BusFields::Filter f = FilterFields(i);
    FilterLook& filter = look_.filters[static_cast<size_t>(i)];

    const double typed = connect::ReadTypedNumber(filter.freq.text).value_or(StoredFilterFrequency(i));
    const int hz = static_cast<int>(connect::RoundHalfEven(std::clamp<double>(typed, kLowestHz, kHighestHz)));
    if (store) {
        const AddressBytes bytes = AddressToBytes(hz);
        At(f.freqHi) = bytes[2];
        At(f.freqLo) = bytes[3];
        if (filter.slope >= 0)
            At(f.type) = static_cast<uint8_t>(filter.slope);
    }
    // The box always shows the frequency taken, also after a refused key.
    WriteText(filter.freq, std::to_string(hz));
    PlaceFilterHandle(i, filter.slope >= 0 ? filter.slope : At(f.type), hz);
    Send(kCmdHpLp, {bus_.targetKind, IndexByte(n), static_cast<uint8_t>(i), At(f.type), At(f.freqHi), At(f.freqLo),
                    0, 0});
}

// Shown for slopes 1..6 only: "Bypass" and a slope the list does not hold hide it.
void OutputConsole::PlaceFilterHandle(int i, int type, double hz)
{
    HandleLook& handle = look_.handles[static_cast<size_t>(bus_.eqBands + i)];
    const bool shown = type >= 1 && type <= kHighestSlope;
    Assign(handle.visible, shown);
    if (!shown)
        return;
    const HandlePlace at = FilterHandlePlace(geometry_, hz);
    Assign(handle.left, at.left);
    Assign(handle.top, at.top);
}

void OutputConsole::LoadHPLPExternal(int i)
{
    if (!IsFilterIndex(i))
        return;
    const uint8_t type = At(FilterFields(i).type);
    const double typed = connect::ReadTypedNumber(look_.filters[static_cast<size_t>(i)].freq.text)
                             .value_or(StoredFilterFrequency(i));
    PlaceFilterHandle(i, type, std::clamp<double>(typed, kLowestHz, kHighestHz));
    FilterCurve(i);
}

void OutputConsole::ComboHpLP_Click(int i, int slope)
{
    if (!IsFilterIndex(i))
        return;
    Assign(look_.filters[static_cast<size_t>(i)].slope, std::clamp(slope, -1, kHighestSlope));
    if (host_.ControlsBeingSet())
        return;
    LoadHPLP(i);
    FilterCurve(i);
}

void OutputConsole::TxtHpLpF_Apply(int i, const std::string& text, bool redrawCurve)
{
    if (!IsFilterIndex(i))
        return;
    look_.filters[static_cast<size_t>(i)].freq.text = text;
    LoadHPLP(i);
    if (redrawCurve)
        FilterCurve(i);
}

void OutputConsole::TxtHpLpF_MouseUp(int i)
{
    if (IsFilterIndex(i))
        FilterCurve(i);
}

void OutputConsole::ShowReceivedFilter(int i)
{
    if (!IsFilterIndex(i))
        return;
    SetFilterControls(i);
    LoadHPLPExternal(i);
}

} // namespace qz::outputs
