/*
 * Locates the selected mixer's record and resolves a field and pair member to one byte of it, the
 * base on which the fills and commits of the effects editor rest. A user edit goes from look_
 * through Store into the record, then out through Send, and for a linked pair on to the second
 * member. filling_ blocks the stores and copies, showingReceived_ the sends. EfxMemberShown
 * decides which member is edited, so it has to be set before a pair is filled. Linking, unlinking
 * and switching members all update it first and refill or repaint afterwards.
 */
#include "screens/effects/EfxEditorConsole.h"

#include "link/ScopedFlag.h"
#include "screens/effects/EfxCommands.h"
#include "screens/effects/EfxEditorState.h"
#include "screens/effects/EfxValueSteps.h"
#include "platform/ui/PromptService.h"
#include "state/ChannelMask.h"
#include "state/DeviceImage.h"
#include "state/RecordField.h"

#include <algorithm>

namespace qz::effects {

namespace {

// The strip views of the pairs' members: 7 + p for FX(p+1), 11 + p for FX(p+5).
constexpr int kFirstMemberView = 7;
constexpr int kSecondMemberView = 11;

} // namespace

EfxEditorConsole::EfxEditorConsole(EfxEditorHost& host) : host_(host) {}

// Any family other than Family28 counts as 0, the 16-channel layout; the number also selects the
// record map.
int EfxEditorConsole::Family() const
{
    return host_.Image().SelectedFamily == MixerFamily::Family28 ? 1 : 0;
}

const EfxRecordMap& EfxEditorConsole::Map() const { return EfxRecordMapFor(Family()); }

// A selected device outside the slots is brought to the nearest one, so -1 reads slot 0 instead of
// indexing before the array.
int EfxEditorConsole::Slot() const { return std::clamp(host_.Image().SelectedDevice, 0, kSlotCount - 1); }

// Looked up on each call, so it follows a change of device or family. Don't keep the span across
// such a change.
std::span<uint8_t> EfxEditorConsole::Record()
{
    DeviceImage& image = host_.Image();
    if (Family() == 1)
        return RecordBytes(image.DeviceState28[static_cast<size_t>(Slot())]);
    return RecordBytes(image.DeviceState16[static_cast<size_t>(Slot())]);
}

// Returns a reference into the record: assigning to it writes even while filling_ is up. Edits go
// through Store for that reason, and partner copies test CopiesToPartner first.
uint8_t& EfxEditorConsole::Byte(int offset, int member)
{
    return Record()[static_cast<size_t>(Map().At(offset, member))];
}

// Keeps only the low 8 bits, so callers split larger values into high and low bytes beforehand.
void EfxEditorConsole::Store(int offset, int member, int value)
{
    if (!filling_)
        Byte(offset, member) = static_cast<uint8_t>(value);
}

// Callers stop on -1 only, so the 0 for a suppressed send lets them carry on as after a success.
int EfxEditorConsole::Send(int code, const CommandArgs& args)
{
    if (showingReceived_)
        return 0;
    return host_.SendCommand(code, args);
}

bool EfxEditorConsole::PairLinked(int pair)
{
    const EfxRecordMap& map = Map();
    // A negative offset means that the map has no link mask; its pairs count as unlinked.
    if (map.efxLinkMask < 0)
        return false;
    return MaskBit(ReadMask(Record(), {map.efxLinkMask, 1, 1}), pair);
}

bool EfxEditorConsole::CopiesToPartner(int pair)
{
    return Family() == 1 && !filling_ && PairLinked(pair);
}

// 0 is the first member, 1 the second. The 16-channel family has only member 0, and a negative
// pair also gives 0. SetEfxLink keeps the first member shown for a linked pair, so commits there
// work on member 0.
int EfxEditorConsole::EditedMember(int pair) const
{
    if (Family() != 1 || pair < 0)
        return 0;
    return host_.EditorState().EfxMemberShown[static_cast<size_t>(pair)] ? 0 : 1;
}

// Unlike EditedMember, this and the two lookups below do not test the family; they rely on the
// flags Form_Load sets.
int EfxEditorConsole::CheckChnEfxPar(int Index) const
{
    if (Index < 0 || Index >= kEfxParCount || kEfxPars[static_cast<size_t>(Index)].pair < 0)
        return 0;
    return host_.EditorState().EfxMemberShown[static_cast<size_t>(kEfxPars[static_cast<size_t>(Index)].pair)] ? 0 : 1;
}

int EfxEditorConsole::CheckChnEfxHpLP(int Index) const
{
    if (Index < 0 || Index >= kEfxFilterCount)
        return 0;
    return host_.EditorState().EfxMemberShown[static_cast<size_t>(kEfxFilters[static_cast<size_t>(Index)].pair)] ? 0 : 1;
}

int EfxEditorConsole::CheckChnEfxEq(int Index) const
{
    if (Index < 0 || Index >= kEfxEqBandCount)
        return 0;
    return host_.EditorState().EfxMemberShown[static_cast<size_t>(kEfxEqBands[static_cast<size_t>(Index)].pair)] ? 0 : 1;
}

// ---------------------------------------------------------------- load and whole fill

void EfxEditorConsole::Form_Load()
{
    auto& shown = host_.EditorState().EfxMemberShown;
    for (int k = 0; k < kEfxPairCount; ++k) {
        // Each pair opens on its first member; the second one's flag, four places on, is set only
        // for a linked pair.
        shown[static_cast<size_t>(k)] = true;
        shown[static_cast<size_t>(k + 4)] = Family() == 1 && PairLinked(k);
    }
    InitFrmEditEFX();
}

void EfxEditorConsole::InitFrmEditEFX()
{
    const ScopedFlag suppressed(host_.SendingSuppressed());
    const ScopedFlag efxSuppressed(host_.EfxSendingSuppressed());
    // With filling_ up, the commit routines called below write nothing to the record and serve
    // only to refresh what is shown.
    const ScopedFlag filling(filling_);
    if (Family() == 1) {
        ShowSelectors(true);
        // Has to come before the four fills: SetEfxLink puts each pair back on its first member,
        // and the fills read that flag to choose their bytes.
        for (int pair = 0; pair < kEfxPairCount; ++pair)
            SetEfxLink(pair);
        InitEfx15();
        InitEfx26();
        InitEfx37();
        InitEfx48();
        return;
    }

    const EfxRecordMap& map = Map();
    ShowSelectors(false);
    // The first passes copy record bytes into look_, the later ones run the commits, which read
    // look_. In the other order the commits would show the values of the previous fill.
    for (int i = 0; i < kEfxFilterCount; ++i) {
        const ScopedFlag setting(host_.ControlsBeingSet());
        InitLoadHPLP(i);
    }
    for (int i = 0; i < kEfxEqBandCount; ++i) {
        const ScopedFlag setting(host_.ControlsBeingSet());
        InitLoadEfxEqFilter(i);
    }
    for (int i = 0; i < kEfxParCount; ++i) {
        const ScopedFlag setting(host_.ControlsBeingSet());
        InitLoadEfxPar(i);
    }
    {
        const ScopedFlag setting(host_.ControlsBeingSet());
        look_.modType = ListIndexOf(Byte(map.modType), static_cast<int>(kModTypeItems.size()));
        // Provisional: InitEfx3 below takes the table from the phaser field when the stored type
        // is a modulating phaser.
        look_.lfoTable = ListIndexOf(Byte(map.modTable), static_cast<int>(kLfoTableItems.size()));
        look_.roomType = ListIndexOf(Byte(map.roomType), static_cast<int>(kRoomTypeItems.size()));
    }
    // The FX1 low-pass filter is filled but not applied here.
    for (int i = 0; i < kEfxFilterCount - 1; ++i) {
        const ScopedFlag setting(host_.ControlsBeingSet());
        LoadHPLP(i);
    }
    for (int i = 0; i < kEfxEqBandCount; ++i) {
        const ScopedFlag setting(host_.ControlsBeingSet());
        LoadEfxEqFilter(i);
    }
    for (int i = 0; i < kEfxParCount; ++i) {
        const ScopedFlag setting(host_.ControlsBeingSet());
        LoadEfxPar(i);
    }
    InitEfx3();
    const ScopedFlag setting(host_.ControlsBeingSet());
    LoadRoomType();
}

void EfxEditorConsole::ShowSelectors(bool family1)
{
    for (int k = 0; k < kEfxPairCount; ++k) {
        Paint(look_.fxNameShown[static_cast<size_t>(k)], !family1);
        Paint(look_.linkShown[static_cast<size_t>(k)], family1);
    }
    for (bool& shown : look_.memberLabelShown)
        Paint(shown, family1);
}

// ---------------------------------------------------------------- pairs

void EfxEditorConsole::SetEfxLink(int Index)
{
    // Applies the link bit already in the record, so a caller changing the link has to write the
    // mask first.
    if (Index < 0 || Index >= kEfxPairCount)
        return;
    // Decided on entry: a link applied by a fill or for a received change is not sent back,
    // whatever the nested fills of other screens do to SendingSuppressed.
    const bool mayReport = !host_.SendingSuppressed() && !host_.EfxSendingSuppressed();
    const bool linked = PairLinked(Index);
    auto& shown = host_.EditorState().EfxMemberShown;
    const auto i = static_cast<size_t>(Index);
    // Set before CopyPair, whose refill would otherwise show the second member of a pair that has
    // just been linked.
    shown[i] = true;
    shown[i + 4] = linked;
    look_.linkToolTip[i] = linked ? QStringLiteral("FX Linked") : QStringLiteral("FX Unlinked");
    const int slot = Slot();
    if (linked) {
        // A fill shows each member as the record holds it; the copy is the link's, when the user
        // or another client links the pair (the mixer copies then too).
        if (!filling_)
            CopyPair(Index);
        // A strip on the second member moves to the first, as a linked pair is edited there: for
        // pair 2, view 13 becomes view 9.
        if (host_.StripView(slot) == kSecondMemberView + Index) {
            host_.SetStripView(slot, kFirstMemberView + Index);
            host_.InitFrmFaderSelect28();
        }
    }
    PrintEfxLink(Index);
    // The view is read again because the branch above may have changed it.
    host_.LoadButtonBus28(host_.StripView(slot));
    if (mayReport)
        Send(kCmdStereoLink, {kStereoLinkEffectPair, static_cast<uint8_t>(Index), uint8_t{linked}, 0, 0, 0, 0, 0});
}

void EfxEditorConsole::PrintEfxLink(int Index)
{
    if (Index < 0 || Index >= kEfxPairCount)
        return;
    const auto i = static_cast<size_t>(Index);
    const bool linked = PairLinked(Index);
    Paint(look_.linkOn[i], linked);
    const bool firstShown = host_.EditorState().EfxMemberShown[i];
    // Both labels are lit for a linked pair, otherwise just that of the member shown.
    Paint(look_.memberLit[i], linked || firstShown);
    Paint(look_.memberLit[i + 4], linked || !firstShown);
}

void EfxEditorConsole::ImageEfxLink_Click(int Index)
{
    if (Family() != 1 || Index < 0 || Index >= kEfxPairCount)
        return;
    const MaskRef linkMask{Map().efxLinkMask, 1, 1};
    const uint32_t mask = ReadMask(Record(), linkMask);
    // Unlinking copies nothing and goes ahead at once. Linking also runs the pair copy in
    // SetEfxLink, so it is confirmed first; any answer but Yes leaves the mask as it was.
    if (MaskBit(mask, Index)) {
        WriteMask(Record(), linkMask, SetMaskBit(mask, Index, false));
    } else {
        const ui::PromptAnswer answer = ui::PromptService::instance().ask(
            QString::fromLatin1(LinkQuestion(Index)), QString::fromLatin1(LinkTitle(Index)),
            ui::PromptIcon::Question, ui::PromptButtons::YesNo);
        if (answer != ui::PromptAnswer::Yes)
            return;
        WriteMask(Record(), linkMask, SetMaskBit(mask, Index, true));
    }
    SetEfxLink(Index);
}

void EfxEditorConsole::LabelEfxEfx28_Click(int Index)
{
    if (Family() != 1 || Index < 0 || Index >= 2 * kEfxPairCount)
        return;
    // With four pairs, labels 2 and 6 both give pair 2. A linked pair ignores the click, since it
    // is edited through its first member.
    const int pair = Index % kEfxPairCount;
    if (PairLinked(pair))
        return;
    // Either label of the pair switches to the member not shown.
    auto& shown = host_.EditorState().EfxMemberShown;
    const auto first = static_cast<size_t>(pair);
    // Takes the first member's old flag: if it was shown, the second one is now. The refill has to
    // come after both flags are changed.
    const bool secondNowShown = shown[first];
    shown[first] = !secondNowShown;
    shown[first + 4] = secondNowShown;
    Paint(look_.memberLit[first], !secondNowShown);
    Paint(look_.memberLit[first + 4], secondNowShown);
    RefillPair(pair);
}

// The fills called here return at once for the 16-channel family, so a refill does nothing there.
void EfxEditorConsole::RefillPair(int pair)
{
    switch (pair) {
    case kReverbPair: InitEfx15(); break;
    case kDelayPair: InitEfx26(); break;
    case kModulationPair: InitEfx37(); break;
    case kRoomPair: InitEfx48(); break;
    default: break;
    }
}

void EfxEditorConsole::CopyEfx15() { CopyPair(kReverbPair); }
void EfxEditorConsole::CopyEfx26() { CopyPair(kDelayPair); }
void EfxEditorConsole::CopyEfx37() { CopyPair(kModulationPair); }
void EfxEditorConsole::CopyEfx48() { CopyPair(kRoomPair); }

void EfxEditorConsole::CopyPair(int pair)
{
    if (Family() != 1)
        return;
    // The copy comes first, so that the host's update and the refill both read the copied bytes.
    CopyEffectPair(Record(), pair);
    host_.ReturnTypesChanged();
    RefillPair(pair);
}

// ---------------------------------------------------------------- typed texts

void EfxEditorConsole::SetTextEfxPar(int Index, const QString& text)
{
    if (Index >= 0 && Index < kEfxParCount)
        look_.par[static_cast<size_t>(Index)].text = text;
}

// Holds the text only; it reaches the record when TxtHpF_Applied runs LoadHPLP, which also checks
// its range.
void EfxEditorConsole::SetTxtHpF(int Index, const QString& text)
{
    if (Index >= 0 && Index < kEfxFilterCount)
        look_.filter[static_cast<size_t>(Index)].freqText = text;
}

void EfxEditorConsole::SetTxtEqFreq(int Index, const QString& text)
{
    if (Index >= 0 && Index < kEfxEqBandCount)
        look_.eq[static_cast<size_t>(Index)].freqText = text;
}

// The frequency as the record holds it, not clamped: bytes 3 and 232 give 1000. LoadHPLP falls
// back on it when the typed text holds no number.
QString EfxEditorConsole::StoredFilterFrequency(int Index)
{
    if (Index < 0 || Index >= kEfxFilterCount)
        return {};
    const int m = EditedMember(kEfxFilters[static_cast<size_t>(Index)].pair);
    const EfxFilterFields& f = Map().filters[static_cast<size_t>(Index)];
    return QString::number(Byte(f.freqHi, m) * 256 + Byte(f.freqLo, m));
}

QString EfxEditorConsole::StoredBandFrequency(int Index)
{
    if (Index < 0 || Index >= kEfxEqBandCount)
        return {};
    const int m = EditedMember(kEfxEqBands[static_cast<size_t>(Index)].pair);
    const EfxEqFields& e = Map().eq[static_cast<size_t>(Index)];
    return QString::number(Byte(e.freqHi, m) * 256 + Byte(e.freqLo, m));
}

std::span<const double> EfxEditorConsole::EditedRoomDecay()
{
    // Uses the stored type as it is, while ShowParText first maps it to an entry through
    // ShownRoomType.
    return RoomDecayTable(host_.Tables(), Byte(Map().roomType, EditedMember(kRoomPair)));
}

// With 3 entries, code 2 is kept and code 3 gives kNoListEntry. The type and table commits test
// for that value and then leave the stored byte alone.
int ListIndexOf(int code, int entries) { return code >= 0 && code < entries ? code : kNoListEntry; }

} // namespace qz::effects
