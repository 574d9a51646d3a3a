// The eleven effect parameters (commit, text, command, linked repeat), the room and modulation
// types, the LFO table and the modulation block.
#include "screens/effects/EfxEditorConsole.h"

#include "link/ScopedFlag.h"
#include "platform/ui/NumberText.h"
#include "screens/effects/EfxCommands.h"
#include "screens/effects/EfxValueSteps.h"
#include "state/LookupTables.h"

#include <algorithm>
#include <vector>

namespace qz::effects {

namespace {

// The highest reverb decay index the decay table holds.
constexpr int kRevDecayLast = kEfxParMax[kParRevDecay];

} // namespace

// SetParStep clamps to 0..kEfxParMax before LoadEfxPar reads the step back from look_, so the
// commit never sees the raw argument. The ControlsBeingSet test keeps a fill that moves the
// control from committing.
void EfxEditorConsole::UpDownEfxPar_Change(int Index, int step)
{
    if (host_.ControlsBeingSet() || Index < 0 || Index >= kEfxParCount)
        return;
    SetParStep(Index, step);
    LoadEfxPar(Index);
}

// Commits the step held in look_: splits it into the record bytes of the member shown, rewrites
// the text, then sends. While filling_ is up Store writes nothing, so the same call only refreshes
// the text and builds its command from the bytes already stored.
void EfxEditorConsole::LoadEfxPar(int Index)
{
    if (Index < 0 || Index >= kEfxParCount || Index == kParWaveShaping)
        return;
    const EfxRecordMap& map = Map();
    const int pair = kEfxPars[static_cast<size_t>(Index)].pair;
    const int m = EditedMember(pair);
    const int s = look_.par[static_cast<size_t>(Index)].step;
    const std::optional<ModTypeUse> use = ModTypeUseOf(Byte(map.modType, m));
    // Delay steps count twentieths: a step of 250 splits into whole 12 and remainder 10, which the
    // fills join again as 20 * 12 + 10.
    const int whole = s / 20;

    // The fields the commit writes, copied to the second member of a linked pair.
    std::vector<int> written;
    // The offset is noted even when filling_ keeps Store from writing; CopiesToPartner is false
    // then, so the list goes unused.
    const auto write = [&](int offset, int value) {
        Store(offset, m, value);
        written.push_back(offset);
    };
    switch (Index) {
    case kParDensity: write(map.revDensity, s); break;
    case kParRevDecay: write(map.revDecayIdx, s); break;
    case kParPreDelay:
        write(map.revPreDlyMs, whole);
        write(map.revPreDlyFrac, s % 20);
        break;
    case kParDelay:
        // The whole part needs two bytes: step 13600 gives whole 680, stored as 2 and 168, with a
        // remainder of 0.
        write(map.dlyMsHi, whole / 256);
        write(map.dlyMsLo, whole % 256);
        write(map.dlyFrac, s % 20);
        break;
    case kParDelayFeedback: write(map.dlyFbk, s); break;
    case kParModRate:
        // Without a known use for the stored type there is no telling which rate field applies, so
        // nothing is stored, shown or sent.
        if (!use)
            return;
        write(use->phaser ? map.phaserRateHi : map.modRateHi, s / 256);
        write(use->phaser ? map.phaserRateLo : map.modRateLo, s % 256);
        break;
    case kParModFeedback:
        // A phaser type passes even when its feedback flag is off, because it keeps its feedback
        // in a field of its own.
        if (!use || !(use->feedback || use->phaser))
            return;
        write(use->phaser ? map.phaserFbk : map.modFbk, s);
        break;
    case kParTremoloRate:
        write(map.tremoloRateHi, s / 256);
        write(map.tremoloRateLo, s % 256);
        break;
    case kParRoomDecay:
        write(map.roomDecayIdx, s);
        // A linked room commit carries the first member's type, so the partner takes it too.
        written.push_back(map.roomType);
        break;
    case kParModAmp: write(map.modAmp, s); break;
    default: return;
    }
    ShowParText(Index, m, s);

    // Modulation values travel as one block. SendModBlock28 makes the linked copy itself, from the
    // block's own offsets, so the written list is not needed on this path.
    if (pair == kModulationPair) {
        if (Family() == 1)
            SendModBlock28(m);
        else
            SendModBlock();
        return;
    }
    const int sent = SendParCommand(Index, m, m);
    // A result of -1 leaves the partner's bytes alone; the edited member keeps what was stored
    // before the send.
    if (sent == -1 || !CopiesToPartner(pair))
        return;
    for (int offset : written)
        Byte(offset, 1) = Byte(offset, 0);
    // The partner's command is built from the first member's bytes and only addressed to the
    // second. A linked pair shows its first member, so m was 0 above.
    SendParCommand(Index, 0, 1);
}

// The reverb, delay or room command built from member m's bytes, addressed to memberByte.
int EfxEditorConsole::SendParCommand(int Index, int m, int memberByte)
{
    const EfxRecordMap& map = Map();
    const auto member = static_cast<uint8_t>(memberByte);
    // The pair picks the command, not the parameter: each command carries the pair's other values
    // too, so editing one resends them as the record holds them.
    switch (kEfxPars[static_cast<size_t>(Index)].pair) {
    case kReverbPair:
        return Send(kCmdEfxReverb, {Byte(map.revPreDlyMs, m), Byte(map.revDecayIdx, m), Byte(map.revDensity, m),
                                    Byte(map.revPreDlyFrac, m), Byte(map.revPar5, m), member, 0, 0});
    case kDelayPair:
        return Send(kCmdEfxDelay, {Byte(map.dlyMsHi, m), Byte(map.dlyMsLo, m), Byte(map.dlyFbk, m),
                                   Byte(map.dlyFrac, m), member, 0, 0, 0});
    case kRoomPair:
        return Send(kCmdEfxRoom, {Byte(map.roomType, m), Byte(map.roomDecayIdx, m), 0, member, 0, 0, 0, 0});
    default: return 0;
    }
}

void EfxEditorConsole::ShowParText(int Index, int member, int step)
{
    QString& text = look_.par[static_cast<size_t>(Index)].text;
    switch (kEfxPars[static_cast<size_t>(Index)].law) {
    case ParLaw::Percent: text = QString::number(step); break;
    case ParLaw::RevDecay:
        // The clamp keeps a step outside the table from reading past it; such a step shows the
        // nearest end.
        text = EfxValueText(host_.Tables().RevDecay[static_cast<size_t>(std::clamp(step, 0, kRevDecayLast))]);
        break;
    case ParLaw::Twentieths: text = EfxValueText(TwentiethsValue(step)); break;
    case ParLaw::Rate: text = EfxValueText(RateValue(step)); break;
    case ParLaw::RoomDecay: {
        // An index beyond the table shows its last entry.
        const std::span<const double> table = RoomDecayTable(host_.Tables(), ShownRoomType(member));
        // With no table the text stays as it was. Negative steps are raised to 0 before the cast,
        // since as size_t they would wrap to a huge index and show the last entry.
        if (!table.empty())
            text = EfxValueText(table[std::min(static_cast<size_t>(std::max(step, 0)), table.size() - 1)]);
        break;
    }
    case ParLaw::None: break;
    }
}

// Fills the 16-channel step only, not its text. InitFrmEditEFX runs LoadEfxPar afterwards, which
// derives the text from this step.
void EfxEditorConsole::InitLoadEfxPar(int Index)
{
    if (Family() != 0)
        return;
    const EfxRecordMap& map = Map();
    const std::optional<ModTypeUse> use = ModTypeUseOf(Byte(map.modType));
    const auto word = [this](int hi, int lo) { return Byte(hi) * 256 + Byte(lo); };
    switch (Index) {
    case kParDensity: SetParStep(Index, Byte(map.revDensity)); break;
    case kParRevDecay: SetParStep(Index, Byte(map.revDecayIdx)); break;
    case kParPreDelay: SetParStep(Index, 20 * Byte(map.revPreDlyMs) + Byte(map.revPreDlyFrac)); break;
    case kParDelay: SetParStep(Index, 20 * word(map.dlyMsHi, map.dlyMsLo) + Byte(map.dlyFrac)); break;
    case kParDelayFeedback: SetParStep(Index, Byte(map.dlyFbk)); break;
    case kParModRate:
        // A type without a known use leaves the previous step in place, since neither rate field
        // can be chosen.
        if (use)
            SetParStep(Index, use->phaser ? word(map.phaserRateHi, map.phaserRateLo)
                                          : word(map.modRateHi, map.modRateLo));
        break;
    case kParModFeedback:
        if (use && (use->feedback || use->phaser))
            SetParStep(Index, Byte(use->phaser ? map.phaserFbk : map.modFbk));
        break;
    case kParTremoloRate: SetParStep(Index, word(map.tremoloRateHi, map.tremoloRateLo)); break;
    case kParRoomDecay: SetParStep(Index, Byte(map.roomDecayIdx)); break;
    case kParModAmp: SetParStep(Index, Byte(map.modAmp)); break;
    default: break;
    }
}

void EfxEditorConsole::UpdateDelayChanged(int Index)
{
    // A typed 700 is cut to 680 and the box rewritten before SearchDelay turns the number into a
    // step.
    ApplyTypedValue(Index, 0, 680, SearchDelay);
}

void EfxEditorConsole::UpdateRateChanged(int Index)
{
    ApplyTypedValue(Index, 0.01, 8, SearchRate);
}

// The text of parameter Index clamped to low..high (the text rewritten at a bound), snapped to
// its step and committed.
void EfxEditorConsole::ApplyTypedValue(int Index, double low, double high, int (*search)(double))
{
    if (Index < 0 || Index >= kEfxParCount)
        return;
    QString& text = look_.par[static_cast<size_t>(Index)].text;
    // Text that holds no number ends here: it stays as typed, and the step and the record keep
    // their values.
    std::optional<double> value = ui::ParseTypedNumber(text);
    if (!value)
        return;
    if (*value > high) {
        text = EfxValueText(high);
        value = high;
    } else if (*value < low) {
        text = EfxValueText(low);
        value = low;
    }
    {
        // The flag covers the step change so that a change event from the control is ignored by
        // UpDownEfxPar_Change; otherwise the value could be committed twice.
        const ScopedFlag setting(host_.ControlsBeingSet());
        SetParStep(Index, search(*value));
    }
    // LoadEfxPar does not test the flag and commits once. Its ShowParText call replaces the typed
    // text with the value of the step that was found.
    LoadEfxPar(Index);
}

// ---------------------------------------------------------------- types

void EfxEditorConsole::ComboEfx4_Click(int listIndex)
{
    if (host_.ControlsBeingSet())
        return;
    // An index outside the list becomes kNoListEntry, which LoadRoomType does not store.
    look_.roomType = ListIndexOf(listIndex, static_cast<int>(kRoomTypeItems.size()));
    LoadRoomType();
}

void EfxEditorConsole::ComboEfx3_Click(int listIndex)
{
    if (host_.ControlsBeingSet())
        return;
    look_.modType = ListIndexOf(listIndex, static_cast<int>(kModTypeItems.size()));
    LoadModType();
}

void EfxEditorConsole::Combo3_Click(int listIndex)
{
    if (host_.ControlsBeingSet())
        return;
    look_.lfoTable = ListIndexOf(listIndex, static_cast<int>(kLfoTableItems.size()));
    LoadModTable();
}

// Serves both a user's choice and the fills, which call it with filling_ up: the stores and the
// partner copy then drop out and the decay text is still refreshed.
void EfxEditorConsole::LoadRoomType()
{
    const EfxRecordMap& map = Map();
    const int m = EditedMember(kRoomPair);
    // Without a list entry the record keeps its type byte, and that byte is what gets sent.
    if (look_.roomType != kNoListEntry)
        Store(map.roomType, m, look_.roomType);
    // The decay index is unchanged, but each type reads it in its own table, so the text has to be
    // derived again after the type is stored.
    ShowRoomDecayText(m);
    host_.ReturnTypesChanged();
    // Both sends use these values. For a linked pair m is 0, so they are also the bytes the
    // partner receives.
    const uint8_t type = Byte(map.roomType, m);
    const uint8_t decay = Byte(map.roomDecayIdx, m);
    const uint8_t member = static_cast<uint8_t>(m);
    if (Send(kCmdEfxRoom, {type, decay, 0, member, 0, 0, 0, 0}) == -1 || !CopiesToPartner(kRoomPair))
        return;
    Byte(map.roomType, 1) = Byte(map.roomType, 0);
    Byte(map.roomDecayIdx, 1) = Byte(map.roomDecayIdx, 0);
    host_.ReturnTypesChanged();
    Send(kCmdEfxRoom, {type, decay, 0, 1, 0, 0, 0, 0});
}

void EfxEditorConsole::LoadModType()
{
    const EfxRecordMap& map = Map();
    const int m = EditedMember(kModulationPair);
    if (look_.modType != kNoListEntry)
        Store(map.modType, m, look_.modType);
    host_.ReturnTypesChanged();
    if (Family() == 0) {
        // The refill reads the type from the record, so it has to follow the store above; it
        // switches the labels and loads the values the new type uses.
        InitEfx3();
        Send(kCmdEfxModType, {0, kModTypeEffect16, Byte(map.modType), 0, 0, 0, 0, 0});
        return;
    }
    // InitEfx37 raises filling_ only for its own run, so the partner copy further down is still
    // allowed on a user's choice.
    InitEfx37();
    const uint8_t type = Byte(map.modType, m);
    if (Send(kCmdEfxModType, {0, static_cast<uint8_t>(m), type, 0, 0, 0, 0, 0}) == -1)
        return;
    if (!CopiesToPartner(kModulationPair))
        return;
    // Only the type byte is copied here; the offsets in modBlock are copied when SendModBlock28
    // next runs.
    Byte(map.modType, 1) = Byte(map.modType, 0);
    host_.ReturnTypesChanged();
    Send(kCmdEfxModType, {0, 1, type, 0, 0, 0, 0, 0});
}

void EfxEditorConsole::LoadModTable()
{
    const EfxRecordMap& map = Map();
    const int m = EditedMember(kModulationPair);
    const std::optional<ModTypeUse> use = ModTypeUseOf(Byte(map.modType, m));
    // Phaser types keep their LFO table in a separate field. A type without modulation stores
    // nothing, yet the block is still sent.
    if (use && use->modulation && look_.lfoTable != kNoListEntry)
        Store(use->phaser ? map.phaserTable : map.modTable, m, look_.lfoTable);
    if (Family() == 1)
        SendModBlock28(m);
    else
        SendModBlock();
}

void EfxEditorConsole::SendModBlock()
{
    if (Family() != 0)
        return;
    SendModBlockOf(0, 0);
}

void EfxEditorConsole::SendModBlock28(int member)
{
    if (Family() != 1 || member < 0 || member > 1)
        return;
    // A linked pair shows member 0, so the block just sent holds the same bytes that are copied to
    // member 1 and sent again for it.
    if (SendModBlockOf(member, member) == -1 || !CopiesToPartner(kModulationPair))
        return;
    for (int offset : Map().modBlock)
        Byte(offset, 1) = Byte(offset, 0);
    SendModBlockOf(0, 1);
}

// The block of member m's bytes; the 28-channel block names the member it is for.
int EfxEditorConsole::SendModBlockOf(int m, int memberByte)
{
    // One byte longer than the block, to hold the member number; the 16-channel length below
    // leaves that byte out.
    std::array<uint8_t, kModBlockBytes + 1> payload{};
    const EfxRecordMap& map = Map();
    for (size_t i = 0; i < map.modBlock.size(); ++i)
        payload[i] = Byte(map.modBlock[i], m);
    payload[kModBlockBytes] = static_cast<uint8_t>(memberByte);
    const size_t length = Family() == 1 ? payload.size() : static_cast<size_t>(kModBlockBytes);
    // For a received change 0 is returned, which callers do not take for the failure value -1.
    if (showingReceived_)
        return 0;
    return host_.SendModulationBlock(std::span<const uint8_t>(payload.data(), length));
}

} // namespace qz::effects
