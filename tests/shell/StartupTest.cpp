/*
 * Runs the program's start and close against a temporary folder and checks what they leave in the
 * context, on the screens and on disk. Each test prepares files or answers first, then calls
 * Start, then acts on the context or the main window. Files for the start to read must be written
 * before that call, and prompt answers must be in place before the step that asks. Tests that need
 * a mixer use a simulator on loopback.
 */
#include "ShellFixture.h"

#include "platform/net/AnnounceListener.h"
#include "platform/ui/PromptService.h"
#include "screens/channel/FrmInputPar.h"
#include "screens/effects/FrmEditEfx.h"
#include "screens/strips/FrmInputMix.h"
#include "screens/strips/FrmInputMix28.h"
#include "setup/FrmSetup.h"
#include "state/PresetFiles.h"
#include "state/DeviceTable.h"
#include "support/LoopbackSim.h"

#include "link/CommandFrame.h"

#include <QMdiSubWindow>
#include <QMenu>
#include <QTableWidget>
#include <QTest>

#include <algorithm>
#include <string>

namespace qz::test {
namespace {

using ui::PromptAnswer;
using ui::PromptRecord;

// Takes all 16 bytes, padding included, since the field has no terminator to stop at.
std::string FieldText(const std::array<uint8_t, 16>& field)
{
    return std::string(field.begin(), field.end());
}

// A record filled with a recognisable pattern and a stored current name.
std::vector<uint8_t> PatternRecord(size_t length, uint8_t seed)
{
    std::vector<uint8_t> bytes(length);
    for (size_t i = 0; i < length; ++i) {
        // The cast wraps at 256: with seed 3 the bytes run 3, 10, 17 and so on, reach 255 at index
        // 36 and go on with 6. As 7 is odd, a value returns only after 256 bytes, so shifted data
        // shows up in a comparison.
        bytes[i] = static_cast<uint8_t>(i * 7 + seed);
    }
    return bytes;
}

using StartupTest = ShellFixture;

TEST_F(StartupTest, StartsInEmptyFolderWithEverySlotDefault)
{
    ASSERT_TRUE(Start());
    AppContext& c = Ctx();

    EXPECT_EQ(c.Connect.StartFolder, Folder());
    EXPECT_EQ(Main().windowTitle(), QStringLiteral("Default - Mixer QZ Series v0.9.2"));
    // No mixer has been connected yet; these are the link's values straight after the load.
    EXPECT_EQ(c.Link.ClientId, 255);
    EXPECT_EQ(c.Link.ReceiveTimeout, 4000);
    EXPECT_EQ(c.Image.SelectedFamily, MixerFamily::Family28);
    EXPECT_EQ(c.Image.SelectedDevice, 0);
    EXPECT_EQ(c.Tables.GraphFreq[1583], 20000);
    EXPECT_EQ(c.EfxState.BpmValue, 120);
    ASSERT_NE(c.TcpLink, nullptr);
    EXPECT_EQ(c.Link.Link, c.TcpLink.get());

    // Seven letters and nine blanks fill the 16-byte field. The name table holds the same name
    // without the blanks.
    const std::string defaultField = "Default         ";
    for (int s = 0; s < kSlotCount; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(c.Image.PresetNames[s].Current, "Default");
        EXPECT_EQ(FieldText(c.Image.DeviceState16[s].CurPresetName), defaultField);
        EXPECT_EQ(FieldText(c.Image.DeviceState28[s].CurPresetName), defaultField);
        EXPECT_EQ(c.Image.DeviceTable[s].Connected, 0);
    }
    // Default names are in place before the first screen reads them.
    EXPECT_EQ(c.Image.InputNames16[0], "CH.1");
    EXPECT_EQ(c.Image.InputNames28[29], "CH.30");
    // The setup window exists; start-up ends on the MIXER page, which hides it.
    ASSERT_NE(c.Screens.FrmSetup, nullptr);
    // The main window is never shown here, so visibility is asked relative to it.
    EXPECT_FALSE(c.Screens.FrmSetup->isVisibleTo(&Main()));
    EXPECT_TRUE(c.Screens.FrmInfoMain28->isVisibleTo(&Main()));
    // The bus panel's status lights the 28-channel family.
    EXPECT_EQ(c.Connect.Bus.SelectorFill[1], kActiveOrange);
    EXPECT_EQ(c.Connect.Bus.SelectorFill[0], kSelectorGrey);
    // Missing factory files stay missing (an empty one would stand in for a factory desk and
    // load nothing); the device list is created empty.
    for (const char* name : {kFactoryPresetFile16, kFactoryPresetFile28}) {
        EXPECT_FALSE(std::filesystem::exists(Folder() / name)) << name;
    }
    ASSERT_TRUE(std::filesystem::exists(Folder() / kDeviceListFileName));
    EXPECT_EQ(std::filesystem::file_size(Folder() / kDeviceListFileName), 0u);
    // All-zero records apart from the name.
    const auto& rec = c.Image.DeviceState16[5];
    const auto* bytes = reinterpret_cast<const uint8_t*>(&rec);
    // Neither the letters nor the blanks of the name are zero bytes, so a zero count of the size
    // less 16 means that every byte outside the name is zero.
    EXPECT_EQ(std::count(bytes, bytes + sizeof(rec), 0), static_cast<long>(sizeof(rec) - 16));
}

// A context whose networking layer cannot prepare its links.
class NoLinksContext : public AppContext {
public:
    // Set in the constructor so that it is in place before Start runs the load on this context.
    NoLinksContext() { TcpLinkSlots = 0; }
};

// The user is told and the load reports the end of the program before any screen, file or
// further start-up step.
TEST_F(StartupTest, FailedNetworkStartTellsTheUserAndEndsTheLoad)
{
    // Answers the error prompt, which would otherwise wait for a user.
    ui::ScopedPromptAnswers answers([](const PromptRecord&) { return PromptAnswer::Ok; });

    EXPECT_FALSE(Start<NoLinksContext>());

    const auto& history = ui::PromptService::instance().history();
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].text, QStringLiteral("Wrong TCP initialization!"));
    EXPECT_EQ(history[0].title, QStringLiteral("TCPLibDemo"));
    EXPECT_EQ(history[0].icon, ui::PromptIcon::Critical);
    EXPECT_EQ(history[0].buttons, ui::PromptButtons::Ok);
    // The context can still be read after the failed start, because the fixture creates it and the
    // window before it calls the load.
    AppContext& c = Ctx();
    EXPECT_EQ(c.Link.Link, nullptr);
    EXPECT_EQ(c.Screens.FrmInputMix, nullptr);
    EXPECT_EQ(c.Screens.FrmInputMix28, nullptr);
    EXPECT_EQ(c.Screens.FrmSetup, nullptr);
    // The title is set later in the load than the network start, so it must not be there yet.
    EXPECT_NE(Main().windowTitle(), QStringLiteral("Default - Mixer QZ Series v0.9.2"));
    for (const char* name : {kFactoryPresetFile16, kFactoryPresetFile28}) {
        EXPECT_FALSE(std::filesystem::exists(Folder() / name)) << name;
    }
}

TEST_F(StartupTest, PopupMenusHoldTheirItems)
{
    ASSERT_TRUE(Start());
    const auto captions = [](QMenu* menu) {
        QStringList list;
        for (QAction* a : menu->actions()) {
            list << a->text();
        }
        return list;
    };
    EXPECT_EQ(captions(Main().ConnectionDevice()),
              (QStringList{"Add Device", "Remove Device", "Connect Device", "Discconnect Device"}));
    const QStringList chn = captions(Main().MenuAssignedChn());
    // Thirty channels in pairs make 15 entries.
    ASSERT_EQ(chn.size(), 15);
    EXPECT_EQ(chn.front(), "CH 1-2");
    EXPECT_EQ(chn.back(), "CH 29-30");
    const QStringList efx = captions(Main().MenuAssignedEfx());
    ASSERT_EQ(efx.size(), 8);
    EXPECT_EQ(efx.back(), "FX8");

    std::vector<int> chosen;
    QObject::connect(&Main(), &MDIFrmMain::AssignedChChosen, [&](int i) { chosen.push_back(i); });
    // The offset of 100 tells the two signals apart in one list: device item 3 arrives as 103,
    // channel pair 13 as 13.
    QObject::connect(&Main(), &MDIFrmMain::funDeviceChosen, [&](int i) { chosen.push_back(100 + i); });
    Main().MenuAssignedChn()->actions()[13]->trigger();
    Main().ConnectionDevice()->actions()[3]->trigger();
    EXPECT_EQ(chosen, (std::vector<int>{13, 103}));
}

TEST_F(StartupTest, CloseAnsweredNoChangesNothing)
{
    ASSERT_TRUE(Start());
    // Changes the table in memory only. Had the close saved it, the device list would no longer be
    // the empty file the start created.
    Ctx().Image.DeviceTable[2].Name = "changed";
    Main().show();
    ui::ScopedPromptAnswers answers([](const PromptRecord&) { return PromptAnswer::No; });
    EXPECT_FALSE(Main().close());
    EXPECT_TRUE(Main().isVisible());

    const auto& history = ui::PromptService::instance().history();
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].text, QStringLiteral("               Are you sure ? "));
    EXPECT_EQ(history[0].title, QStringLiteral("Exit"));
    EXPECT_EQ(history[0].buttons, ui::PromptButtons::YesNo);
    EXPECT_EQ(std::filesystem::file_size(Folder() / kDeviceListFileName), 0u);
}

TEST_F(StartupTest, CloseAnsweredYesWritesTheDeviceList)
{
    ASSERT_TRUE(Start());
    Ctx().Image.DeviceTable[2].Name = "Stage";
    Ctx().Image.DeviceTable[2].InUse = -1;
    Main().show();
    ui::ScopedPromptAnswers answers([](const PromptRecord&) { return PromptAnswer::Yes; });
    EXPECT_TRUE(Main().close());

    // Reads the list back through the program's own loader, so the test doesn't depend on the
    // file's layout.
    DeviceEntries read{};
    ASSERT_EQ(LoadDeviceList(Folder() / kDeviceListFileName, read), DeviceListResult::Ok);
    EXPECT_EQ(read[2].Name, "Stage");
    // One entry means that the exit question was the only prompt and that saving raised none.
    EXPECT_EQ(ui::PromptService::instance().history().size(), 1u);
}

TEST_F(StartupTest, CloseAnsweredYesDisconnectsTheMixerAndClosesItsLink)
{
    // Opens a real link in slot 0 and sets client id 1, so the close has a connection to end.
    StartWithMixer(28);
    Main().show();
    ui::ScopedPromptAnswers answers([](const PromptRecord&) { return PromptAnswer::Yes; });
    EXPECT_TRUE(Main().close());

    const auto disconnects = Sim().FramesWithCode(CmdDisconnect);
    ASSERT_EQ(disconnects.size(), 1u);
    EXPECT_EQ(disconnects[0].bytes,
              (std::vector<uint8_t>{0xF0, 0x16, 1, 15, 0, 0, 0, 0, 0, 0, 0, 0, 0xF7}));
    // The program's side is closed as soon as close returns. The simulator notices through its
    // socket a little later, so its log is polled.
    EXPECT_FALSE(Ctx().TcpLink->IsLinkOpen(0));
    EXPECT_TRUE(Sim().WaitFor([&] { return Sim().CountOf(qzsim::LogEntry::Kind::Closed) == 1; }));

    DeviceEntries read{};
    ASSERT_EQ(LoadDeviceList(Folder() / kDeviceListFileName, read), DeviceListResult::Ok);
    // StartWithMixer put this address into slot 0; the disconnect must not remove it from the
    // saved list.
    EXPECT_EQ(read[0].Host, "127.0.0.3");
}

// Announcements reach the connect handling once the listener runs: the mixer joins the device
// table, and the offer to connect is declined.
TEST_F(StartupTest, AnnouncedMixerJoinsTheDeviceTable)
{
    ASSERT_TRUE(Start());
    qzsim::SimConfig config;
    config.family = 16;
    config.host = QStringLiteral("127.0.0.5");
    // The listener took a free port during Start, so the simulator can only be configured after
    // it.
    ASSERT_GT(Ctx().UDP->LocalPort(), 0);
    config.announceTargets = {{QStringLiteral("127.0.0.1"), Ctx().UDP->LocalPort()}};
    config.announceIntervalMs = 0;
    qzsim::Simulator sim(config);
    ASSERT_TRUE(sim.Start());
    // The offer to connect can come up while the wait below is running, so the answer has to be
    // installed before the announcement is sent.
    ui::ScopedPromptAnswers answers([](const PromptRecord&) { return PromptAnswer::No; });
    sim.AnnounceNow();
    const auto joined = [&] {
        const auto& table = Ctx().Image.DeviceTable;
        return std::any_of(table.begin(), table.end(), [](const DeviceEntry& e) { return e.Host == "127.0.0.5"; });
    };
    // qWaitFor keeps the event loop running, which a plain sleep would not. The search accepts the
    // mixer in any slot.
    EXPECT_TRUE(QTest::qWaitFor(joined, testsupport::kAnswerWaitMs));
}

// Connecting a 16-channel mixer brings its screens before the 28-channel ones.
TEST_F(StartupTest, FamilyPanelComesToTheFront)
{
    ASSERT_TRUE(Start());
    const auto stackPlace = [this](QWidget* screen) {
        // Qt lists subwindows in stacking order from back to front, so the last index is the
        // topmost.
        const QList<QMdiSubWindow*> stack = Main().subWindowList(QMdiArea::StackingOrder);
        for (qsizetype i = 0; i < stack.size(); ++i)
            if (stack[i]->widget() == screen)
                return i;
        // Not in the workspace. This can never equal the last index of a list that holds windows.
        return qsizetype{-1};
    };
    EXPECT_GT(stackPlace(Ctx().Screens.FrmInputMix28), stackPlace(Ctx().Screens.FrmInputMix));
    Ctx().BringPanelToFront(MixerFamily::Family16, ConsolePanel::InputMix);
    EXPECT_EQ(stackPlace(Ctx().Screens.FrmInputMix), Main().subWindowList(QMdiArea::StackingOrder).size() - 1);
    EXPECT_TRUE(Ctx().Screens.FrmInputMix->isVisibleTo(&Main()));
}

// The one effects editor is created hidden; the EDIT panel's FX button shows it in front,
// filled afresh from the selected slot.
TEST_F(StartupTest, EffectsEditorStartsHiddenAndComesToTheFrontFilled)
{
    ASSERT_TRUE(Start());
    effects::FrmEditEfx* editor = Ctx().Screens.FrmEditEfx;
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(editor->isVisibleTo(&Main()));
    // Written after the start had already created the editor, so "42" can appear only if showing
    // the editor reads the record again. Slot 0 of the 28-channel family is what a start selects.
    Ctx().Image.DeviceState28[0].RevDensity[0] = 42;
    Ctx().Buses.ShowEffectsEditor();
    EXPECT_TRUE(editor->isVisibleTo(&Main()));
    EXPECT_EQ(Main().subWindowList(QMdiArea::StackingOrder).last()->widget(), editor);
    EXPECT_EQ(editor->Console().Look().par[0].text, "42");
}

// A renamed channel shows on its strip.
TEST_F(StartupTest, NameLabelsFollowTheNameTables)
{
    ASSERT_TRUE(Start());
    Ctx().Image.InputNames16[2] = "Kick";
    Ctx().ShowNameLabels(MixerFamily::Family16);
    EXPECT_EQ(Ctx().Screens.FrmInputMix->Console().Look(2).caption, "Kick");
}

// The link reports a slot given up; the device grid and the setup window show it off line.
TEST_F(StartupTest, LostSlotShowsOffLineInTheGrid)
{
    ASSERT_TRUE(Start());
    // Grid row 0 is not a slot, so slot 3 is row 4. The row is set on line first so that the
    // change can be seen.
    Ctx().Connect.Grid.SetCell(4, connect::ColStatus, connect::kOnLine);
    ASSERT_NE(Ctx().Link.Screens, nullptr);
    Ctx().Link.Screens->ShowSlotOffLine(3);
    EXPECT_EQ(Ctx().Connect.Grid.Cell(4, connect::ColStatus), connect::kOffLine);
    // The setup window's table is a separate copy of the grid's text and has to be updated along
    // with it.
    const QTableWidgetItem* cell = Ctx().Screens.FrmSetup->MSFlexGrid1()->item(4, connect::ColStatus);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(), QStringLiteral("Off-line"));
}

TEST_F(StartupTest, FullFactoryFilesFillEverySlotButTheNameStaysDefault)
{
    // Exactly one record long, the length the load accepts. Different seeds keep the two families'
    // files from passing for each other.
    std::vector<uint8_t> file16 = PatternRecord(sizeof(StateRecord16), 3);
    std::vector<uint8_t> file28 = PatternRecord(sizeof(StateRecord28), 5);
    WriteFile(kFactoryPresetFile16, file16);
    WriteFile(kFactoryPresetFile28, file28);
    ASSERT_TRUE(Start());
    AppContext& c = Ctx();
    for (int s = 0; s < kSlotCount; ++s) {
        SCOPED_TRACE(s);
        // Copies, so that clearing the name below leaves the context's records alone.
        auto r16 = c.Image.DeviceState16[s];
        auto r28 = c.Image.DeviceState28[s];
        EXPECT_EQ(FieldText(r16.CurPresetName), "Default         ");
        EXPECT_EQ(c.Image.PresetNames[s].Current, "Default");
        // Apart from the name every byte is the file's.
        r16.CurPresetName = {};
        r28.CurPresetName = {};
        std::vector<uint8_t> expect16 = file16;
        // The name takes 16 bytes from offset 1623 in the 16-channel record and from 2987 in the
        // 28-channel one. It is zeroed on both sides so that only the other bytes are compared. A
        // field added before it moves these offsets.
        std::fill_n(expect16.begin() + 1623, 16, 0);
        std::vector<uint8_t> expect28 = file28;
        std::fill_n(expect28.begin() + 2987, 16, 0);
        // Also in slot 0, which the screens' fills show: they write nothing into the record.
        EXPECT_TRUE(std::equal(expect16.begin(), expect16.end(), reinterpret_cast<const uint8_t*>(&r16)));
        EXPECT_TRUE(std::equal(expect28.begin(), expect28.end(), reinterpret_cast<const uint8_t*>(&r28)));
    }
}

TEST_F(StartupTest, ShortFactoryFileIsRefusedAndKept)
{
    // One byte short of a record. The repeated 0x55 would betray even a partial load.
    const std::vector<uint8_t> shortFile(sizeof(StateRecord16) - 1, 0x55);
    WriteFile(kFactoryPresetFile16, shortFile);
    ASSERT_TRUE(Start());
    for (int s = 0; s < kSlotCount; ++s) {
        const auto* bytes = reinterpret_cast<const uint8_t*>(&Ctx().Image.DeviceState16[s]);
        // Looks only at the bytes before the name, which the start fills itself.
        EXPECT_EQ(std::count(bytes, bytes + 1623, 0x55), 0) << s;
    }
    // The refused file keeps its length; the start neither empties nor pads it.
    EXPECT_EQ(std::filesystem::file_size(Folder() / kFactoryPresetFile16), shortFile.size());
}

TEST_F(StartupTest, LoadDefaultPresetTakesTheStoredNameAndChecksTheSlot)
{
    ASSERT_TRUE(Start());
    std::vector<uint8_t> file28(sizeof(StateRecord28), 0);
    // Two blanks, ten characters and four blanks make 16. The name table must receive it with the
    // blanks cut at both ends.
    const std::string stored = "  Live Set 3    ";
    std::copy(stored.begin(), stored.end(), file28.begin() + 2987);
    file28[0] = 42;
    // Written after Start, so the start found no factory file and only the calls below can bring
    // in its contents.
    WriteFile(kFactoryPresetFile28, file28);
    Ctx().Image.SelectedFamily = MixerFamily::Family28;

    // Slots outside the table return 0 and load nothing; -1 is the result for success.
    EXPECT_EQ(Main().LoadDefaultPreset(12), 0);
    EXPECT_EQ(Main().LoadDefaultPreset(-1), 0);
    EXPECT_EQ(Main().LoadDefaultPreset(4), -1);
    EXPECT_EQ(Ctx().Image.PresetNames[4].Current, "Live Set 3");
    EXPECT_EQ(reinterpret_cast<const uint8_t*>(&Ctx().Image.DeviceState28[4])[0], 42);
    // The neighbouring slot still holds its zero, so the load touched only the slot it was given.
    EXPECT_EQ(reinterpret_cast<const uint8_t*>(&Ctx().Image.DeviceState28[3])[0], 0);
}

} // namespace
} // namespace qz::test
