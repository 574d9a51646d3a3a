// The panel fills: the four pair panels of the 28-channel family for the member shown, and the
// 16-channel modulation panel. Each raises its own send guard, so a refill after a member
// switch, a link or a type change sends nothing.
#include "screens/effects/EfxEditorConsole.h"

#include "link/ScopedFlag.h"
#include "screens/effects/EfxValueSteps.h"
#include "shell/LookupTables.h"
#include "shell/ShellState.h"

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
    if (hz > 20000)
        hz = 20000;
    if (hz < 20)
        hz = 6000;
    return {hz, type < static_cast<int>(kFilterTypeItems.size()) ? type : 0};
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
    const FilterShown shown = Index == kFx1LowPass ? Fx1LowPassShown(hi, lo, type) : FilterShown{hi * 256 + lo, type};
    look.freqText = QString::number(shown.hz);
    look.type = ListIndexOf(shown.type, static_cast<int>(kFilterTypeItems.size()));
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
    host_.Shell().EqSendEnabled = false;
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
    if (look_.modType != kNoListEntry)
        host_.SetLabelInfoEfx(kModulationPair, kModTypeReturnNames[static_cast<size_t>(look_.modType)]);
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

// The modulation panel for the stored type: labels, frames, LFO table and the values the type
// uses, each taken in through the parameter commit. The 16-channel panel leaves the tremolo
// values of the combined types to the editor's fill.
void EfxEditorConsole::FillModPanel(int member, bool tremoloOfCombinedTypes)
{
    const EfxRecordMap& map = Map();
    const int modType = Byte(map.modType, member);
    const std::optional<ModTypeUse> use = ModTypeUseOf(modType);
    if (!use)
        return;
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
    if (use->modulation) {
        const int rate = use->phaser ? Byte(map.phaserRateHi, member) * 256 + Byte(map.phaserRateLo, member)
                                     : Byte(map.modRateHi, member) * 256 + Byte(map.modRateLo, member);
        SetParStep(kParModRate, rate);
        LoadEfxPar(kParModRate);
    }
    if (use->feedback) {
        SetParStep(kParModFeedback, Byte(map.modFbk, member));
        LoadEfxPar(kParModFeedback);
    }
    const bool tremoloOnly = use->tremolo && !use->modulation;
    if (tremoloOnly || (use->tremolo && tremoloOfCombinedTypes)) {
        SetParStep(kParTremoloRate, Byte(map.tremoloRateHi, member) * 256 + Byte(map.tremoloRateLo, member));
        LoadEfxPar(kParTremoloRate);
        SetParStep(kParModAmp, Byte(map.modAmp, member));
        LoadEfxPar(kParModAmp);
    }
}

void EfxEditorConsole::ShowRoomDecayText(int member)
{
    const EfxRecordMap& map = Map();
    const std::span<const double> table = RoomDecayTable(host_.Tables(), Byte(map.roomType, member));
    const size_t index = Byte(map.roomDecayIdx, member);
    if (index < table.size())
        look_.par[kParRoomDecay].text = EfxValueText(table[index]);
}

} // namespace qz::effects
