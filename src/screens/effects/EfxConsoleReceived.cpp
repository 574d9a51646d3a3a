// Another client's change on the open editor: its controls take the values the received message
// names, and the commits they would run on a user edit only paint. The fill flag keeps every
// record write out, the received flag the copies to a linked partner and the sends.
#include "screens/effects/EfxEditorConsole.h"

#include "link/ScopedFlag.h"

#include <algorithm>

namespace qz::effects {

void EfxEditorConsole::ShowReceivedPair(int pair)
{
    const ScopedFlag filling(filling_);
    const ScopedFlag received(showingReceived_);
    RefillPair(pair);
}

void EfxEditorConsole::ShowReceivedBandControls(int Index, int gainCode, int qCode, const QString& frequency)
{
    if (Index < 0 || Index >= kEfxEqBandCount)
        return;
    EfxEqBandLook& band = look_.eq[static_cast<size_t>(Index)];
    band.gainCode = std::clamp(gainCode, 0, kEqGainCodes - 1);
    band.qCode = std::clamp(qCode, 0, kEqQCodes - 1);
    band.freqText = frequency;
}

void EfxEditorConsole::ShowReceivedBand(int Index)
{
    const ScopedFlag filling(filling_);
    const ScopedFlag received(showingReceived_);
    host_.EqSendEnabled() = false;
    LoadEfxEqFilter(Index);
}

// The filter of the member shown, as the fill shows it (the handler has stored the bytes).
void EfxEditorConsole::ShowReceivedFilter(int Index)
{
    if (Index >= 0 && Index < kEfxFilterCount)
        FillFilter(Index, EditedMember(kEfxFilters[static_cast<size_t>(Index)].pair));
}

// The text follows the box's own law from the step shown; a decay index beyond its table
// leaves the text as it is.
void EfxEditorConsole::ShowReceivedPar(int Index, int step)
{
    if (Index < 0 || Index >= kEfxParCount)
        return;
    const ScopedFlag filling(filling_);
    SetParStep(Index, step);
    const int member = EditedMember(kEfxPars[static_cast<size_t>(Index)].pair);
    // The room decay reads its table at the stored index, as the room type's fill does.
    if (Index == kParRoomDecay)
        ShowRoomDecayText(member);
    else
        ShowParText(Index, member, look_.par[static_cast<size_t>(Index)].step);
}

void EfxEditorConsole::ShowReceivedParStep(int Index, int step)
{
    if (Index >= 0 && Index < kEfxParCount)
        SetParStep(Index, step);
}

void EfxEditorConsole::ShowReceivedLfoTable(int listIndex)
{
    look_.lfoTable = ListIndexOf(listIndex, static_cast<int>(kLfoTableItems.size()));
}

void EfxEditorConsole::ShowReceivedModType(int listIndex)
{
    look_.modType = ListIndexOf(listIndex, static_cast<int>(kModTypeItems.size()));
}

void EfxEditorConsole::ShowReceivedRoomType(int listIndex)
{
    look_.roomType = ListIndexOf(listIndex, static_cast<int>(kRoomTypeItems.size()));
}

} // namespace qz::effects
