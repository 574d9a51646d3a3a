// The exit with two mixers on line, the USB window polling the selected one and a playlist
// window about to read, while the exit's last message (the device list is read-only) is
// answered slowly: after its disconnect no frame reaches either mixer, and neither sees a new
// link.

#include "ShellFixture.h"

#include "link/SendCommand.h"
#include "platform/ui/PromptService.h"
#include "usb/FrmUSB.h"
#include "support/LoopbackSim.h"
#include "usb/UsbGrid.h"

#include <QDialog>
#include <QTest>

namespace qz::test {
namespace {

using ui::PromptAnswer;
using ui::PromptRecord;
namespace fs = std::filesystem;

constexpr int kSlowAnswerMs = 1500;  // three status-poll intervals

class ExitWithUsbWindows : public ShellFixture {
protected:
    // A mixer of the family on line in the slot, identified as a connect leaves it; every mixer
    // listens on the one command port.
    void PutOnLine(int slot, const char* host, int family)
    {
        qzsim::SimConfig config;
        config.family = family;
        config.modelCode = family == 16 ? 0 : 16;
        config.host = QString::fromLatin1(host);
        config.port = mixers.empty() ? 0 : mixers.front()->Port();
        config.uniqueId[5] = static_cast<uint8_t>(slot + 1);
        auto sim = std::make_unique<qzsim::Simulator>(config);
        ASSERT_TRUE(sim->Start());
        net::SetCommandPort(sim->Port());
        ASSERT_EQ(Ctx().TcpLink->OpenLink(slot, config.host, 1001, testsupport::kAnswerWaitMs), 0);
        DeviceEntry& entry = Ctx().Image.DeviceTable[static_cast<std::size_t>(slot)];
        entry.Host = host;
        entry.Connected = -1;
        entry.InUse = -1;
        Ctx().Image.SelectedFamily = family == 16 ? MixerFamily::Family16 : MixerFamily::Family28;
        ASSERT_EQ(ExchangeCommand(Ctx().Link, slot, CmdIdentify, kIdentifyArgs), SendResult::Done);
        mixers.push_back(std::move(sim));
    }

    // What the mixer saw after the exit's disconnect: frames and new links.
    static std::vector<std::string> AfterDisconnect(const qzsim::Simulator& sim)
    {
        const std::vector<qzsim::LogEntry> log = sim.Log();
        std::vector<std::string> seen;
        bool disconnected = false;
        for (const qzsim::LogEntry& entry : log) {
            if (entry.kind == qzsim::LogEntry::Kind::Frame && disconnected)
                seen.push_back("frame " + std::to_string(entry.bytes[3]));
            if (entry.kind == qzsim::LogEntry::Kind::Connected && disconnected)
                seen.push_back("new link");
            if (entry.kind == qzsim::LogEntry::Kind::Frame && entry.bytes[3] == CmdDisconnect)
                disconnected = true;
        }
        if (!disconnected)
            seen.push_back("no disconnect");
        return seen;
    }

    std::vector<std::unique_ptr<qzsim::Simulator>> mixers;
};

TEST_F(ExitWithUsbWindows, NothingReachesAMixerAfterItsDisconnect)
{
    WriteFile(kDeviceListFileName, EncodeDeviceList(DeviceEntries{}));
    fs::permissions(Folder() / kDeviceListFileName, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    ui::ScopedPromptAnswers answers([](const PromptRecord& box) {
        if (box.buttons == ui::PromptButtons::YesNo)
            return PromptAnswer::Yes;
        QTest::qWait(kSlowAnswerMs);
        return PromptAnswer::Ok;
    });
    ASSERT_TRUE(Start());
    ASSERT_NO_FATAL_FAILURE(PutOnLine(1, "127.0.0.2", 16));
    ASSERT_NO_FATAL_FAILURE(PutOnLine(0, "127.0.0.3", 28));
    Ctx().Image.SelectedDevice = 0;
    Main().show();

    usb::FrmUSB& window = *Ctx().Screens.UsbWindow;
    ASSERT_TRUE(Ctx().ShowUsbWindow());
    qzsim::Simulator& selected = *mixers.back();
    constexpr int wait = testsupport::kAnswerWaitMs;
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.TimerUSBStatus().isActive(); }, wait)) << "the first read done";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !selected.FramesWithCode(50).empty(); }, wait)) << "the status poll runs";
    usb::UsbGrid& grid = *window.MSFlexGrid1();
    for (int r = 1; r < grid.Rows(); ++r)
        if (grid.RowAt(r).Name == "Party.lst")
            grid.setCurrentCell(r, 0);

    // The exit comes while the playlist viewer waits for its first read.
    bool viewerOpenAtExit = false;
    window.SetModalRunner([&](QDialog& viewer) {
        viewer.show();
        viewerOpenAtExit = Ctx().Usb.ViewPlaylistWindowOpen;
        EXPECT_TRUE(Main().close());
    });
    window.LabelCommandPlayList_Click(1);

    EXPECT_TRUE(viewerOpenAtExit);
    const auto& history = ui::PromptService::instance().history();
    ASSERT_FALSE(history.empty());
    EXPECT_EQ(history.back().text, QStringLiteral("The device list could not be written."));
    EXPECT_FALSE(window.Loaded());
    EXPECT_FALSE(Ctx().Usb.ViewPlaylistWindowOpen);
    for (const auto& sim : mixers) {
        SCOPED_TRACE(sim->Config().host.toStdString());
        EXPECT_EQ(AfterDisconnect(*sim), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace qz::test
