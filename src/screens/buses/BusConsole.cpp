/*
 * Finds the state record a bus console edits and turns fader input into positions. Slot and shared
 * family are looked up on each call, so a span from Record() must not be kept across a change of
 * selection. A typed level goes through FaderUserMoved to the form's commit, while FillFader and
 * ShowFaderCode only refresh the look.
 */
#include "screens/buses/BusConsole.h"

#include "state/DeviceImage.h"
#include "state/RecordField.h"

#include <algorithm>

namespace qz::buses {

BusConsole::BusConsole(BusHost& host, int family) : host_(host), family_(family) {}

int BusConsole::Family() const
{
    if (family_ >= 0)
        return family_;
    return host_.Image().SelectedFamily == MixerFamily::Family28 ? 1 : 0;
}

int BusConsole::Slot() const { return std::clamp(host_.Image().SelectedDevice, 0, kSlotCount - 1); }

int BusConsole::View() const { return host_.StripView(Slot()); }

std::span<uint8_t> BusConsole::Record() const
{
    DeviceImage& image = host_.Image();
    const auto slot = static_cast<size_t>(Slot());
    if (Family() == 1)
        return RecordBytes(image.DeviceState28[slot]);
    return RecordBytes(image.DeviceState16[slot]);
}

bool BusConsole::PairLinked(int pair) const
{
    const BusFamily& f = Fam();
    // The sign test comes first because Byte() would turn a negative offset into a huge index.
    return f.efxLinkMask >= 0 && pair >= 0 && pair < 4 && MaskBit(Byte(f.efxLinkMask), pair);
}

FaderConsole::FaderConsole(BusHost& host, int family, FaderBank faders)
    : BusConsole(host, family), faders_(std::move(faders))
{
}

void FaderConsole::FaderUserMoved(int index, int position)
{
    if (!faders_.Has(index))
        return;
    // The position must be stored before the commit, which receives only the index.
    faders_.SetPosition(index, position);
    LoadInGainsFader(index);
}

strips::LevelKeyOutcome FaderConsole::FaderKeyPress(int index, int keyCode, const QString& boxText)
{
    if (host_.ControlsBeingSet() || keyCode < 0)
        return strips::LevelKeyOutcome::Pass;
    const strips::LevelKey key = strips::JudgeLevelKey(keyCode, boxText);
    if (key.value)
        FaderUserMoved(index, faders_.Steps() - strips::TypedLevelCode(*key.value, faders_.Steps()));
    return key.outcome;
}

void FaderConsole::FillFader(int index, int recordOffset)
{
    faders_.ShowCode(index, Byte(recordOffset));
}

void FaderConsole::ShowFaderCode(int index, int code)
{
    if (faders_.Has(index))
        faders_.ShowCode(index, code);
}

} // namespace qz::buses
