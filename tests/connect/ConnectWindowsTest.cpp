#include "ConnectRig.h"

#include "link/connect/FamilyForms.h"
#include "link/connect/FrmAddDevice.h"
#include "link/connect/FrmIPSearch.h"
#include "link/connect/FrmResetMemory.h"
#include "link/connect/FrmSycronize.h"
#include "link/connect/NameEdits.h"
#include "platform/ui/ShapeSwitch.h"
#include "platform/ui/UpDownArrows.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace qz;
using namespace qz::test;
using ui::PromptAnswer;
using ui::ScopedPromptAnswers;

// The dialog keeps a reference to the caller's variable and writes the choice into it, so the
// variable must outlive the dialog. The choice number is the index of the clicked label: 0 is
// mixer to program, 1 is program to mixer.
TEST(FrmSycronize, ChoiceSetsTheDirectionAndTitleDragsTheWindow)
{
    for (int choice : {1, 0}) {
        // 7 is neither choice, so the value expected below can only come from the click.
        int16_t direction = 7;
        FrmSycronize dialog(direction);
        dialog.LabelBusClick(choice);
        EXPECT_EQ(direction, choice);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    int16_t direction = 0;
    FrmSycronize dialog(direction);
    EXPECT_EQ(dialog.LabelBus(0)->caption(), QStringLiteral("MIXER --> GUI"));
    EXPECT_EQ(dialog.LabelBus(1)->caption(), QStringLiteral("GUI --> MIXER"));
    dialog.move(100, 100);
    const QPoint start = dialog.pos();
    // The press point (10, 5) stays the reference for the whole drag, because the positions are
    // relative to a title that moves with the window. The first move adds (30, 20) and the second
    // (35, 25), which gives the (65, 45) expected below. The move after the release must add
    // nothing.
    dialog.LabelTitleMouseDown({10, 5});
    dialog.LabelTitleMouseMove({40, 25});
    dialog.LabelTitleMouseMove({45, 30});
    dialog.LabelTitleMouseUp();
    dialog.LabelTitleMouseMove({200, 200});
    EXPECT_EQ(dialog.pos() - start, QPoint(65, 45));
}

TEST(FrmSycronize, ShownDialogTakesOnlyMouseEventsOfItsTitleAsDrags)
{
    int16_t direction = 0;
    FrmSycronize dialog(direction);
    dialog.move(100, 100);
    dialog.show();
    QCoreApplication::processEvents(); // show, layout and paint events pass the title's filter
    const QPoint start = dialog.pos();
    QLabel* title = dialog.LabelTitle();
    QTest::mousePress(title, Qt::LeftButton, {}, QPoint(10, 5));
    // The event is built by hand so that it carries the held left button and an exact point within
    // the title. (30, 15) less the press point (10, 5) moves the window by (20, 10); the release
    // at the same point adds nothing more.
    QMouseEvent move(QEvent::MouseMove, QPointF(30, 15), title->mapToGlobal(QPointF(30, 15)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(title, &move);
    QTest::mouseRelease(title, Qt::LeftButton, {}, QPoint(30, 15));
    EXPECT_EQ(dialog.pos() - start, QPoint(20, 10));
    dialog.close();
}

// With No as the answer the handler returns after the question: the result is not Accepted and the
// reboot prompt, which belongs to the path after a Yes, never appears.
TEST(FrmResetMemory, NoKeepsTheDialogOpenAndSendsNothing)
{
    ConnectRig rig;
    ScopedPromptAnswers answers(AnswerAll(PromptAnswer::No));
    FrmResetMemory dialog(rig.link, 0);
    dialog.LabelButtonClick();
    EXPECT_EQ(CountPrompts("Are you sure?"), 1);
    EXPECT_EQ(dialog.result(), 0);
    EXPECT_EQ(CountPrompts("Please reboot"), 0);
}

// A bad address stops the entry before anything is stored, while an address already in the list
// only raises a question. Yes to that question stores the duplicate.
TEST(FrmAddDevice, EntryIsCheckedAndStoredInTheClickedRow)
{
    ConnectRig rig;
    ScopedPromptAnswers answers(AnswerAll(PromptAnswer::Yes));
    // The slot counts from 0 and the grid rows from 1, so slot 4 is checked as row 5 of the grid
    // and as DeviceTable[4].
    rig.ctx.GridSlot = 4;
    FrmAddDevice dialog(rig.ctx);
    EXPECT_EQ(dialog.TextSeveralIP(0)->text(), QStringLiteral("192"));
    EXPECT_EQ(dialog.TextSeveralIP(3)->text(), QStringLiteral("100"));
    EXPECT_EQ(dialog.LabelMixerType()->text(), QStringLiteral("QZ16"));

    // The third field is tried empty, one above 255, negative, as letters and far too large. The
    // history is cleared on each pass, so the count of 1 belongs to that text alone.
    for (const char* bad : {"", "256", "-1", "abc", "99999"}) {
        ui::PromptService::instance().clearHistory();
        dialog.TextSeveralIP(2)->setText(QString::fromLatin1(bad));
        dialog.LabelScanClick(0);
        EXPECT_EQ(CountPrompts("IP address not correct"), 1) << bad;
        EXPECT_TRUE(rig.ctx.Grid.Cell(5, connect::ColIpAddress).empty()) << bad;
    }

    // Two rows hold the address about to be entered, yet the question must come once and not once
    // per matching row.
    rig.ctx.Grid.SetCell(2, connect::ColIpAddress, "192.168.0.7");
    rig.ctx.Grid.SetCell(9, connect::ColIpAddress, "192.168.0.7");
    ui::PromptService::instance().clearHistory();
    dialog.TextSeveralIP(2)->setText(QStringLiteral("000"));
    dialog.TextSeveralIP(3)->setText(QStringLiteral("7"));
    dialog.UpDownMixerType()->setValue(1);
    EXPECT_EQ(dialog.LabelMixerType()->text(), QStringLiteral("QZ28"));
    dialog.LabelScanClick(0);

    EXPECT_EQ(CountPrompts("IP address already on the list!\r\nDo you want to continue?"), 1);
    EXPECT_EQ(dialog.TextSeveralIP(2)->text(), QStringLiteral("0"));
    const auto& grid = rig.ctx.Grid;
    EXPECT_EQ(grid.Cell(5, connect::ColIpAddress), "192.168.0.7");
    EXPECT_EQ(grid.Cell(5, connect::ColName), "QZ28");
    EXPECT_EQ(grid.Cell(5, connect::ColStatus), "Off-line");
    // An entry typed by hand has no unique id yet, so that cell stays empty.
    EXPECT_TRUE(grid.Cell(5, connect::ColUniqueId).empty());
    const DeviceEntry& entry = rig.image->DeviceTable[4];
    // Flags in the device table use -1 for true and 0 for false.
    EXPECT_EQ(entry.InUse, -1);
    EXPECT_EQ(entry.Family, 1);
    EXPECT_EQ(entry.Gateway, "192.168.0.1");
    EXPECT_EQ(rig.ctx.AddDeviceIp, (std::array<int16_t, 4>{192, 168, 0, 7}));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// The family shows once, as its name: the up-down beside it is arrows only and steps between the
// two families, each arrow greyed at its end.
TEST(FrmAddDevice, TheFamilyShowsOnceAsItsNameWhileTheArrowsStepIt)
{
    ConnectRig rig;
    FrmAddDevice dialog(rig.ctx);
    // The name label must be the only display of the family, so a spin box, or a label or edit
    // field inside the up-down, would show it a second time.
    EXPECT_TRUE(dialog.findChildren<QSpinBox*>().isEmpty());
    EXPECT_TRUE(dialog.UpDownMixerType()->findChildren<QLabel*>().isEmpty());
    EXPECT_TRUE(dialog.UpDownMixerType()->findChildren<QLineEdit*>().isEmpty());
    // Each direction is listed twice: the first step changes the family, the second finds its
    // arrow greyed and must leave name and arrows as they were. The window opens on family 0,
    // which is why only the down arrow is greyed before the loop.
    const struct {
        QToolButton* arrow;
        const char* shown;
        bool upEnabled;
        bool downEnabled;
    } steps[] = {
        {dialog.UpDownMixerType()->upArrow(), "QZ28", false, true},
        {dialog.UpDownMixerType()->upArrow(), "QZ28", false, true},
        {dialog.UpDownMixerType()->downArrow(), "QZ16", true, false},
        {dialog.UpDownMixerType()->downArrow(), "QZ16", true, false},
    };
    EXPECT_FALSE(dialog.UpDownMixerType()->downArrow()->isEnabled());
    for (const auto& step : steps) {
        // At the end of the range there is no click to make, so the pass only checks that the
        // state has held.
        if (step.arrow->isEnabled())
            QTest::mouseClick(step.arrow, Qt::LeftButton);
        EXPECT_EQ(dialog.LabelMixerType()->text(), QString::fromLatin1(step.shown));
        EXPECT_EQ(dialog.UpDownMixerType()->upArrow()->isEnabled(), step.upEnabled);
        EXPECT_EQ(dialog.UpDownMixerType()->downArrow()->isEnabled(), step.downEnabled);
    }
}

// Tab goes through the four address fields to the family, and Up and Down step it between the two
// families as the arrows do.
TEST(FrmAddDevice, TabReachesTheFamilyAfterTheAddressAndUpDownStepIt)
{
    ConnectRig rig;
    FrmAddDevice dialog(rig.ctx);
    dialog.show();
    dialog.activateWindow();
    // Keyboard focus is only meaningful in an active window. Without this wait focusWidget() could
    // be null and the key clicks would have no target.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // The focus is read again for each key, so a key goes to the widget the previous one moved to,
    // as with a real keyboard.
    const auto keyboard = [] { return QApplication::focusWidget(); };
    const auto key = [&](Qt::Key k) { QTest::keyClick(keyboard(), k); };
    ASSERT_EQ(keyboard(), dialog.TextSeveralIP(0));
    // The buttons are clicked, not tabbed to: after the family the keyboard comes back to the first field.
    const QWidget* chain[] = {dialog.TextSeveralIP(1), dialog.TextSeveralIP(2), dialog.TextSeveralIP(3),
                              dialog.UpDownMixerType(), dialog.TextSeveralIP(0)};
    for (const QWidget* next : chain) {
        key(Qt::Key_Tab);
        EXPECT_EQ(keyboard(), next);
    }
    // Going back from the first field wraps round to the family, which puts the focus where the
    // arrow keys are tested.
    key(Qt::Key_Backtab);
    ASSERT_EQ(keyboard(), dialog.UpDownMixerType());

    // The family starts at 0, so the first Down must be held at 0 and the second Up at 1: the keys
    // stop at the ends and do not wrap.
    const struct {
        Qt::Key key;
        int family;
        const char* shown;
    } steps[] = {
        {Qt::Key_Down, 0, "QZ16"}, {Qt::Key_Up, 1, "QZ28"}, {Qt::Key_Up, 1, "QZ28"}, {Qt::Key_Down, 0, "QZ16"},
    };
    for (const auto& step : steps) {
        key(step.key);
        EXPECT_EQ(dialog.UpDownMixerType()->value(), step.family);
        EXPECT_EQ(dialog.LabelMixerType()->text(), QString::fromLatin1(step.shown));
    }
}

// Runs a whole scan from a range file on disk: the window loads the range, probes it, identifies
// what answers, and stores the range again. The spare bytes of the file have no box in the window,
// so they must come through the save unchanged.
TEST(FrmIPSearch, ScanFindsBothMixersAndKeepsTheSpareBytes)
{
    SimGroup sims({MixerConfig(16, {1, 1, 9}), MixerConfig(28, {0, 0, 8}, 2)});
    ASSERT_TRUE(sims.started());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    connect::ScanRange stored;
    stored.spare = {1, 2, 3, 4, 5, 6, 7, 8};
    stored.octets = {127, 0, 0, 1, 127, 0, 0, 6};
    {
        // The inner scope closes the file, and so flushes it, before the window reads it.
        QFile file(folder.filePath(QStringLiteral("init.cfg")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const auto bytes = connect::WriteScanRange(stored);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    }
    ConnectRig rig;
    rig.ctx.StartFolder = folder.path().toStdString();
    ScopedPromptAnswers answers(AnswerAll(PromptAnswer::Ok));

    // The function stands in for the machine's own addresses. One address outside loopback is
    // enough for the scan to count the network as present.
    FrmIPSearch search(rig.ctx, [] { return QStringList{QStringLiteral("192.0.2.10")}; });
    search.SetWaits(kSearchWaits);
    EXPECT_EQ(search.TextSeveralIP(0)->text(), QStringLiteral("127"));
    EXPECT_EQ(search.TextSeveralIP(7)->text(), QStringLiteral("6"));
    QSignalSpy finished(&search, &QDialog::finished);
    search.LabelScanClick();
    // The signal may already have been caught during the click, and wait() only sees later ones,
    // so the count is tested first.
    ASSERT_TRUE(finished.count() > 0 || finished.wait(60000));

    EXPECT_TRUE(rig.ctx.SearchFound);
    // Results follow the order of the addresses, so the first simulator fills entry 0 and the
    // second entry 1.
    EXPECT_EQ(rig.ctx.SearchResults[0].Host, "127.0.0.2");
    EXPECT_EQ(rig.ctx.SearchResults[0].ModelName, "QZ16A");
    EXPECT_EQ(rig.ctx.SearchResults[0].UniqueId, "00515A000001");
    EXPECT_EQ(rig.ctx.SearchResults[1].Host, "127.0.0.3");
    EXPECT_EQ(rig.ctx.SearchResults[1].Family, 1);
    // The name keeps its padding to 16 characters: eight of text and eight blanks.
    EXPECT_EQ(rig.ctx.SearchResults[1].Name, "Stage 28        ");
    EXPECT_EQ(rig.ctx.SearchResults[2].InUse, 0);
    EXPECT_TRUE(ui::PromptService::instance().history().empty());
    for (std::size_t i = 0; i < 2; ++i) {
        // Each mixer gets as many frames of code 15 as of code 0, and in the end holds no client
        // id, so the scan leaves no client behind on it. The mixer may drop the id shortly after
        // the window has finished, hence the wait.
        EXPECT_EQ(sims[i].FramesWithCode(15).size(), sims[i].FramesWithCode(0).size());
        EXPECT_TRUE(sims[i].ClientIds().empty() || sims[i].WaitFor([&] { return sims[i].ClientIds().empty(); }));
    }

    QFile file(folder.filePath(QStringLiteral("init.cfg")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The file must keep its length of 24 bytes, which the span below relies on.
    ASSERT_EQ(bytes.size(), 24);
    const auto reread = connect::ReadScanRange(
        std::span(reinterpret_cast<const uint8_t*>(bytes.constData()), 24u), {});
    EXPECT_EQ(reread.spare, stored.spare);
    EXPECT_EQ(reread.octets, stored.octets);
}

// Closing the window does not recall probes already on their way. The late answer must neither
// fill the results nor lead to an identify.
TEST(FrmIPSearch, AnswerAfterTheWindowClosedChangesNothing)
{
    SimGroup sims({MixerConfig(16, {1, 1, 9})});
    ASSERT_TRUE(sims.started());
    QTemporaryDir folder;
    ConnectRig rig;
    rig.ctx.StartFolder = folder.path().toStdString();
    // The folder has no range file, so the window takes its range from the context: one address,
    // that of the simulator.
    rig.ctx.ScanRange.octets = {127, 0, 0, 2, 127, 0, 0, 2};
    ScopedPromptAnswers answers(AnswerAll(PromptAnswer::Ok));
    FrmIPSearch search(rig.ctx, [] { return QStringList{QStringLiteral("192.0.2.10")}; });
    search.SetWaits(kSearchWaits);
    // Connected after the window's own handler, so the answer has been handled once this hears it.
    QSignalSpy answered(&search.Tcp1(), &net::LinkClient::ScanResponse);
    search.LabelScanClick();
    // The click only starts the probe. Control has not returned to the event loop yet, so the
    // answer cannot be handled before the window is closed.
    search.reject();
    ASSERT_TRUE(answered.wait(testsupport::kAnswerWaitMs));
    // Proves that the mixer did answer, so the empty results below come from the closed window and
    // not from a silent network.
    EXPECT_EQ(answered.at(0).at(0).toStringList(), QStringList{QStringLiteral("127.0.0.2")});
    EXPECT_FALSE(rig.ctx.SearchFound);
    EXPECT_EQ(rig.ctx.SearchResults[0].InUse, 0);
    EXPECT_TRUE(sims[0].FramesWithCode(0).empty());
}

TEST(FrmIPSearch, NoNetworkRefusesTheScan)
{
    QTemporaryDir folder;
    ConnectRig rig;
    rig.ctx.StartFolder = folder.path().toStdString();
    ScopedPromptAnswers answers(AnswerAll(PromptAnswer::Ok));
    // A machine with nothing but a loopback address counts as having no network.
    FrmIPSearch search(rig.ctx, [] { return QStringList{QStringLiteral("127.0.0.1")}; });
    // A missing range file is created empty and the boxes start from 1.0.0.1.
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("init.cfg"))));
    EXPECT_EQ(search.TextSeveralIP(0)->text(), QStringLiteral("1"));
    search.LabelScanClick();
    EXPECT_EQ(CountPrompts("WLAN or LAN not found"), 1);
    EXPECT_FALSE(rig.ctx.SearchFound);
    // A refused scan does not save its range, so the file keeps the length of 0 it was created
    // with.
    EXPECT_EQ(QFile(folder.filePath(QStringLiteral("init.cfg"))).size(), 0);
}

// ShowFamilyForms changes the screens and selections but leaves names alone, while InitFamilyForms
// also puts the default names back.
TEST(FamilyForms, SwitchResetsSelectionsAndBringsThePanelsForward)
{
    ConnectRig rig;
    // Values other than 0 are set first so that the reset can be seen.
    rig.ctx.SelectedBus.fill(3);
    rig.ctx.SelectedInput.fill(5);
    rig.ctx.TraceButtonVisible = true;
    rig.image->InputNames28[0] = "Kick";

    ShowFamilyForms(rig.ctx, 1);
    EXPECT_EQ(rig.image->SelectedFamily, MixerFamily::Family28);
    EXPECT_EQ(rig.ctx.SelectedBus, (std::array<int16_t, kSlotCount>{}));
    EXPECT_EQ(rig.ctx.SelectedInput, (std::array<int16_t, kSlotCount>{}));
    // The other family's screens go first, so none of them stays beside or below the new ones.
    const std::vector<std::string> expected{"Hide/0",          "Front0/1",         "Front1/1",     "Front2/1",
                                            "Front3/1",        "Front4/1",         "Front5/1",     "InitFrmBusGroup/1",
                                            "InitFrmMainOut/1", "InitFrmBus/1",    "Bus0/1",       "Edit16/1",
                                            "TraceOn"};
    EXPECT_EQ(rig.screens.calls, expected);
    EXPECT_EQ(rig.image->InputNames28[0], "Kick");  // names stay
    EXPECT_EQ(rig.ctx.Bus.SelectorFill[1], kActiveOrange);
    EXPECT_EQ(rig.ctx.Bus.SelectorFill[0], kSelectorGrey);
    EXPECT_EQ(rig.ctx.Bus.SelectorBorder[0], kSelectorBorder);

    // The recorder keeps adding calls, so it is emptied before each step that checks them.
    rig.screens.calls.clear();
    InitFamilyForms(rig.ctx, 0);
    EXPECT_EQ(rig.image->DeviceName16, "QZ16");
    // Default input names count from 1, so index 15 is "CH.16".
    EXPECT_EQ(rig.image->InputNames16[15], "CH.16");
    ASSERT_FALSE(rig.screens.calls.empty());
    EXPECT_EQ(rig.screens.calls.back(), "InitSetupPar");
    EXPECT_EQ(rig.ctx.Bus.SelectorFill[0], kActiveOrange);

    rig.screens.calls.clear();
    // 5 is neither family: no panel is hidden, shown or initialised, and only the set-up step that
    // ends the normal run remains.
    InitFamilyForms(rig.ctx, 5);
    EXPECT_EQ(rig.screens.calls, std::vector<std::string>{"InitSetupPar"});
}

// The firmware version decides both the label and which memory map is used for the mixer, so
// PrintRemoteInfo changes the image as well as the panel.
TEST(BusPanelStatus, RemoteInfoAndMemoryMapFollowTheFirmware)
{
    struct Case { int family; std::array<uint8_t, 3> fw; const char* text; bool newMap; };
    // The new map starts at 0.0.8. A version of all zeros counts as unknown: it shows "?" and
    // takes the new map. 0.0.12 checks that the parts are compared as numbers, since as text "12"
    // would sort before "8".
    const Case cases[] = {
        {1, {0, 0, 7}, "FW 0.0.7", false}, {1, {0, 0, 8}, "FW 0.0.8", true},
        {1, {0, 0, 0}, "FW ?", true},      {1, {0, 0, 12}, "FW 0.0.12", true},
    };
    for (const auto& c : cases) {
        ConnectRig rig;
        rig.image->SelectedFamily = static_cast<MixerFamily>(c.family);
        DeviceEntry& entry = rig.image->DeviceTable[3];
        entry.Connected = -1;
        entry.Host = "10.0.0.3";
        entry.Name = "Stage";
        rig.image->DeviceSetup28[3].FwVersion = c.fw;
        PrintRemoteInfo(rig.ctx.Bus, *rig.image, 3);
        EXPECT_EQ(rig.ctx.Bus.LabelRemoteVersion, c.text);
        EXPECT_EQ(rig.ctx.Bus.LabelRemoteIp, "10.0.0.3");
        EXPECT_EQ(rig.ctx.Bus.LabelRemoteInfo, "On-line");
        EXPECT_EQ(rig.image->NewMemoryMap[3], c.newMap) << c.text;
        EXPECT_EQ(IsAnyDeviceConnected(*rig.image), -1);

        // The entry is still in use but no longer connected. The labels must go empty, and the
        // search for a connected mixer must look at Connected and not at InUse.
        entry.Connected = 0;
        entry.InUse = -1;
        PrintRemoteInfo(rig.ctx.Bus, *rig.image, 3);
        EXPECT_TRUE(rig.ctx.Bus.LabelRemoteInfo.empty());
        EXPECT_TRUE(rig.ctx.Bus.LabelRemoteVersion.empty());
        EXPECT_EQ(IsAnyDeviceConnected(*rig.image), 0);
    }
}

// A name is kept twice: as a field of fixed width in the device state, which is what gets sent,
// and as text for the entry box. The setters must keep both in step.
TEST(NameEdits, SetPadsAndCutsAndSendWritesTheWholeField)
{
    ConnectRig rig;
    struct Case { const char* text; const char* stored; const char* entry; };
    // An empty name becomes eight blanks, leading blanks stay, and a ninth character is cut. The
    // two UTF-8 bytes of the umlaut become the single byte E4, so that name fills four places and
    // gets four blanks. The entry text loses only the padding at its end.
    const Case cases[] = {
        {"", "        ", ""}, {"  Vox", "  Vox   ", "  Vox"}, {"Overheads", "Overhead", "Overhead"},
        {"B\xC3\xA4ss", "B\xE4ss    ", "B\xC3\xA4ss"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(SetInputName28(*rig.image, 2, 5, c.text));
        std::string stored;
        for (int j = 0; j < kNameWidth; ++j)
            stored.push_back(static_cast<char>(rig.image->DeviceState28[2].InName(5, j)));
        EXPECT_EQ(stored, c.stored) << c.text;
        EXPECT_EQ(rig.image->InputNames28[5], c.entry) << c.text;
    }
    // Input index 32 is one past the 32 inputs, and 12 is no valid device slot. Both are refused
    // with false.
    EXPECT_FALSE(SetInputName28(*rig.image, 2, 32, "x"));
    EXPECT_FALSE(SetAuxName16(*rig.image, 12, 0, "x"));
    // The device name has 16 places, twice the width of the channel names, so the cut falls after
    // the "d" of "desk".
    ASSERT_TRUE(SetDeviceName16(*rig.image, 0, "Front of house desk"));
    EXPECT_EQ(rig.image->DeviceName16, "Front of house d");

    SetAuxName28(*rig.image, 2, 5, "IEM 6");
    const auto aux = AuxNamesWrite28(rig.image->DeviceState28[2]);
    EXPECT_EQ(aux.address, 2482);
    ASSERT_EQ(aux.bytes.size(), 48u);
    // Six names of eight bytes make the 48. Index 5 starts at 5 * 8 = 40, so the changed name is
    // the last one.
    EXPECT_EQ(std::string(aux.bytes.begin() + 40, aux.bytes.end()), "IEM 6   ");

    struct Write { NameWrite write; int address; std::size_t size; };
    // The write covers the whole block even if one name changed: 16 inputs of eight bytes give 128
    // and 32 inputs give 256. Address and size have to fit the memory layout of the mixer, or a
    // send would overwrite its neighbours.
    const Write writes[] = {
        {InputNamesWrite16(rig.image->DeviceState16[0]), 256, 128},
        {AuxNamesWrite16(rig.image->DeviceState16[0]), 1383, 32},
        {FxNamesWrite16(rig.image->DeviceState16[0]), 1209, 32},
        {DcaNamesWrite16(rig.image->DeviceState16[0]), 1834, 32},
        {DeviceNameWrite16(rig.image->DeviceSetup16[0]), 4, 16},
        {InputNamesWrite28(rig.image->DeviceState28[0]), 256, 256},
        {FxNamesWrite28(rig.image->DeviceState28[0]), 2229, 64},
        {DcaNamesWrite28(rig.image->DeviceState28[0]), 3190, 32},
    };
    for (const auto& w : writes) {
        EXPECT_EQ(w.write.address, w.address);
        EXPECT_EQ(w.write.bytes.size(), w.size) << w.address;
    }
    // The preset index counts from 0 and is shown from 1 with two digits, so 2 becomes P03. An
    // empty name still leaves the colon.
    EXPECT_EQ(PresetCaption("Mixer QZ Series 1.0", "Live", 2), "Mixer QZ Series 1.0 - P03:Live");
    EXPECT_EQ(PresetCaption("T", "", 4), "T - P05:");
}

TEST(NameEdits, SentNamesReachTheMixer)
{
    SimGroup sims({MixerConfig(28, {0, 0, 8})});
    ASSERT_TRUE(sims.started());
    ConnectRig rig;
    rig.image->SelectedFamily = MixerFamily::Family28;
    rig.image->DeviceTable[0].Host = "127.0.0.2";
    // 0 means the link is open. The entry is marked connected only after that, before the names
    // are sent.
    ASSERT_EQ(rig.client.OpenLink(0, QStringLiteral("127.0.0.2"), 1001, 2000), 0);
    rig.image->DeviceTable[0].Connected = -1;
    for (int i = 0; i < 32; ++i)
        SetInputName28(*rig.image, 0, i, "In" + std::to_string(i + 1));
    EXPECT_EQ(SendInputNames28(rig.link, 0), SendResult::Done);
    // The block starts at address 256, so In1 takes its first eight bytes and In32 starts at 31 *
    // 8 = 248.
    const auto memory = sims[0].ReadMemory(256, 256);
    EXPECT_EQ(std::string(memory.begin(), memory.begin() + 8), "In1     ");
    EXPECT_EQ(std::string(memory.begin() + 248, memory.end()), "In32    ");
}

// Fourteen mixers answer in the range, one is skipped as on line, and the scan must stop when the
// remaining ones have filled the twelve results.
TEST(FrmIPSearch, ProbingStopsOnceTwelveMixersAreListed)
{
    std::vector<qzsim::SimConfig> configs;
    // Simulator i is at 127.0.0.(i + 2), so the fourteen run from .2 to .15. The last argument
    // gives each its own number to tell them apart.
    for (int i = 0; i < 14; ++i)
        configs.push_back(MixerConfig(16, {1, 1, 9}, static_cast<uint8_t>(i + 1)));
    SimGroup sims(configs);
    ASSERT_TRUE(sims.started());
    QTemporaryDir folder;
    ConnectRig rig;
    rig.ctx.StartFolder = folder.path().toStdString();
    rig.ctx.ScanRange.octets = {127, 0, 0, 2, 127, 0, 0, 15};
    ScopedPromptAnswers answers(AnswerAll(PromptAnswer::Ok));
    // A mixer on line is neither probed nor listed, and uses up no result.
    rig.ctx.Grid.SetCell(1, connect::ColIpAddress, "127.0.0.2");
    rig.ctx.Grid.SetCell(1, connect::ColStatus, "On-line");

    FrmIPSearch search(rig.ctx, [] { return QStringList{QStringLiteral("192.0.2.10")}; });
    search.SetWaits(kSearchWaits);
    QSignalSpy finished(&search, &QDialog::finished);
    search.LabelScanClick();
    ASSERT_TRUE(finished.count() > 0 || finished.wait(60000));

    for (std::size_t i = 0; i < 12; ++i)
        EXPECT_EQ(rig.ctx.SearchResults[i].Host, "127.0.0." + std::to_string(i + 3));
    // Identified by the window: the twelve it lists, not the one on line nor the one after them.
    EXPECT_TRUE(sims[0].FramesWithCode(0).empty());
    EXPECT_EQ(sims[1].FramesWithCode(0).size(), 1u);
    EXPECT_EQ(sims[12].FramesWithCode(0).size(), 1u);
    EXPECT_TRUE(sims[13].FramesWithCode(0).empty());
    // The scan must not leave sending blocked once it has ended, or later commands would be held
    // back.
    EXPECT_FALSE(rig.link.SendingSuppressed);
}
