// The firmware-update dialog against simulated mixers: the checks before anything is sent,
// freeing a mixer on line at the address, the progress shown and every failure's message.

#include "setup/SetupFixture.h"

#include "LoaderFixture.h"

#include "link/connect/DeviceGrid.h"
#include "platform/ui/FileDialogService.h"
#include "platform/ui/KitStyle.h"
#include "platform/ui/ShapeSwitch.h"
#include "qzsim/FirmwareImage.h"
#include "setup/FwUpdateDemo.h"
#include "state/DeviceKeys.h"
#include "support/LoopbackSim.h"
#include "support/Screenshot.h"

#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTableWidget>
#include <functional>

namespace qz::test {
namespace {

// The title of the prompts that tell how an update ended. The checks on the typed address and on
// the chosen file use titles of their own.
const QString kTitle = QStringLiteral("Firmware Update");

// Adds a second simulator, in its boot loader, and the dialog to what SetupTest gives. Tests fill
// the grid and the device image first, then open the dialog, choose a file, give an address and
// click. The click runs the whole update, so prompts and widgets can be checked as soon as it
// returns.
class FwUpdateDemoTest : public SetupTest {
protected:
    // A mixer in its boot loader at 127.0.0.4, on the command port of the mixer already started.
    void StartBootLoader(int family = 16, uint8_t mode = 0)
    {
        qzsim::SimConfig config = testsupport::SimAt(kLoaderHost, family);
        config.bootloader = true;
        config.connectionMode = mode;
        // The command port is one setting for every address, so both simulators must listen on the
        // same port and differ by address alone. Port 0 leaves the choice to the simulator when no
        // mixer runs yet. A test that needs both must therefore start the mixer first.
        config.port = sim ? sim->Port() : 0;
        bootSim = std::make_unique<qzsim::Simulator>(config);
        ASSERT_TRUE(bootSim->Start());
        net::SetCommandPort(bootSim->Port());
    }

    QString Image(int family, std::size_t size = 3000)
    {
        const QString path = folder.filePath(QStringLiteral("update.sfu"));
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(qzsim::WriteFirmwareImage(path, family, {3, 1, 4}, size));
        return path;
    }

    // A second call builds the new dialog before the old one is destroyed, as the assignment
    // happens after the construction.
    void OpenDialog() { dialog = std::make_unique<FwUpdateDemo>(ctx); }

    void Choose(const QString& file)
    {
        // The file dialog is answered with this path only while Choose runs. An empty path stands
        // for a cancelled dialog.
        ui::ScopedFileDialogAnswers files([file](const ui::FileDialogRequest&) { return file; });
        dialog->SelectFirmwareFile();
    }

    // The user's choice of a combo item.
    void Pick(int index)
    {
        dialog->ComboSelectIP()->setCurrentIndex(index);
        // Qt raises activated for a choice made by the user and not for setCurrentIndex, so the
        // handler is called here by hand.
        dialog->ComboSelectIPClick(index);
    }

    void TypeHost(const std::array<const char*, 4>& octets)
    {
        for (int i = 0; i < 4; ++i)
            dialog->TextSeveralIP(i)->setText(QString::fromLatin1(octets[static_cast<std::size_t>(i)]));
    }

    std::vector<ui::PromptRecord> Prompts() const { return ui::PromptService::instance().history(); }

    // The idle state of the progress widgets, both in a new dialog and after an update has ended
    // either way. The percent text is then a single space, not an empty string.
    void ExpectProgressReset()
    {
        EXPECT_EQ(dialog->Label1()->text(), QStringLiteral("Status:"));
        EXPECT_EQ(dialog->ProgressBar1()->value(), 0);
        EXPECT_EQ(dialog->LoadingProgress()->text(), QStringLiteral(" "));
    }

    // Members are destroyed in reverse order: the dialog with its loader first, then the simulator
    // it talks to, and the saved ports last.
    SavedNetPorts savedPorts_;
    std::unique_ptr<qzsim::Simulator> bootSim;
    std::unique_ptr<FwUpdateDemo> dialog;
};

TEST_F(FwUpdateDemoTest, OpensWithTheTypedAddressOfTheAddDialogAndNoFile)
{
    // The boxes start with this address: the last one, box 3, must show 3.
    connect.AddDeviceIp = {10, 1, 2, 3};
    AddRow(2, "192.168.0.20", 0);
    AddRow(5, "192.168.0.50", 1);
    OpenDialog();
    // Two listed devices and the heading at index 0 make three items.
    ASSERT_EQ(dialog->ComboSelectIP()->count(), 3);
    EXPECT_EQ(dialog->ComboSelectIP()->itemText(0), QStringLiteral("Select by IP address"));
    EXPECT_EQ(dialog->ComboSelectIP()->itemText(2), QStringLiteral("192.168.0.50"));
    // The grid rows in use need not be consecutive, so a combo index is not a row number. Items 1
    // and 2 stand for rows 2 and 5.
    EXPECT_EQ(dialog->ComboRowMap()[1], 2);
    EXPECT_EQ(dialog->ComboRowMap()[2], 5);
    EXPECT_EQ(dialog->TextSeveralIP(3)->text(), QStringLiteral("3"));
    // With no device chosen the address is typed, so the boxes are enabled and the frame with the
    // device's row is not.
    EXPECT_TRUE(dialog->FrameIPAddr()->isEnabled());
    EXPECT_FALSE(dialog->FrameIpCombo()->isEnabled());
    EXPECT_EQ(dialog->LabelNameFile()->text(), QStringLiteral("Search .sfu file"));
    EXPECT_EQ(dialog->MSFlexGrid1()->item(0, 5)->text(), QStringLiteral("STATUS"));
    ExpectProgressReset();

    Choose(QString());  // cancelled
    EXPECT_EQ(dialog->LabelNameFile()->text(), QStringLiteral("Search .sfu file"));
    ASSERT_EQ(ui::FileDialogService::instance().history().size(), 1u);
    EXPECT_EQ(ui::FileDialogService::instance().history()[0].filter, QStringLiteral("Fw Update(*.Sfu)"));
    EXPECT_EQ(ui::FileDialogService::instance().history()[0].mode, ui::FileDialogMode::Open);
    dialog->ImageSetDefaultClick();
    ASSERT_EQ(Prompts().size(), 1u);
    EXPECT_EQ(Prompts()[0].text, QStringLiteral("please insert a .sfu file"));
    EXPECT_EQ(Prompts()[0].title, QStringLiteral("Search File"));
}

TEST_F(FwUpdateDemoTest, ChosenDeviceShowsItsRowAndTheVersionOfItsOwnFamily)
{
    AddRow(1, "192.168.0.7", 1, "00515A000007", "LAN");
    AddRow(2, "192.168.0.8", 0);
    // The row is of family 28 (1 in AddRow) while the selected family is 16, and the two families
    // hold different versions. Showing 1.1.9 would mean that the version was taken from the
    // selected family instead of the row's.
    image.DeviceSetup28[0].FwVersion = {0, 0, 9};
    image.DeviceSetup16[0].FwVersion = {1, 1, 9};
    image.SelectedFamily = MixerFamily::Family16;
    OpenDialog();
    Pick(1);
    EXPECT_EQ(dialog->MSFlexGrid1()->item(1, 0)->text(), QStringLiteral("192.168.0.7"));
    EXPECT_EQ(dialog->MSFlexGrid1()->item(1, 4)->text(), QStringLiteral("00515A000007"));
    EXPECT_EQ(dialog->LabelVersion()->text(), QStringLiteral("0.0.9"));
    EXPECT_FALSE(dialog->FrameIPAddr()->isEnabled());
    EXPECT_FALSE(dialog->FrameIpCombo()->isEnabled());
    Pick(2);
    // Row 2 is of family 16. It must show ? and not the 1.1.9 that belongs to the first family 16
    // entry.
    EXPECT_EQ(dialog->LabelVersion()->text(), QStringLiteral("?"));
    // Going back to the heading item lets the user type an address again.
    Pick(0);
    EXPECT_TRUE(dialog->FrameIPAddr()->isEnabled());
}

TEST_F(FwUpdateDemoTest, TypedAddressThatIsNoAddressIsRefusedAndNothingIsSent)
{
    StartBootLoader();
    OpenDialog();
    Choose(Image(16));
    // One text for each way to be wrong: not a number, above 255, empty and below 0.
    for (const char* octet : {"1a", "256", "", "-1"}) {
        // Clearing the history makes the count of one prompt hold for this octet alone.
        ui::PromptService::instance().clearHistory();
        TypeHost({"127", "0", octet, "4"});
        dialog->ImageSetDefaultClick();
        ASSERT_EQ(Prompts().size(), 1u) << octet;
        EXPECT_EQ(Prompts()[0].text, QStringLiteral("IP address not correct"));
        EXPECT_EQ(Prompts()[0].title, QStringLiteral("IP Address"));
    }
    EXPECT_EQ(bootSim->CountOf(qzsim::LogEntry::Kind::Connected), 0);
}

// "1.5" in the last box must not become 2: 127.0.0.1.5 would free the mixer at 127.0.0.2 and
// send it the image.
TEST_F(FwUpdateDemoTest, AnOctetThatIsNotWholeIsRefusedAndTheMixerBesideItStaysOnLine)
{
    ConnectMixer(16);
    OpenDialog();
    Choose(Image(16));
    // A plain integer conversion in Qt takes both +2 and a 2 with a space before it as 2, and -0
    // as 0, which is within range. The check must therefore look at the text itself and not just
    // at the converted number.
    for (const char* octet : {"1.5", "2.0", "+2", " 2", "-0"}) {
        ui::PromptService::instance().clearHistory();
        TypeHost({"127", "0", "0", octet});
        dialog->ImageSetDefaultClick();
        ASSERT_EQ(Prompts().size(), 1u) << octet;
        EXPECT_EQ(Prompts()[0].text, QStringLiteral("IP address not correct")) << octet;
        EXPECT_EQ(Prompts()[0].title, QStringLiteral("IP Address")) << octet;
    }
    // The mixer must still be on line in the grid and in the device table, where Connected is -1
    // for a device on line and 0 once it has been freed. No frame may have reached it.
    EXPECT_EQ(connect.Grid.Cell(1, connect::ColStatus), connect::kOnLine);
    EXPECT_EQ(image.DeviceTable[0].Connected, -1);
    EXPECT_EQ(sim->CountOf(qzsim::LogEntry::Kind::Frame), 0);
}

class FwUpdateFamilyTest : public FwUpdateDemoTest, public testing::WithParamInterface<int> {};

TEST_P(FwUpdateFamilyTest, UpdateShowsItsProgressAndTheMixerComesBackWithTheImagesVersion)
{
    const int family = GetParam();
    StartBootLoader(family);
    OpenDialog();
    Choose(Image(family));
    // The leading zeros are dropped: 004 is read as 4 and reaches the boot loader at 127.0.0.4.
    TypeHost({"127", "0", "0", "004"});
    std::vector<int> bar;
    // QProgressBar raises valueChanged only when the value differs, so an event that repeats the
    // percent leaves no entry. The last 0 in the expected list is the reset after the update.
    QObject::connect(dialog->ProgressBar1(), &QProgressBar::valueChanged, [&](int v) { bar.push_back(v); });
    std::vector<QString> percents;
    dialog->FwLoader().setObjectName(QStringLiteral("loader"));
    // Slots run in the order they were connected. The dialog connected its own first, so this one
    // sees the percent text already updated.
    QObject::connect(&dialog->FwLoader(), &firmware::FwLoader::FwLoadProgress,
                     [&](int, const QString&, int) { percents.push_back(dialog->LoadingProgress()->text()); });

    dialog->ImageSetDefaultClick();

    ASSERT_EQ(Prompts().size(), 1u);
    EXPECT_EQ(Prompts()[0].text, QStringLiteral("Firmware successfully loaded!"));
    EXPECT_EQ(Prompts()[0].title, kTitle);
    EXPECT_EQ(bar, (std::vector<int>{34, 68, 100, 0}));
    // The events come as Connecting, Erasing, then three of Writing, so index 4 is the last chunk,
    // at 100%.
    ASSERT_GE(percents.size(), 5u);
    EXPECT_EQ(percents[4], QStringLiteral("100%"));
    ExpectProgressReset();
    EXPECT_TRUE(bootSim->WaitFor([&] { return !bootSim->InBootLoader(); }));
    EXPECT_EQ(bootSim->ReadMemory(1, 3), (std::vector<uint8_t>{3, 1, 4}));
}

INSTANTIATE_TEST_SUITE_P(Families, FwUpdateFamilyTest, testing::Values(16, 28),
                         [](const auto& info) { return "family" + std::to_string(info.param); });

TEST_F(FwUpdateDemoTest, RepeatedPercentUpdatesOnlyTheStatus)
{
    OpenDialog();
    int barChanges = 0;
    QObject::connect(dialog->ProgressBar1(), &QProgressBar::valueChanged, [&] { ++barChanges; });
    // The slot is called directly, without a loader. Both calls give 40, so the bar changes once
    // while the status goes from Writing to Verifying.
    dialog->FwLoadProgress(0, QStringLiteral("Writing"), 40);
    dialog->FwLoadProgress(0, QStringLiteral("Verifying"), 40);
    EXPECT_EQ(barChanges, 1);
    EXPECT_EQ(dialog->Label1()->text(), QStringLiteral("Status:Verifying"));
    EXPECT_EQ(dialog->LoadingProgress()->text(), QStringLiteral("40%"));
    dialog->FwLoadProgress(12, QStringLiteral("?"), 0);  // no event has this code
    EXPECT_TRUE(Prompts().empty());
}

// A failure as the user sees it. The mixer is of family 16 in each case, so an imageFamily of 28
// is itself the fault, and a mode of 1 puts the mixer in WLAN mode.
struct DialogFault {
    const char* name;
    std::function<void(qzsim::Simulator&)> arrange;
    const char* message;
    int imageFamily = 16;
    uint8_t mode = 0;
};

class FwUpdateFaultTest : public FwUpdateDemoTest, public testing::WithParamInterface<DialogFault> {};

TEST_P(FwUpdateFaultTest, EachFailureGivesItsMessageOnceAndResetsTheProgress)
{
    const DialogFault& c = GetParam();
    StartBootLoader(16, c.mode);
    c.arrange(*bootSim);
    OpenDialog();
    // The loader belongs to the dialog, so its waits can be set only after OpenDialog, and they
    // must be set before the click. The end condition takes bootSim, which has to be running by
    // then.
    dialog->FwLoader().SetAnswerTimeouts(testsupport::kAnswerWaitMs, testsupport::kAnswerWaitMs);
    dialog->FwLoader().SetAnswerWaitEnd(testsupport::EndsWhenWithheld(bootSim));
    Choose(Image(c.imageFamily));
    TypeHost({"127", "0", "0", "4"});
    dialog->ImageSetDefaultClick();
    // A failure reaches the dialog both as an event and as the result of Load, yet the user must
    // be told once.
    ASSERT_EQ(Prompts().size(), 1u);
    EXPECT_EQ(Prompts()[0].text, QString::fromLatin1(c.message));
    EXPECT_EQ(Prompts()[0].title, kTitle);
    EXPECT_EQ(Prompts()[0].icon, ui::PromptIcon::Warning);
    ExpectProgressReset();
    EXPECT_TRUE(bootSim->InBootLoader());
}

// For the cases where the image or the connection mode is the fault, not the simulator's
// behaviour.
void None(qzsim::Simulator&) {}
std::function<void(qzsim::Simulator&)> Fault(qzsim::LoaderFault fault)
{
    return [fault](qzsim::Simulator& sim) { sim.SetLoaderFault(fault); };
}

// The Refused message names the typed host, so it is tied to the address the test types. Wlan has
// to give the image family, 16, because the mode comes after it.
INSTANTIATE_TEST_SUITE_P(
    Faults, FwUpdateFaultTest,
    testing::Values(DialogFault{"NotItsImage", None, "Wrong firmware file!", 28},
                    DialogFault{"Protected", Fault(qzsim::LoaderFault::FlashProtected), "Device FLASH is protected!"},
                    DialogFault{"Erase", Fault(qzsim::LoaderFault::EraseFails), "Device FLASH erase failed!"},
                    DialogFault{"Write", Fault(qzsim::LoaderFault::WriteFails), "Device FLASH write failed!"},
                    DialogFault{"Refused", [](qzsim::Simulator& sim) { sim.SetRefuseConnections(true); },
                                "Can't connect host 127.0.0.4"},
                    DialogFault{"Silence", Fault(qzsim::LoaderFault::Silent), "Command timeout expired. Please try again."},
                    DialogFault{"AnswerCrc", Fault(qzsim::LoaderFault::BadAnswerCrc),
                                "Command checksum error. Please try again."},
                    DialogFault{"Wlan", None, "Firmware update not available in WLAN mode.", 16, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FwUpdateDemoTest, MixerNotInItsBootLoaderGivesUpdateFailed)
{
    StartMixer(16);
    AddRow(1, kMixerHost, 0);  // listed at the address, but not on line: nothing to free
    OpenDialog();
    Choose(Image(16));
    TypeHost({"127", "0", "0", "2"});
    dialog->ImageSetDefaultClick();
    ASSERT_EQ(Prompts().size(), 1u);
    // The loader raises no failure event in this case, so the dialog must take this message from
    // the result of Load.
    EXPECT_EQ(Prompts()[0].text, QStringLiteral("Firmware update failed."));
    EXPECT_EQ(Prompts()[0].title, kTitle);
    ExpectProgressReset();
    // Code 15 is the disconnect that frees a mixer. A row that is off line must not cause one,
    // even though its address matches.
    EXPECT_TRUE(sim->FramesWithCode(15).empty());
    EXPECT_EQ(sim->CountOf(qzsim::LogEntry::Kind::Frame), 1);  // the loader's identify alone
}

TEST_F(FwUpdateDemoTest, MixerOnLineAtTheAddressIsFreedBeforeTheLoaderConnects)
{
    ConnectMixer(16);
    OpenDialog();
    Choose(Image(16));
    // Typed with leading zeros: the address, not the text, names the mixer.
    TypeHost({"127", "000", "0", "002"});
    dialog->ImageSetDefaultClick();

    // Looks for the first disconnect frame and the first connection in the log, where byte 3 of a
    // frame is its code. The mixer must be freed before the loader opens its own link. A
    // connection logged earlier by ConnectMixer would come first and fail the comparison.
    const auto log = sim->Log();
    std::ptrdiff_t disconnectAt = -1, loaderAt = -1;
    for (std::size_t i = 0; i < log.size(); ++i) {
        if (log[i].kind == qzsim::LogEntry::Kind::Frame && log[i].bytes[3] == 15 && disconnectAt < 0)
            disconnectAt = static_cast<std::ptrdiff_t>(i);
        if (log[i].kind == qzsim::LogEntry::Kind::Connected && loaderAt < 0)
            loaderAt = static_cast<std::ptrdiff_t>(i);
    }
    // An index of -1 means not found. Without this check a missing disconnect would pass the
    // comparison below, as -1 is less than any index.
    ASSERT_GE(disconnectAt, 0);
    ASSERT_GE(loaderAt, 0);
    EXPECT_LT(disconnectAt, loaderAt);
    // Freeing a mixer shows in three places: its grid row, its entry in the device table and the
    // list of disconnected devices, where its key is made of unique ID and mode.
    EXPECT_EQ(connect.Grid.Cell(1, connect::ColStatus), connect::kOffLine);
    EXPECT_EQ(image.DeviceTable[0].Connected, 0);
    EXPECT_TRUE(ContainsDeviceKey(image.DisconnectedDevices,
                                  {connect.Grid.Cell(1, connect::ColUniqueId), connect.Grid.Cell(1, connect::ColMode)}));
    // The simulated mixer runs its normal firmware: the update itself fails.
    ASSERT_EQ(Prompts().size(), 1u);
    EXPECT_EQ(Prompts()[0].text, QStringLiteral("Firmware update failed."));
}

TEST_F(FwUpdateDemoTest, MixerOnLineElsewhereIsLeftAlone)
{
    ConnectMixer(16);
    StartBootLoader(16);
    OpenDialog();
    Choose(Image(16));
    TypeHost({"127", "0", "0", "4"});
    dialog->ImageSetDefaultClick();
    ASSERT_EQ(Prompts().size(), 1u);
    EXPECT_EQ(Prompts()[0].text, QStringLiteral("Firmware successfully loaded!"));
    // The update of the other mixer succeeded, and this one kept its link and got no disconnect
    // frame.
    EXPECT_EQ(connect.Grid.Cell(1, connect::ColStatus), connect::kOnLine);
    EXPECT_TRUE(sim->FramesWithCode(15).empty());
}

TEST_F(FwUpdateDemoTest, FileThatCannotBeLoadedIsRefusedBeforeTheMixerIsFreed)
{
    ConnectMixer(16);
    const QString empty = FileOfSize(folder, "empty.sfu", 0);
    ASSERT_FALSE(empty.isEmpty());
    OpenDialog();
    Choose(empty);
    // Row 1 is the mixer on line, so a valid file would lead to its being freed. The file must be
    // checked before that, or the user would lose the link for an update that cannot start.
    Pick(1);
    dialog->ImageSetDefaultClick();
    ASSERT_EQ(Prompts().size(), 1u);
    EXPECT_EQ(Prompts()[0].text, QStringLiteral("Wrong firmware file!"));
    EXPECT_EQ(Prompts()[0].title, kTitle);
    EXPECT_EQ(connect.Grid.Cell(1, connect::ColStatus), connect::kOnLine);
    EXPECT_TRUE(sim->FramesWithCode(15).empty());
}

TEST_F(FwUpdateDemoTest, ScreenshotsOfEachFamily)
{
    // Here 0 stands for family 16 and 1 for family 28, both as AddRow's family and as the value of
    // MixerFamily.
    for (const int family : {0, 1}) {
        AddRow(1, "192.168.0.7", family, "00515A000007", "LAN");
        // Both versions are set in each pass, so a label that reads the wrong family shows the
        // wrong number.
        image.DeviceSetup16[0].FwVersion = {1, 2, 0};
        image.DeviceSetup28[0].FwVersion = {0, 1, 2};
        image.SelectedFamily = static_cast<MixerFamily>(family);
        OpenDialog();
        Pick(1);
        // An event at 50% gives a half-filled bar in the picture without running an update.
        dialog->FwLoadProgress(0, QStringLiteral("Writing"), 50);
        const QString path = ScreenshotPath(QStringLiteral("firmware_update_%1").arg(family == 0 ? 16 : 28));
        ASSERT_TRUE(SaveScreenshot(dialog.get(), path));
        const QImage picture(path);
        ASSERT_FALSE(picture.isNull());
        ui::ShapeSwitch* start = dialog->ImageSetDefault();
        // A point 4 pixels in from the button's left edge, at half its height. It is mapped to the
        // dialog because the picture shows the whole dialog.
        const QPoint fill = start->mapTo(dialog.get(), QPoint(4, start->height() / 2));
        // The mask drops the alpha byte, so only the colour is compared.
        EXPECT_EQ(picture.pixel(fill) & 0xFFFFFF, ui::kIdleFill & 0xFFFFFF);
        EXPECT_EQ(dialog->LabelVersion()->text(), family == 0 ? QStringLiteral("1.2.0") : QStringLiteral("0.1.2"));
    }
}

}  // namespace
}  // namespace qz::test
