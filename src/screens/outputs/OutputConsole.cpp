/*
 * Fills the look of one output bus from the selected slot's record and supplies the small
 * accessors that edits also build on. Init picks the aux or main fill with sending suppressed. The
 * delay, feedback and compressor steps find their bytes through FieldsOf and At, set the codes
 * while ControlsBeingSet is raised, and then run the block's own routine to bring texts and
 * switches in line. Look changes gather in changed_ until TakeChanged collects them.
 */
#include "screens/outputs/OutputConsole.h"

#include "link/ScopedFlag.h"
#include "state/ChannelMask.h"
#include "state/DeviceImage.h"
#include "state/NameTables.h"
#include "state/RecordField.h"

#include <algorithm>

namespace qz::outputs {

// Host and descriptor are kept by reference and must outlive the console. The maxima have to be in
// place before any fill, because SetCode limits each code to them.
OutputConsole::OutputConsole(OutputHost& host, const OutputBusDescriptor& bus)
    : host_(host), bus_(bus), geometry_(GraphGeometryFor(bus.graphWidth, bus.graphHeight))
{
    // The design's ranges and first texts; the first fill replaces the texts.
    look_.delay.maximum = bus_.DelayMaximum(0);
    for (int i = 0; i < kCmpFields; ++i)
        look_.compressor[static_cast<size_t>(i)].maximum = CmpMaxOf(static_cast<CmpField>(i));
    look_.feedback.maximum = 12;
    look_.feedback.text = "2.5";
    for (FieldLook& boost : look_.dynFilter) {
        boost.maximum = 100;
        boost.text = "100";
    }
    for (EqBandLook& row : look_.bands) {
        row.type.maximum = 2;
        row.gain.maximum = 48;
        row.q.maximum = 197;
    }
    for (FilterLook& filter : look_.filters)
        filter.freq.text = "20000";
}

// Reading clears the flag, so it serves a single reader. It starts out true, which makes the first
// call report a change even before any edit.
bool OutputConsole::TakeChanged()
{
    const bool changed = changed_;
    changed_ = false;
    return changed;
}

int OutputConsole::Family() const
{
    return host_.Image().SelectedFamily == MixerFamily::Family28 ? 1 : 0;
}

// A selection outside the slots is pulled to the nearest one, so -1 gives slot 0 and the result
// can index the device arrays directly.
int OutputConsole::Slot() const
{
    return std::clamp(host_.Image().SelectedDevice, 0, kSlotCount - 1);
}

int OutputConsole::AuxIndex() const
{
    if (bus_.bus == OutputBus::Main)
        return 0;
    return std::clamp(host_.SelectedAux(Slot()), 0, AuxBusCount(Family()) - 1);
}

int OutputConsole::LimitAux(int n) const
{
    return bus_.bus == OutputBus::Main ? 0 : std::clamp(n, 0, AuxBusCount(Family()) - 1);
}

// The span looks into the live device image, so a write through At changes the record itself.
// Offsets must come from FieldsOf for the same family, as the two families keep separate records.
std::span<uint8_t> OutputConsole::Record()
{
    DeviceImage& image = host_.Image();
    const auto slot = static_cast<size_t>(Slot());
    if (Family() == 1)
        return RecordBytes(image.DeviceState28[slot]);
    return RecordBytes(image.DeviceState16[slot]);
}

BusFields OutputConsole::FieldsOf(int n) const
{
    return BusFieldsOf(Family(), bus_.bus, LimitAux(n));
}

uint8_t& OutputConsole::At(int offset)
{
    return Record()[static_cast<size_t>(offset)];
}

// A whole switch byte is read by its bit 0; an aux bus by its bit of the shared mask.
bool OutputConsole::SwitchSet(int offset, int bit)
{
    return MaskBit(At(offset), bit < 0 ? 0 : bit);
}

uint8_t OutputConsole::IndexByte(int n) const
{
    return static_cast<uint8_t>(LimitAux(n));
}

void OutputConsole::Send(int code, const std::array<uint8_t, 8>& args)
{
    // The blocks do not look at the result: a lost link is reported by the send routine, and
    // the record and the screen keep the new value either way.
    host_.SendCommand(code, args);
}

void OutputConsole::SetCode(FieldLook& field, int code)
{
    // With a maximum of 48, a code of 60 becomes 48 and -1 becomes 0.
    Assign(field.code, std::clamp(code, 0, field.maximum));
}

// Unlike Assign, this counts a write and marks the look changed even when the text is the same, so
// a repeated text still registers as written.
void OutputConsole::WriteText(FieldLook& field, const std::string& text)
{
    field.text = text;
    ++field.textWrites;
    changed_ = true;
}

void OutputConsole::SetEnabled(FieldLook& field, bool enabled)
{
    Assign(field.enabled, enabled);
}

// ---------------------------------------------------------------- filling

void OutputConsole::Init()
{
    // Covers the whole fill, since the steps run the same apply routines as edits do.
    ScopedFlag suppressed(host_.SendingSuppressed(), true);
    if (bus_.bus == OutputBus::Aux)
        InitAux();
    else
        InitMain();
}

void OutputConsole::InitAux()
{
    const int family = Family();
    const int n = AuxIndex();
    const BusFields f = FieldsOf(n);
    const DeviceImage& image = host_.Image();
    Assign(look_.delay.maximum, bus_.DelayMaximum(family));
    // AuxIndex has already limited n to the family's buses, so it fits whichever name table is
    // chosen.
    Assign(look_.busName, NameForDisplay(family == 1 ? image.AuxNames28[static_cast<size_t>(n)]
                                                     : image.AuxNames16[static_cast<size_t>(n)]));
    LoadInPhase(At(f.phase), n);
    FillDelay(f);
    FillFeedback(f);
    FillCompressor(f);
    FillGraphicEq();
    FillEqBands();
    FillFilters();
}

void OutputConsole::InitMain()
{
    const BusFields f = FieldsOf(0);
    {
        // The inner block ends the flag's scope before the dynamic filter is applied.
        ScopedFlag settingControls(host_.ControlsBeingSet(), true);
        SetCode(look_.dynFilter[0], At(f.dynFilterLoBoost));
        SetCode(look_.dynFilter[1], At(f.dynFilterHiBoost));
    }
    SendMainDLF(false);
    LoadMainDLF();
    LoadMainPhase();
    FillDelay(f);
    FillFilters();
    FillFeedback(f);
    FillCompressor(f);
    FillGraphicEq();
    FillEqBands();
    ShowViewGraphButton();
}

// A delay beyond the field's range stands at the arrows' end; the record keeps it.
void OutputConsole::FillDelay(const BusFields& f)
{
    {
        ScopedFlag settingControls(host_.ControlsBeingSet(), true);
        SetCode(look_.delay, StoredDelay(f));
    }
    // Passing false for store matters: the code may have been limited, and storing it would
    // overwrite a longer delay in the record.
    ApplyDelay(AuxIndex(), false);
}

void OutputConsole::FillFeedback(const BusFields& f)
{
    {
        ScopedFlag settingControls(host_.ControlsBeingSet(), true);
        SetCode(look_.feedback, At(f.feedbackDisplacement));
    }
    PrintImageFeedbackByp();
    SendFeedbackEliminator(false);
}

void OutputConsole::FillCompressor(const BusFields& f)
{
    {
        ScopedFlag settingControls(host_.ControlsBeingSet(), true);
        for (size_t i = 0; i < kCmpFields; ++i) {
            const uint8_t stored = At(f.compressor[i]);
            // Bit 7 of the ratio byte is not part of the code: 0x85 gives 5, where the bare byte
            // would give 133.
            SetCode(look_.compressor[i], i == kRatio ? stored & 0x7F : stored);
        }
    }
    LoadInitCmp(AuxIndex());
}

} // namespace qz::outputs
