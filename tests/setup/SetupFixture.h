/*
 * Lets a test run the connect and setup code against a simulated mixer over a real socket link,
 * with the user interface replaced by recorders and hooks. A test starts the mixer first, since
 * that publishes its port, then fills a table row, then loads the row; ConnectMixer does the three
 * in that order. What the program did is read back from the simulator's log, the device image, the
 * grid, the recorded screen calls and the prompt history. That history belongs to a singleton, not
 * to the fixture.
 */
#pragma once
// The setup window's world on loopback: a simulated mixer, a real link, the device image, the
// connect state with screens that record what they are asked to do, and prompts answered.

#include "link/LinkContext.h"
#include "link/connect/ConnectContext.h"
#include "link/connect/ConnectScreens.h"
#include "link/connect/DeviceGrid.h"
#include "platform/net/LinkClient.h"
#include "platform/net/NetSettings.h"
#include "platform/ui/PromptService.h"
#include "qzsim/Simulator.h"
#include "setup/MixerConnection.h"
#include "setup/SetupContext.h"
#include "state/DeviceImage.h"
#include "support/LoopbackSim.h"
#include "support/SavedNetPorts.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qz::test {

// The family argument is dropped, so a call for either family leaves the same entry; a button
// loader adds its index, as in "LoadBusButton 3". The caption, the dialogs and grid changes stay
// out of calls, so its order is that of the screen loads alone.
class RecordingScreens : public ConnectScreens {
public:
    void InitFrmEditFeeback(MixerFamily) override { calls.push_back("InitFrmEditFeeback"); }
    void InitFrmInputMix(MixerFamily) override { calls.push_back("InitFrmInputMix"); }
    void InitFrmBusEfx(MixerFamily) override { calls.push_back("InitFrmBusEfx"); }
    void InitFrmBusGroup(MixerFamily) override { calls.push_back("InitFrmBusGroup"); }
    void InitFrmFaderSelect(MixerFamily) override { calls.push_back("InitFrmFaderSelect"); }
    void InitFrmOutput(MixerFamily) override { calls.push_back("InitFrmOutput"); }
    void InitFrmMainOut(MixerFamily) override { calls.push_back("InitFrmMainOut"); }
    void InitStatusInfo(MixerFamily) override { calls.push_back("InitStatusInfo"); }
    void InitInputParPageInputMix(MixerFamily) override { calls.push_back("InitInputParPageInputMix"); }
    void InitFrmMaster(MixerFamily) override { calls.push_back("InitFrmMaster"); }
    void InitFrmAux(MixerFamily) override { calls.push_back("InitFrmAux"); }
    void InitFrmDucker(MixerFamily) override { calls.push_back("InitFrmDucker"); }
    void InitFrmFaderMonitor(MixerFamily) override { calls.push_back("InitFrmFaderMonitor"); }
    void InitFrmEditEFX(MixerFamily) override { calls.push_back("InitFrmEditEFX"); }
    void InitFrmBus(MixerFamily) override { calls.push_back("InitFrmBus"); }
    void SetMainCaption(const std::string& text) override { caption = text; }
    void LoadBusButton(MixerFamily, int index) override { calls.push_back("LoadBusButton " + std::to_string(index)); }
    void LoadEditButton(MixerFamily, int index) override { calls.push_back("LoadEditButton " + std::to_string(index)); }

    void ShowFrmSycronize(ConnectContext& ctx) override
    {
        // The hook runs before the answer is stored, so it may still change direction for this
        // very dialog; a value it writes to SyncDirection itself is overwritten. The test for an
        // empty hook is needed because calling an empty std::function throws.
        if (onSyncDialog)
            onSyncDialog();
        ctx.SyncDirection = direction;
    }
    void ShowFrmResetMemory(ConnectContext&) override { ++resetOffers; }
    void GridChanged() override
    {
        if (onGridChanged)
            onGridChanged();
    }

    std::vector<std::string> calls;
    std::string caption;
    int16_t direction = 0;
    int resetOffers = 0;
    std::function<void()> onSyncDialog;
    std::function<void()> onGridChanged;
};

// Stands in for the windows around the setup screen: the flags are the answers the program gets,
// and search plays whatever the user would do in the search window. Without a hook the search
// returns at once, having changed nothing.
class FakeSetupHost : public SetupHost {
public:
    bool RtaWindowOpen() override { return rtaOpen; }
    bool UsbWindowOpen() override { return usbOpen; }
    void ShowFrmAddDevice() override { ++addShown; }
    void ShowFrmIPSearch() override
    {
        if (search)
            search();
    }

    bool rtaOpen = false;
    bool usbOpen = false;
    int addShown = 0;
    std::function<void()> search;
};

inline constexpr const char* kMixerHost = "127.0.0.2";

// The message of a name box refusing a character the mixer cannot store.
inline const QString kNameRefusal = QStringLiteral(
    "Please use the following symbols: 0 - 9\uFF0CA - Z\uFF0Ca - z\uFF0C< >\uFF0C()\uFF0C-_+=... ASCII Chars");

class SetupTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_EQ(client.InitSlots(kSlotCount), 0);
        link.ReceiveTimeout = testsupport::kAnswerWaitMs;
        // A link a fault costs is reopened without the program's pause.
        link.ReopenPauseMs = 1;
        // sim is still null here. The helper is handed the pointer member itself, which StartMixer
        // fills later.
        client.SetAnswerWaitEnd(testsupport::EndsWhenWithheld(sim));
        link.IsAltKeyDown = [] { return false; };
        connect.StartFolder = folder.path().toStdString();
        connect.ProgramTitle = "QZ Test";
    }

    // A simulated mixer of the family (16 or 28) on 127.0.0.2 with firmware the program accepts.
    void StartMixer(int family, uint8_t mode = 0, std::array<uint8_t, 3> firmware = {1, 2, 0})
    {
        // Here family is the channel count, 16 or 28. The device table uses 0 and 1 for the same
        // choice, so callers must translate between StartMixer and AddRow.
        qzsim::SimConfig config;
        config.family = family;
        config.modelCode = family == 28 ? 16 : 0;
        config.host = QString::fromLatin1(kMixerHost);
        config.firmware = firmware;
        config.name = QStringLiteral("Stage Left");
        config.connectionMode = mode;
        sim = std::make_unique<qzsim::Simulator>(config);
        ASSERT_TRUE(sim->Start());
        // The port is known only once the simulator has started, so it is published last; a link
        // opened before this would use the earlier port.
        net::SetCommandPort(sim->Port());
    }

    // A used, off-line row as the manual entry leaves it.
    void AddRow(int row, const std::string& host, int family, const std::string& uniqueId = {},
                const std::string& mode = {})
    {
        // Rows count from 1 and table slots from 0, so row 1 is DeviceTable[0]; row 0 is not
        // valid. The same values go into the image and the grid, and the two must agree.
        DeviceEntry& entry = image.DeviceTable[static_cast<std::size_t>(row - 1)];
        entry.InUse = -1;
        entry.Connected = 0;
        entry.Host = host;
        entry.Family = static_cast<int16_t>(family);
        entry.UniqueId = uniqueId;
        entry.Mode = mode;
        connect.Grid.SetCell(row, connect::ColIpAddress, host);
        connect.Grid.SetCell(row, connect::ColMode, mode);
        connect.Grid.SetCell(row, connect::ColUniqueId, uniqueId);
        connect.Grid.SetCell(row, connect::ColStatus, connect::kOffLine);
    }

    // A simulated mixer of the family in row 1, connected in the read direction.
    void ConnectMixer(int family)
    {
        StartMixer(family);
        AddRow(1, kMixerHost, family == 28 ? 1 : 0);
        // screens.direction is 0 unless the test has changed it, and that is the answer the
        // synchronize dialog gives during this load.
        LoadMixerRow(ctx, 1);
        ASSERT_EQ(connect.Grid.Cell(1, connect::ColStatus), connect::kOnLine);
        // The two clears that follow drop the frames and prompts of the connect itself, so a test
        // counts only what it causes afterwards.
        sim->ClearLog();
        ui::PromptService::instance().clearHistory();
    }

    // Needs a started mixer, because sim is used without a null check.
    int FramesOf(int code) const { return static_cast<int>(sim->FramesWithCode(code).size()); }

    std::vector<QString> PromptTexts() const
    {
        std::vector<QString> texts;
        for (const ui::PromptRecord& record : ui::PromptService::instance().history())
            texts.push_back(record.text);
        return texts;
    }

    bool Prompted(const QString& text) const
    {
        // The whole text must match exactly; part of a message does not count.
        for (const QString& t : PromptTexts())
            if (t == text)
                return true;
        return false;
    }

    ui::PromptAnswer answerAsks = ui::PromptAnswer::Yes;
    // answerAsks is read when a prompt appears, so a test can change it between two prompts. Boxes
    // with just an Ok button get Ok whatever it holds.
    ui::ScopedPromptAnswers answers{[this](const ui::PromptRecord& record) {
        return record.buttons == ui::PromptButtons::Ok ? ui::PromptAnswer::Ok : answerAsks;
    }};
    SavedNetPorts savedPorts;
    QTemporaryDir folder;
    // The order of these members matters. Each context takes pointers or references to members
    // declared above it, and destruction runs backwards, so the contexts go first, then the
    // client, and the simulator after the client.
    std::unique_ptr<qzsim::Simulator> sim;
    net::LinkClient client;
    DeviceImage image;
    LinkContext link{&client, &image};
    RecordingScreens screens;
    ConnectContext connect{link, image, screens};
    FakeSetupHost host;
    SetupContext ctx{connect, host};
};

}  // namespace qz::test
