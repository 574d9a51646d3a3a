// The fault matrix: every exchange the program makes (rows) against every fault the mixer or
// the network can bring (columns), run through the program's own operations against a simulated
// mixer of each family. Each cell checks the operation's result, the messages and their titles, the
// reconnection attempts, what reached the records, that no image is applied after a failed
// write, that every flag and guard is back as it was, and that the next exchange, once the fault
// has ended, succeeds.
//
// What the send routines make of each fault (the columns):
// - no answer, partial answer, link closed, answer after the time-out, all-zero answer: one
//   reconnection, the exchange is made again and succeeds; nothing is shown. The late answer,
//   held back past the end of the wait, is never taken for a later one. The USB exchange takes an
//   all-zero answer as it arrives (no reconnection): it reads as an answer whose status is 0, and
//   its id 0 requests the memory re-read.
// - no end byte (on every answer of the code): a memory read is sent three times, then the link
//   is given up; a command whose answer only confirms it counts as done; an identify, a meter
//   poll and an analyser poll take nothing from it; the USB exchange takes it as it arrives.
// - another client's id: the exchange succeeds and the memory re-read is requested; the connect
//   procedure's identify takes the id as its own, and its disconnect lowers the request.
// - reconnection refused: 11 attempts, "Reconnection retry 1 of 10" .. "10 of 10", then the link
//   is given up ("Connection lost.", or the USB wording, titled "Communication Error").
// - reconnection accepted after 3 failed attempts: the fourth opens the link, the exchange is
//   made again and succeeds; "Reconnection retry 1 of 10" and "2 of 10" were shown.
// After every reconnection the program identifies on the new link (once) and takes the new client
// id the mixer gives it, so the answers on it are its own again; the reconnection itself requests
// the memory re-read, since changes made while the link was down were not forwarded.
// The firmware loader has its own transport without reconnection: every fault that loses or
// spoils an answer ends the load with its message (see LoaderMessage below).

#include "FaultRig.h"
#include "RigScreens.h"

#include "faultkit/FaultColumns.h"

#include "link/UsbFrames.h"
#include "link/SyncPoll.h"
#include "link/connect/ConnectDevice.h"
#include "platform/ui/FileDialogService.h"
#include "qzsim/FirmwareImage.h"
#include "qzsim/MeterScene.h"
#include "qzsim/UsbStick.h"
#include "screens/channel/FrmInputPar.h"
#include "screens/effects/EfxEditorTables.h"
#include "screens/effects/FrmEditEfx.h"
#include "screens/output_eq/RtaHost.h"
#include "setup/DevicePresets.h"
#include "setup/FwUpdateDemo.h"
#include "setup/NetworkPage.h"
#include "setup/PresetOperations.h"
#include "shell/MeterPoll.h"
#include "state/RecordField.h"
#include "usb/logic/UsbReads.h"

#include <QLineEdit>
#include <optional>

namespace qz::test {
namespace {

// How the answer of the row's exchange is used, which decides what a fault does to it.
enum class Answer {
    MemoryRead,  // data taken from the answer; a garbled answer is asked for again
    Data,        // data taken from the answer; a garbled answer brings nothing
    Confirm,     // the answer only confirms the command; a garbled one counts as done
    Identify,
    Usb,         // the USB exchange: the answer is taken as it arrives
};

// How the row's exchange ended by the send routine's rules.
enum class Ends { Done, Garbled, Lost };

struct RoutineOutcome {
    Ends ends;
    int failedOpens;  // reconnection attempts that found the mixer refusing
    int reopened;     // reconnection attempts that opened the link again
    // An answer taken carries an id other than the program's: another client's, or the zero of
    // an all-zero answer the USB exchange takes.
    bool foreignIdTaken = false;
};

RoutineOutcome RoutineOutcomeOf(Answer answer, Column column)
{
    switch (column) {
    case Column::NoAnswer:
    case Column::PartialAnswer:
    case Column::LinkClosed:
    case Column::AnswerAfterTimeout: return {Ends::Done, 0, 1};
    case Column::AllZeroAnswer:
        return answer == Answer::Usb ? RoutineOutcome{Ends::Done, 0, 0, true} : RoutineOutcome{Ends::Done, 0, 1};
    case Column::NoEndByte:
        if (answer == Answer::MemoryRead)
            return {Ends::Lost, 0, 0};
        return {answer == Answer::Usb ? Ends::Done : Ends::Garbled, 0, 0};
    case Column::ForeignId: return {Ends::Done, 0, 0, true};
    case Column::ReconnectionRefused: return {Ends::Lost, 11, 0};
    case Column::AcceptedAfterAttempts: return {Ends::Done, kFailedOpensBeforeAccept, 1};
    }
    return {Ends::Done, 0, 0};
}

// The operation succeeds on a whole answer, and on a garbled one where the answer only confirms.
bool OperationSucceeds(Answer answer, Ends ends)
{
    return ends == Ends::Done || (ends == Ends::Garbled && answer == Answer::Confirm);
}

struct Prompt {
    QString text;
    QString title;
    bool operator==(const Prompt&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Prompt& p)
{
    return out << '"' << p.text.toStdString() << "\" / \"" << p.title.toStdString() << '"';
}

std::vector<Prompt> Prompts()
{
    std::vector<Prompt> prompts;
    for (const ui::PromptRecord& record : ui::PromptService::instance().history())
        prompts.push_back({record.text, record.title});
    return prompts;
}

const Prompt kConnectionLost{QStringLiteral("Connection lost."), QStringLiteral("Communication Error")};
const Prompt kUsbConnectionLost{QStringLiteral("Command Timeout Expired.\r\nConnection will be closed."),
                                QStringLiteral("Communication Error")};
const Prompt kConnectionFailed{QStringLiteral("Connection failed ..."), QStringLiteral("Connect")};

std::vector<std::string> RetryTexts(int failedOpens)
{
    std::vector<std::string> texts;
    for (int n = 1; n < failedOpens; ++n)
        texts.push_back("Reconnection retry " + std::to_string(n) + " of 10");
    return texts;
}

// What a row needs beside the rig: screens it keeps open, the meter poll, a listing view.
class RecordingBrowser : public usb::UsbBrowserView {
public:
    void ResetUsbGrid() override { shown.clear(); }
    void ShowUsbPath(const std::string&) override {}
    void ShowUsbListing(std::span<const usb::UsbEntry> entries) override
    {
        shown.clear();
        for (const usb::UsbEntry& entry : entries)
            shown.push_back(entry.Name);
    }
    std::vector<std::string> shown;
};

struct RowState {
    OwnedScreens screens;
    std::unique_ptr<MeterPoll> meters;
    RecordingBrowser browser;
    std::array<uint8_t, output_eq::kRtaBands> levels{};
    std::filesystem::path presetFile;
    std::unique_ptr<FwUpdateDemo> loaderDialog;
    std::unique_ptr<qzsim::Simulator> loaderSim;
    NetworkPage* lanPage = nullptr;
    std::vector<uint8_t> lanBefore;
    int lanEdits = 0;
};


struct Row {
    const char* name = "";
    int code = 0;   // the command whose answer meets the fault
    int after = 0;  // answers of that code before the one that meets it
    // `after` counts from the end of a read of the whole memory (8 or 14 blocks by family).
    bool afterWholeMemory = false;
    Answer answer = Answer::Confirm;
    // Sets the scene; may make exchanges of its own before the fault is armed.
    std::function<void(FaultRig&, RowState&)> arrange = {};
    // The program's operation; true when it reached its end as a success.
    std::function<bool(FaultRig&, RowState&)> run = {};
    // What reached the records (and the mixer), knowing whether the operation succeeded;
    // `before` is the slot's mix block before the operation.
    std::function<void(FaultRig&, RowState&, bool ok, const std::vector<uint8_t>& before)> check = {};
    // The connect procedure: a failed exchange ends the connect off line, with its own message
    // unless the send routine has told the user already.
    bool connects = false;
    // False where a later exchange of the operation lowers the re-read request again.
    bool keepsResyncRequest = true;
    // The operation writes the mix block and then has the mixer apply it (command 22).
    bool appliesImage = false;
    // The question the operation asks (answered Yes) before its exchange.
    std::optional<Prompt> asks = {};
    // The operation's own message after the send routine gave the link up.
    std::optional<Prompt> afterLoss = {};
    // Frames of that code in the run without the fault, 16- and 28-channel family: the family's
    // own reads and writes.
    std::optional<std::array<int, 2>> framesOfCode = {};
};

// ---- Scenes ----------------------------------------------------------------------------------

// A byte of the effects' block (reverb density) the mixer's memory changes: 16-channel in block
// 6 (1536..1791), 28-channel in block 12 (3072..3327).
int MarkerAddress(const FaultRig& rig) { return rig.Big() ? 3098 : 1787; }
constexpr uint8_t kMarker = 41;

void MarkMixer(FaultRig& rig, uint8_t marker = kMarker) { rig.sim->WriteMemory(MarkerAddress(rig), {marker}); }

void OffLineForConnect(FaultRig& rig, RowState&)
{
    rig.ctx.TcpLink->CloseLink(FaultRig::kSlot);
    rig.ctx.Image.DeviceTable[FaultRig::kSlot].Connected = 0;
    rig.FwVersion() = {0, 0, 0};
    MarkMixer(rig);
}

bool Connect(FaultRig& rig, RowState&)
{
    ConnectDevice(rig.ctx.Connect, 1);
    return rig.OnLine() && rig.ctx.Connect.Grid.Cell(1, connect::ColStatus) == connect::kOnLine;
}

void CheckReadRecord(FaultRig& rig, RowState&, bool ok, const std::vector<uint8_t>& before)
{
    if (ok) {
        EXPECT_EQ(rig.RecordAgainstMixer(), std::vector<int>{}) << "the record holds what the mixer holds";
    } else {
        EXPECT_EQ(FaultRig::Differences(rig.RecordMixBlock(), before), std::vector<int>{}) << "nothing of a failed read reached the record";
    }
}

void CheckConnectRecord(FaultRig& rig, RowState& state, bool ok, const std::vector<uint8_t>& before)
{
    CheckReadRecord(rig, state, ok, before);
    const std::array<uint8_t, 3> version = ok ? rig.sim->Config().firmware : std::array<uint8_t, 3>{0, 0, 0};
    EXPECT_EQ(rig.FwVersion(), version) << "the version only from a whole read";
}

std::array<uint8_t, 16> PresetNameBytes(int n)
{
    std::array<uint8_t, 16> bytes;
    bytes.fill(' ');
    const std::string text = "Show " + std::to_string(n);
    std::copy(text.begin(), text.end(), bytes.begin());
    return bytes;
}

int PresetNameAddress(const FaultRig& rig, int n) { return rig.Big() ? 4096 * (n + 1) + 2987 : 2048 * (n + 1) + 1623; }

void NamedPresetsAndMarker(FaultRig& rig, RowState&)
{
    for (int n = 0; n < 5; ++n) {
        const auto bytes = PresetNameBytes(n);
        rig.sim->WriteMemory(PresetNameAddress(rig, n), {bytes.begin(), bytes.end()});
    }
    MarkMixer(rig);
}

bool ReadAgain(FaultRig& rig, RowState&)
{
    ResyncFromDevice(rig.ctx.Setup);
    return rig.RecordMixBlock() == rig.MixerMixBlock();
}

bool AllPresetNamesRead(FaultRig& rig, RowState& state)
{
    ReadAgain(rig, state);
    const auto& stored = rig.ctx.Image.PresetNames[FaultRig::kSlot].Stored;
    for (int n = 0; n < 5; ++n)
        if (stored[static_cast<std::size_t>(n)] != "Show " + std::to_string(n))
            return false;
    return true;
}

constexpr int kFailingPresetName = 2;

void CheckPresetNames(FaultRig& rig, RowState&, bool ok, const std::vector<uint8_t>&)
{
    // The names are read one by one after the mix block; the failing read and those after it
    // leave their names as they were (empty).
    EXPECT_EQ(rig.RecordAgainstMixer(), std::vector<int>{});
    const auto& stored = rig.ctx.Image.PresetNames[FaultRig::kSlot].Stored;
    for (int n = 0; n < 5; ++n) {
        const bool read = ok || n < kFailingPresetName;
        EXPECT_EQ(stored[static_cast<std::size_t>(n)], read ? "Show " + std::to_string(n) : "") << "name " << n;
    }
}

void PresetFileAndChangedMixer(FaultRig& rig, RowState& state)
{
    state.presetFile = std::filesystem::path(rig.folder.path().toStdString()) / (rig.Big() ? "matrix.q28" : "matrix.q16");
    ASSERT_TRUE(SavePresetToFile(rig.ctx.Setup, state.presetFile));
    MarkMixer(rig);
}

bool LoadPresetFile(FaultRig& rig, RowState& state) { return LoadPresetFromFile(rig.ctx.Setup, state.presetFile); }

void CheckLoadedPreset(FaultRig& rig, RowState&, bool ok, const std::vector<uint8_t>& before)
{
    // The file's record is the slot's record from the start, whatever the mixer took.
    EXPECT_EQ(FaultRig::Differences(rig.RecordMixBlock(), before), std::vector<int>{});
    if (ok) {
        EXPECT_EQ(FaultRig::Differences(rig.MixerMixBlock(), before), std::vector<int>{}) << "the mixer holds the file";
    }
}

void StoredPresetAndChangedMixer(FaultRig& rig, RowState&)
{
    MarkMixer(rig);
    ASSERT_TRUE(StorePresetSlot(rig.ctx.Connect, 1, "Recall me"));
    MarkMixer(rig, kMarker + 1);
}

bool Recall(FaultRig& rig, RowState&) { return RecallPresetSlot(rig.ctx.Connect, 1) == RecallResult::Recalled; }

const char* kStoredName = "Matrix 2";

bool Store(FaultRig& rig, RowState&) { return StorePresetSlot(rig.ctx.Connect, 2, kStoredName); }

void CheckStore(FaultRig& rig, RowState&, bool ok, const std::vector<uint8_t>&)
{
    EXPECT_EQ(rig.ctx.Image.PresetNames[FaultRig::kSlot].Stored[2], ok ? kStoredName : "");
    EXPECT_EQ(rig.PresetNumber() == 2, ok);
}

// Edits of a linked pair's first channel: the clicked channel's byte is the record's (and,
// sent, the mixer's) whatever the answer; the partner follows only when the link was not lost.
void CheckPairEdit(FaultRig& rig, RowState&, bool, const std::vector<uint8_t>& before)
{
    EXPECT_NE(rig.RecordMixBlock(), before) << "the clicked channel keeps its edit";
    EXPECT_EQ(rig.RecordAgainstMixer(), std::vector<int>{});
}

void StripsWithLinkedPair(FaultRig& rig, RowState& state)
{
    if (rig.Big())
        rig.ctx.Strips.PairLinked28[FaultRig::kSlot][0] = 1;
    else
        rig.ctx.Strips.PairLinked16[FaultRig::kSlot][0] = 1;
    rig.ctx.Connect.SelectedBus[FaultRig::kSlot] = 0;
    ShownStrips(rig, state.screens);
}

bool MuteClick(FaultRig& rig, RowState& state)
{
    ShownStrips(rig, state.screens).Console().ImageInMute_Click(0);
    return rig.DistinctFramesOf(2) == 2;
}

channel::FrmInputPar*& ChannelEditor(FaultRig& rig)
{
    return rig.Big() ? rig.ctx.Screens.FrmInputPar28 : rig.ctx.Screens.FrmInputPar;
}

void EditorWithLinkedPair(FaultRig& rig, RowState& state)
{
    if (rig.Big())
        rig.ctx.Image.DeviceState28[FaultRig::kSlot].InLinkMask = {0x00, 0x01};  // pair 0, high byte first
    else
        rig.ctx.Image.DeviceState16[FaultRig::kSlot].InLinkMask = 0x01;
    rig.ctx.Connect.SelectedInput[FaultRig::kSlot] = 0;
    rig.ctx.Image.InputParShown[FaultRig::kSlot] = true;
    channel::FrmInputPar*& shown = ChannelEditor(rig);
    if (!shown) {
        auto editor = std::make_unique<channel::FrmInputPar>(rig.ctx.Channel, rig.Big() ? 1 : 0);
        editor->Form_Load();
        shown = editor.get();
        state.screens.push_back(std::move(editor));
    }
    shown->InitFrmInputPar();
    rig.sim->WriteMemory(kSetupBlockSize, rig.RecordMixBlock());
}

bool PhaseClick(FaultRig& rig, RowState&)
{
    ChannelEditor(rig)->Console().LabelCheckInPhase_Click();
    return rig.DistinctFramesOf(4) == 2;
}

// The 28-channel family links FX3 with FX7; the 16-channel family has one modulation effect and
// no effect pairs, so its edit sends one frame, and is done when the link stays.
void EffectsWithLinkedModulation(FaultRig& rig, RowState& state)
{
    if (rig.Big()) {
        StateRecord28& record = rig.ctx.Image.DeviceState28[FaultRig::kSlot];
        record.EfxLinkMask = 0x04;
        record.ModType = {1, 4};
    } else {
        rig.ctx.Image.DeviceState16[FaultRig::kSlot].ModType = 1;
    }
    if (rig.ctx.Screens.FrmEditEfx) {
        rig.ctx.Screens.FrmEditEfx->Console().InitFrmEditEFX();
    } else {
        auto editor = std::make_unique<effects::FrmEditEfx>(rig.ctx.Efx);
        editor->Form_Load();
        rig.ctx.Screens.FrmEditEfx = editor.get();
        state.screens.push_back(std::move(editor));
    }
    // The mixer holds the record as the editor leaves it after its fill.
    rig.sim->WriteMemory(kSetupBlockSize, rig.RecordMixBlock());
}

bool ModulationEdit(FaultRig& rig, RowState&)
{
    rig.ctx.Screens.FrmEditEfx->Console().UpDownEfxPar_Change(effects::kParModFeedback, 77);
    return rig.DistinctFramesOf(40) == (rig.Big() ? 2 : 1) && rig.OnLine();
}

constexpr uint8_t kEarlierMeterByte = 20;
constexpr uint8_t kMeterByte = 80;

void MetersShowingAnEarlierScene(FaultRig& rig, RowState& state)
{
    state.meters = std::make_unique<MeterPoll>(rig.ctx);
    const std::size_t dataLength = static_cast<std::size_t>(qzsim::MeterScene::DataLength(rig.family));
    rig.sim->SetMeterScene({std::vector<uint8_t>(dataLength, kEarlierMeterByte)});
    state.meters->Tick();
    ASSERT_EQ(state.meters->Values().MeterDb[0], MeterByteToDb(kEarlierMeterByte));
    rig.sim->SetMeterScene({std::vector<uint8_t>(dataLength, kMeterByte)});
}

bool MeterTick(FaultRig&, RowState& state)
{
    state.meters->Tick();
    return state.meters->Values().MeterDb[0] == MeterByteToDb(kMeterByte);
}

void CheckMeters(FaultRig& rig, RowState& state, bool ok, const std::vector<uint8_t>&)
{
    if (!ok) {
        EXPECT_EQ(state.meters->Values().MeterDb[0], MeterByteToDb(kEarlierMeterByte)) << "the earlier values stay";
    }
    EXPECT_FALSE(rig.ctx.Link.GarbledReply) << "the tick has taken the garbled answer into account";
}

void ChangedEffectsBlockNext(FaultRig& rig, RowState&)
{
    MarkMixer(rig);
    rig.ctx.Link.Poll.SyncIndex = MarkerAddress(rig) / 256 - 1;  // the next tick reads the marker's block
}

bool SyncTick(FaultRig& rig, RowState&)
{
    TimerUdpSync(rig.ctx.Link);
    return rig.RecordMixBlock() == rig.MixerMixBlock();
}

constexpr uint8_t kUnreadLevel = 0xEE;

bool AnalyserPoll(FaultRig& rig, RowState& state)
{
    state.levels.fill(kUnreadLevel);
    return rig.ctx.Rta.PollLevels(state.levels) == output_eq::RtaPollResult::Levels;
}

void CheckLevels(FaultRig&, RowState& state, bool ok, const std::vector<uint8_t>&)
{
    if (ok)
        return;
    for (uint8_t level : state.levels)
        EXPECT_EQ(level, kUnreadLevel) << "no level taken from a failed poll";
}

bool ReadRootFolder(FaultRig& rig, RowState& state)
{
    usb::UsbListing listing;
    usb::ReadUsbFolder(rig.ctx.Usb, rig.ctx.Usb.Ops, listing, usb::FolderRequest::Current, "", state.browser);
    return !state.browser.shown.empty();
}

void CheckListing(FaultRig& rig, RowState& state, bool ok, const std::vector<uint8_t>&)
{
    std::vector<std::string> onStick;
    if (ok)
        rig.sim->WithUsbStick([&](qzsim::UsbStick& stick) {
            for (const qzsim::UsbStick::Entry& entry : stick.Find("0:\\")->children)
                onStick.push_back(entry.name);
        });
    EXPECT_EQ(state.browser.shown, onStick) << "the stick's root folder, each entry once, or nothing";
}

bool StatusPoll(FaultRig& rig, RowState&) { return rig.ctx.Usb.Ops.UsbReadStatus(0) == -1; }

void NoRecordCheck(FaultRig&, RowState&, bool, const std::vector<uint8_t>&) {}

constexpr int kLanFirst = 28;
constexpr int kLanCount = 13;

std::vector<uint8_t> LanRange(FaultRig& rig)
{
    const auto record = rig.SetupRecord();
    return {record.begin() + kLanFirst, record.begin() + kLanFirst + kLanCount};
}

void LanPageWithNewAddress(FaultRig& rig, RowState& state)
{
    auto page = std::make_unique<NetworkPage>(rig.ctx.Setup, NetworkPageKind::Lan);
    page->Init();
    page->Address(NetworkPage::RowIp, 3)->setText(QString::number(70 + ++state.lanEdits));
    state.lanPage = page.get();
    state.lanBefore = LanRange(rig);
    state.screens.push_back(std::move(page));
}

bool ApplyLan(FaultRig& rig, RowState& state)
{
    state.lanPage->BtnClick(NetworkPage::kApply);
    return LanRange(rig) != state.lanBefore;
}

void CheckLan(FaultRig& rig, RowState& state, bool ok, const std::vector<uint8_t>&)
{
    if (ok) {
        EXPECT_EQ(LanRange(rig), rig.sim->ReadMemory(kLanFirst, kLanCount)) << "the record holds what the mixer took";
    } else {
        EXPECT_EQ(LanRange(rig), state.lanBefore);
    }
}

// ---- The rows -----------------------------------------------------------------------------------

std::vector<Row> Rows()
{
    const auto markMixer = [](FaultRig& rig, RowState&) { MarkMixer(rig); };
    std::vector<Row> rows;
    // The connect procedure: the firmware gate's identify, then its version read (command 16 of
    // 8 bytes from address 0), a disconnect, the identify, the whole memory and the preset names.
    rows.push_back({.name = "identify", .code = CmdIdentify, .answer = Answer::Identify,
                    .arrange = OffLineForConnect, .run = Connect, .check = CheckConnectRecord, .connects = true,
                    .keepsResyncRequest = false});
    rows.push_back({.name = "version read", .code = CmdMemRead, .answer = Answer::MemoryRead,
                    .arrange = OffLineForConnect, .run = Connect, .check = CheckConnectRecord, .connects = true,
                    .keepsResyncRequest = false, .framesOfCode = std::array{1 + 8 + 5, 1 + 14 + 5}});
    // "DEV --> GUI": 8 or 14 blocks, then the five preset names; block 5 (1280..1535) meets the fault.
    rows.push_back({.name = "image read block 5", .code = CmdMemRead, .after = 5, .answer = Answer::MemoryRead,
                    .arrange = markMixer, .run = ReadAgain, .check = CheckReadRecord,
                    .framesOfCode = std::array{8 + 5, 14 + 5}});
    // Loading a preset file: 7 or 13 blocks from 256, then command 22; block 5 (1536..1791).
    rows.push_back({.name = "image write block 5", .code = CmdMemWrite, .after = 5, .answer = Answer::Confirm,
                    .arrange = PresetFileAndChangedMixer, .run = LoadPresetFile, .check = CheckLoadedPreset,
                    .appliesImage = true, .framesOfCode = std::array{7, 13}});
    rows.push_back({.name = "command 22", .code = CmdApplyImage, .answer = Answer::Confirm,
                    .arrange = PresetFileAndChangedMixer, .run = LoadPresetFile, .check = CheckLoadedPreset});
    rows.push_back({.name = "preset-name read", .code = CmdMemRead, .after = kFailingPresetName,
                    .afterWholeMemory = true, .answer = Answer::MemoryRead, .arrange = NamedPresetsAndMarker, .run = AllPresetNamesRead,
                    .check = CheckPresetNames, .framesOfCode = std::array{8 + 5, 14 + 5}});
    rows.push_back({.name = "preset recall", .code = CmdPresetRecall, .answer = Answer::Confirm,
                    .arrange = StoredPresetAndChangedMixer, .run = Recall, .check = CheckReadRecord});
    rows.push_back({.name = "preset store", .code = CmdPresetStore, .answer = Answer::Confirm, .run = Store,
                    .check = CheckStore});
    rows.push_back({.name = "strip mute of a linked pair", .code = 2, .answer = Answer::Confirm,
                    .arrange = StripsWithLinkedPair, .run = MuteClick, .check = CheckPairEdit});
    rows.push_back({.name = "channel-editor phase of a linked pair", .code = 4, .answer = Answer::Confirm,
                    .arrange = EditorWithLinkedPair, .run = PhaseClick, .check = CheckPairEdit});
    rows.push_back({.name = "effect long frame 40 of a linked pair", .code = CmdEfxModulation,
                    .answer = Answer::Confirm, .arrange = EffectsWithLinkedModulation, .run = ModulationEdit,
                    .check = CheckPairEdit});
    rows.push_back({.name = "meter poll", .code = CmdMeterPoll, .answer = Answer::Data,
                    .arrange = MetersShowingAnEarlierScene, .run = MeterTick, .check = CheckMeters});
    rows.push_back({.name = "re-read poll", .code = CmdMemRead, .answer = Answer::MemoryRead,
                    .arrange = ChangedEffectsBlockNext, .run = SyncTick, .check = CheckReadRecord});
    rows.push_back({.name = "analyser poll", .code = CmdRtaData, .answer = Answer::Data, .run = AnalyserPoll,
                    .check = CheckLevels});
    // The folder read's first step opens the listing (48, sub-code 0). A lost link leaves the
    // preset busy status, so the folder read adds its busy message, as the USB steps say.
    rows.push_back({.name = "USB listing step", .code = CmdUsbBrowse, .answer = Answer::Usb, .run = ReadRootFolder,
                    .check = CheckListing,
                    .afterLoss = Prompt{QStringLiteral("USB busy, please retry"), QStringLiteral("USB")}});
    rows.push_back({.name = "USB status poll", .code = CmdUsbStatus, .answer = Answer::Usb, .run = StatusPoll,
                    .check = NoRecordCheck});
    // A memory write: a garbled answer confirms it, and the setup record takes the range.
    rows.push_back({.name = "network-page Apply", .code = CmdMemWrite, .answer = Answer::Confirm,
                    .arrange = LanPageWithNewAddress, .run = ApplyLan, .check = CheckLan,
                    .asks = Prompt{QStringLiteral("The settings will be applied after reboot the device,\r\n"
                                                  "do you want to continue?"),
                                   QStringLiteral("Apply")}});
    return rows;
}

}  // namespace
}  // namespace qz::test

namespace qz::test {
namespace {

void RunCell(const Row& row, int family, Column column)
{
    SCOPED_TRACE(std::string(row.name) + " / " + std::to_string(family) + "-channel / " + ColumnName(column));
    FaultRig rig(family);
    ASSERT_NO_FATAL_FAILURE(rig.StartMixer());
    RowState state;
    const ScreensForgotten forgetScreens{rig.ctx};
    if (row.arrange) {
        ASSERT_NO_FATAL_FAILURE(row.arrange(rig, state));
    }

    rig.sim->ClearLog();
    ui::PromptService::instance().clearHistory();
    rig.retryWindow.Reset();
    const FlagState flags = rig.Flags();
    const int retryCount = rig.ctx.Link.RetryCount;
    const int retryTxCount = rig.ctx.Link.RetryTxCount;
    const std::vector<uint8_t> before = rig.RecordMixBlock();
    const int after = row.after + (row.afterWholeMemory ? rig.MemoryBlocks() : 0);
    rig.sim->SetFault(row.code, FaultOf(column, after));
    if (column == Column::AcceptedAfterAttempts)
        rig.retryWindow.afterFailedOpen = [&rig](int failedOpens) {
            if (failedOpens == kFailedOpensBeforeAccept)
                rig.sim->SetRefuseConnections(false);
        };

    const bool ok = row.run(rig, state);

    const RoutineOutcome expected = RoutineOutcomeOf(row.answer, column);
    const bool expectOk = OperationSucceeds(row.answer, expected.ends);
    EXPECT_EQ(ok, expectOk) << "the operation's result";
    std::vector<Prompt> prompts;
    if (row.asks)
        prompts.push_back(*row.asks);
    if (expected.ends == Ends::Lost) {
        prompts.push_back(row.answer == Answer::Usb ? kUsbConnectionLost : kConnectionLost);
        if (row.afterLoss)
            prompts.push_back(*row.afterLoss);
    } else if (row.connects && !expectOk) {
        prompts.push_back(kConnectionFailed);
    }
    EXPECT_EQ(Prompts(), prompts) << "the messages and their titles";
    EXPECT_EQ(rig.retryWindow.failedOpens, expected.failedOpens) << "refused reconnection attempts";
    EXPECT_EQ(rig.ctx.Link.RetryCount - retryCount, expected.reopened) << "reconnections that opened the link";
    EXPECT_EQ(rig.ctx.Link.RetryTxCount - retryTxCount, 0) << "no send failed";
    EXPECT_EQ(rig.retryWindow.texts, RetryTexts(expected.failedOpens));
    const bool offLine = expected.ends == Ends::Lost || (row.connects && !expectOk);
    EXPECT_EQ(rig.OnLine(), !offLine);
    // Another client's id requests the memory re-read, and so does a reconnection: what changed
    // while the link was down was not forwarded.
    const bool missedChanges = expected.foreignIdTaken || expected.reopened > 0;
    EXPECT_EQ(rig.ctx.Link.ResyncRequested, missedChanges && row.keepsResyncRequest) << "the memory re-read is requested";
    if (!row.connects) {
        EXPECT_EQ(rig.FramesOf(CmdIdentify), expected.reopened) << "each reopened link identified once";
    }
    if (rig.OnLine()) {
        EXPECT_EQ(rig.ctx.Link.ClientId, rig.sim->ClientIds().back()) << "the program holds its link's id";
    }
    row.check(rig, state, ok, before);
    if (row.appliesImage) {
        EXPECT_EQ(rig.FramesOf(CmdApplyImage), ok ? 1 : 0) << "the image is applied only after a whole write";
    }
    EXPECT_EQ(rig.Flags(), flags) << "every flag and guard as before";

    // The fault ends; a slot given up is connected again; the same operation succeeds.
    rig.sim->ClearFaults();
    rig.sim->SetRefuseConnections(false);
    if (!rig.OnLine() && !row.connects) {
        ASSERT_NO_FATAL_FAILURE(rig.PutOnLine());
    }
    rig.ctx.Link.ResyncRequested = false;
    if (row.arrange) {
        ASSERT_NO_FATAL_FAILURE(row.arrange(rig, state));
    }
    rig.sim->ClearLog();
    ui::PromptService::instance().clearHistory();
    rig.retryWindow.Reset();
    const int retriesSoFar = rig.ctx.Link.RetryCount;
    EXPECT_TRUE(row.run(rig, state)) << "the next exchange after the fault";
    EXPECT_FALSE(rig.ctx.Link.ResyncRequested) << "the answers on the link carry the program's own id";
    if (row.framesOfCode) {
        EXPECT_EQ(rig.FramesOf(row.code), (*row.framesOfCode)[rig.Big() ? 1 : 0]) << "the family's own exchanges";
    }
    EXPECT_EQ(Prompts(), row.asks ? std::vector<Prompt>{*row.asks} : std::vector<Prompt>{});
    EXPECT_EQ(rig.retryWindow.failedOpens, 0);
    EXPECT_EQ(rig.ctx.Link.RetryCount, retriesSoFar);
    EXPECT_TRUE(rig.OnLine());
    EXPECT_EQ(rig.Flags(), flags);
}

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

class FaultMatrix : public testing::TestWithParam<std::tuple<Row, int>> {};

TEST_P(FaultMatrix, EveryFaultOfTheExchange)
{
    for (Column column : kColumns)
        RunCell(std::get<0>(GetParam()), std::get<1>(GetParam()), column);
}

INSTANTIATE_TEST_SUITE_P(Exchanges, FaultMatrix, testing::Combine(testing::ValuesIn(Rows()), testing::Values(16, 28)),
                         [](const auto& info) {
                             std::string name;
                             for (const char c : std::string(std::get<0>(info.param).name))
                                 if (std::isalnum(static_cast<unsigned char>(c)))
                                     name += c;
                             return name + "_" + std::to_string(std::get<1>(info.param));
                         });

// ---- The firmware loader's messages ---------------------------------------------------------------

const QString kFirmwareTitle = QStringLiteral("Firmware Update");
const QString kLoaderTimeout = QStringLiteral("Command timeout expired. Please try again.");
const QString kLoaderChecksum = QStringLiteral("Command checksum error. Please try again.");
const QString kLoaded = QStringLiteral("Firmware successfully loaded!");
constexpr const char* kLoaderHost = "127.0.0.4";
// HELLO, ERASE, then DATA: the second DATA message's answer meets the fault.
constexpr int kLoaderAnswersBefore = 3;

// The loader talks to the boot loader over a link of its own and never reconnects: whatever
// loses an answer (a refused or late reconnection included, since none is tried) ends the load
// with the time-out message, a spoiled answer with the checksum message. Loader answers carry no
// client id, so another client's id changes nothing.
QString LoaderMessage(Column column)
{
    switch (column) {
    case Column::AllZeroAnswer:
    case Column::NoEndByte: return kLoaderChecksum;
    case Column::ForeignId: return kLoaded;
    default: return kLoaderTimeout;
    }
}

struct LoaderScene {
    explicit LoaderScene(FaultRig& rig) : rig(rig)
    {
        image = rig.folder.filePath(QStringLiteral("update.sfu"));
        EXPECT_TRUE(qzsim::WriteFirmwareImage(image, rig.family, {3, 1, 4}, 3000));
    }

    void StartBootLoader()
    {
        qzsim::SimConfig config = testsupport::SimAt(kLoaderHost, rig.family);
        config.bootloader = true;
        config.port = rig.sim->Port();
        sim.reset();
        sim = std::make_unique<qzsim::Simulator>(config);
        ASSERT_TRUE(sim->Start());
    }

    void Load()
    {
        FwUpdateDemo dialog(rig.ctx.Setup);
        dialog.FwLoader().SetAnswerTimeouts(testsupport::kAnswerWaitMs, testsupport::kAnswerWaitMs);
        dialog.FwLoader().SetAnswerWaitEnd(testsupport::EndsWhenWithheld(sim));
        ui::ScopedFileDialogAnswers files([this](const ui::FileDialogRequest&) { return image; });
        dialog.SelectFirmwareFile();
        const char* octets[] = {"127", "0", "0", "4"};
        for (int i = 0; i < 4; ++i)
            dialog.TextSeveralIP(i)->setText(QString::fromLatin1(octets[i]));
        dialog.ImageSetDefaultClick();
    }

    FaultRig& rig;
    QString image;
    std::unique_ptr<qzsim::Simulator> sim;
};

class LoaderMatrix : public testing::TestWithParam<int> {};

TEST_P(LoaderMatrix, LoaderMessage)
{
    for (Column column : kColumns) {
        SCOPED_TRACE(std::string("loader message / ") + ColumnName(column));
        FaultRig rig(GetParam());
        ASSERT_NO_FATAL_FAILURE(rig.StartMixer());
        LoaderScene scene(rig);
        ASSERT_NO_FATAL_FAILURE(scene.StartBootLoader());
        ui::PromptService::instance().clearHistory();
        rig.retryWindow.Reset();
        const FlagState flags = rig.Flags();
        if (column == Column::ForeignId)
            scene.sim->SetForeignClientId(-1, kOtherClientId);
        else
            scene.sim->SetLoaderAnswerFault(FaultOf(column, kLoaderAnswersBefore));

        scene.Load();

        const bool loaded = column == Column::ForeignId;
        EXPECT_EQ(Prompts(), (std::vector<Prompt>{{LoaderMessage(column), kFirmwareTitle}}));
        EXPECT_EQ(scene.sim->InBootLoader(), !loaded);
        EXPECT_EQ(rig.retryWindow.failedOpens, 0) << "the loader does not reconnect";
        EXPECT_EQ(rig.ctx.Link.RetryCount, 0);
        EXPECT_TRUE(rig.OnLine()) << "the mixer of the program is elsewhere and stays on line";
        EXPECT_EQ(rig.Flags(), flags);

        // The fault ends: the next load from the start succeeds.
        scene.sim->ClearFaults();
        scene.sim->SetRefuseConnections(false);
        if (loaded) {
            ASSERT_NO_FATAL_FAILURE(scene.StartBootLoader());
        }
        ui::PromptService::instance().clearHistory();
        scene.Load();
        EXPECT_EQ(Prompts(), (std::vector<Prompt>{{kLoaded, kFirmwareTitle}}));
        EXPECT_FALSE(scene.sim->InBootLoader());
        EXPECT_EQ(rig.Flags(), flags);
    }
}

INSTANTIATE_TEST_SUITE_P(Families, LoaderMatrix, testing::Values(16, 28));

}  // namespace
}  // namespace qz::test
