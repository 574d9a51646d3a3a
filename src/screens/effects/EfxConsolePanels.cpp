// The panel fills: the four pair panels of the 28-channel family for the member shown, and the
// 16-channel modulation panel. Each raises its own send guard, so a refill after a member
// switch, a link or a type change sends nothing.
#include "screens/effects/EfxEditorConsole.h"

#include "link/ScopedFlag.h"
#include "screens/effects/EfxValueSteps.h"
#include "state/LookupTables.h"
#include "state/ValueLaws.h"

#include <algorithm>

namespace qz::effects {

namespace {

constexpr int kFx1LowPass = 5;

struct FilterShown {
    int hz;
    int type;
};

// The FX1 low-pass as its panel shows it: a high byte above 78 counts as 78, then a frequency
// above 20000 Hz shows as 20000 and one below 20 Hz as 6000; a type beyond the list as "Bypass".
FilterShown Fx1LowPassShown(int hi, int lo, int type)
{
    int hz = std::min(hi, 78) * 256 + lo;
    if (hz > kHighestHz)
        hz = kHighestHz;
    if (hz < kLowestHz)
        hz = 6000;
    return {hz, type < static_cast<int>(kFilterTypeItems.size()) ? type : 0};
}

// The other filters: the frequency at the nearer end of 20..20000 Hz; a type beyond the list
// names no entry (the list shows "Bypass", and an edit of the frequency keeps the stored type).
FilterShown FilterShownOf(int Index, int hi, int lo, int type)
{
    if (Index == kFx1LowPass)
        return Fx1LowPassShown(hi, lo, type);
    return {std::clamp(hi * 256 + lo, kLowestHz, kHighestHz),
            ListIndexOf(type, static_cast<int>(kFilterTypeItems.size()))};
}

} // namespace

void EfxEditorConsole::SetParStep(int Index, int step)
{
    look_.par[static_cast<size_t>(Index)].step = std::clamp(step, 0, kEfxParMax[static_cast<size_t>(Index)]);
}

void EfxEditorConsole::FillFilter(int Index, int member)
{
    const EfxFilterFields& f = Map().filters[static_cast<size_t>(Index)];
    EfxFilterLook& look = look_.filter[static_cast<size_t>(Index)];
    const int hi = Byte(f.freqHi, member);
    const int lo = Byte(f.freqLo, member);
    const int type = Byte(f.type, member);
    const FilterShown shown = FilterShownOf(Index, hi, lo, type);
    look.freqText = QString::number(shown.hz);
    look.type = shown.type;
}

void EfxEditorConsole::FillEqBand(int Index, int member)
{
    const EfxEqFields& e = Map().eq[static_cast<size_t>(Index)];
    EfxEqBandLook& look = look_.eq[static_cast<size_t>(Index)];
    look.freqText = QString::number(Byte(e.freqHi, member) * 256 + Byte(e.freqLo, member));
    look.gainCode = std::min(Byte(e.gain, member) & 0x7F, kEqGainCodes - 1);
    look.qCode = std::min<int>(Byte(e.q, member), kEqQCodes - 1);
}

// Fills a band's controls and takes them in for display, sending nothing.
void EfxEditorConsole::FillAndShowBand(int Index, int member)
{
    {
        const ScopedFlag setting(host_.ControlsBeingSet());
        FillEqBand(Index, member);
    }
    host_.EqSendEnabled() = false;
    LoadEfxEqFilter(Index);
}

void EfxEditorConsole::InitEfx15()
{
    if (Family() != 1)
        return;
    const ScopedFlag efxSuppressed(host_.EfxSendingSuppressed());
    const ScopedFlag filling(filling_);
    const EfxRecordMap& map = Map();
    const int m = EditedMember(kReverbPair);
    {
        const ScopedFlag setting(host_.ControlsBeingSet());
        SetParStep(kParDensity, Byte(map.revDensity, m));
        SetParStep(kParRevDecay, Byte(map.revDecayIdx, m));
        SetParStep(kParPreDelay, 20 * Byte(map.revPreDlyMs, m) + Byte(map.revPreDlyFrac, m));
        for (int i : {kParDensity, kParRevDecay, kParPreDelay})
            ShowParText(i, m, look_.par[static_cast<size_t>(i)].step);
        FillFilter(0, m);
        FillFilter(5, m);
    }
    for (int b = 0; b < kReverbBands; ++b)
        FillAndShowBand(b, m);
}

void EfxEditorConsole::InitEfx26()
{
    if (Family() != 1)
        return;
    const ScopedFlag efxSuppressed(host_.EfxSendingSuppressed());
    const ScopedFlag filling(filling_);
    const EfxRecordMap& map = Map();
    const int m = EditedMember(kDelayPair);
    {
        const ScopedFlag setting(host_.ControlsBeingSet());
        SetParStep(kParDelay, 20 * (Byte(map.dlyMsHi, m) * 256 + Byte(map.dlyMsLo, m)) + Byte(map.dlyFrac, m));
        SetParStep(kParDelayFeedback, Byte(map.dlyFbk, m));
        for (int i : {kParDelay, kParDelayFeedback})
            ShowParText(i, m, look_.par[static_cast<size_t>(i)].step);
        FillFilter(1, m);
        FillFilter(2, m);
    }
    FillAndShowBand(4, m);
}

void EfxEditorConsole::InitEfx37()
{
    if (Family() != 1)
        return;
    const ScopedFlag efxSuppressed(host_.EfxSendingSuppressed());
    const ScopedFlag filling(filling_);
    const int m = EditedMember(kModulationPair);
    {
        const ScopedFlag setting(host_.ControlsBeingSet());
        look_.modType = ListIndexOf(Byte(Map().modType, m), static_cast<int>(kModTypeItems.size()));
    }
    FillModPanel(m, true);
    FillAndShowBand(5, m);
    const ScopedFlag setting(host_.ControlsBeingSet());
    FillFilter(3, m);
    FillFilter(4, m);
}

void EfxEditorConsole::InitEfx3()
{
    if (Family() != 0)
        return;
    const ScopedFlag efxSuppressed(host_.EfxSendingSuppressed());
    const ScopedFlag filling(filling_);
    FillModPanel(0, false);
}

void EfxEditorConsole::InitEfx48()
{
    if (Family() != 1)
        return;
    const ScopedFlag efxSuppressed(host_.EfxSendingSuppressed());
    const ScopedFlag filling(filling_);
    const EfxRecordMap& map = Map();
    const int m = EditedMember(kRoomPair);
    {
        const ScopedFlag setting(host_.ControlsBeingSet());
        look_.roomType = ListIndexOf(Byte(map.roomType, m), static_cast<int>(kRoomTypeItems.size()));
        SetParStep(kParRoomDecay, Byte(map.roomDecayIdx, m));
        ShowRoomDecayText(m);
    }
    LoadRoomType();
}

// The modulation panel for the type its list shows: labels, frames, LFO table and the values
// the type uses, each shown by its law. The 16-channel panel leaves the tremolo values of the
// combined types to the editor's fill.
void EfxEditorConsole::FillModPanel(int member, bool tremoloOfCombinedTypes)
{
    const EfxRecordMap& map = Map();
    const std::optional<ModTypeUse> use = ModTypeUseOf(ShownModType(member));
    if (!use)
        return;
    const auto show = [this, member](int Index, int step) {
        SetParStep(Index, step);
        ShowParText(Index, member, look_.par[static_cast<size_t>(Index)].step);
    };
    Paint(look_.labelMod, use->modulation ? QStringLiteral("MODULATION: ON") : QStringLiteral("MODULATION: OFF"));
    Paint(look_.labelModOn, use->modulation);
    Paint(look_.labelTremolo, use->tremolo ? QStringLiteral("TREMOLO: ON") : QStringLiteral("TREMOLO: OFF"));
    Paint(look_.labelTremoloOn, use->tremolo);
    Paint(look_.par[kParModFeedback].shown, use->feedback);
    Paint(look_.par[kParModRate].enabled, use->modulation);
    Paint(look_.lfoEnabled, use->modulation);
    Paint(look_.par[kParTremoloRate].enabled, use->tremolo);
    Paint(look_.par[kParModAmp].enabled, use->tremolo);

    if (use->modulation) {
        const ScopedFlag setting(host_.ControlsBeingSet());
        look_.lfoTable = ListIndexOf(Byte(use->phaser ? map.phaserTable : map.modTable, member),
                                     static_cast<int>(kLfoTableItems.size()));
    }
    if (use->modulation)
        show(kParModRate, use->phaser ? Byte(map.phaserRateHi, member) * 256 + Byte(map.phaserRateLo, member)
                                      : Byte(map.modRateHi, member) * 256 + Byte(map.modRateLo, member));
    if (use->feedback)
        show(kParModFeedback, Byte(map.modFbk, member));
    const bool tremoloOnly = use->tremolo && !use->modulation;
    if (tremoloOnly || (use->tremolo && tremoloOfCombinedTypes)) {
        show(kParTremoloRate, Byte(map.tremoloRateHi, member) * 256 + Byte(map.tremoloRateLo, member));
        show(kParModAmp, Byte(map.modAmp, member));
    }
}

// The stored decay index, which may lie beyond the step range of the arrows, read in the table
// of the room type shown.
void EfxEditorConsole::ShowRoomDecayText(int member)
{
    ShowParText(kParRoomDecay, member, Byte(Map().roomDecayIdx, member));
}

int EfxEditorConsole::ShownModType(int member)
{
    const int entries = static_cast<int>(kModTypeItems.size());
    return ShownEntry(ListIndexOf(Byte(Map().modType, member), entries), entries);
}

int EfxEditorConsole::ShownRoomType(int member)
{
    const int entries = static_cast<int>(kRoomTypeItems.size());
    return ShownEntry(ListIndexOf(Byte(Map().roomType, member), entries), entries);
}

} // namespace qz::effects
