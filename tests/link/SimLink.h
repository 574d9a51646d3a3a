#pragma once
// A link context connected to an in-process simulated mixer on loopback, with prompts answered
// and the reconnect window's texts recorded.

#include "link/DeviceSlots.h"
#include "link/FrmshowInfo.h"
#include "link/LinkContext.h"
#include "link/LinkScreens.h"
#include "link/ScopedFlag.h"
#include "link/SendCommand.h"
#include "platform/net/LinkClient.h"
#include "platform/net/NetSettings.h"
#include "platform/ui/PromptService.h"
#include "qzsim/Simulator.h"
#include "state/DeviceImage.h"
#include "support/LoopbackSim.h"
#include "support/SavedNetPorts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace qz::test {

// The real window, with every retry text kept for the test.
class RecordingRetryWindow : public FrmshowInfo {
public:
    void SetRetryText(const std::string& text) override
    {
        texts.push_back(text);
        FrmshowInfo::SetRetryText(text);
    }
    std::vector<std::string> texts;
};

// Records what a lost link does to other screens, and where the message comes in that order.
struct RecordingScreens : LinkScreens {
    void ClosePlaylistWindows() override { calls.push_back("playlists"); }
    void CloseUsbWindow() override { calls.push_back("usb"); }
    void PrintRemoteInfo(int slot) override { calls.push_back("remote " + std::to_string(slot)); }
    void ShowSlotOffLine(int slot) override { calls.push_back("off-line " + std::to_string(slot)); }
    ui::PromptService::Answerer MessageAnswerer()
    {
        return [this](const ui::PromptRecord&) {
            calls.push_back("message");
            return ui::PromptAnswer::Ok;
        };
    }
    std::vector<std::string> calls;
};

inline qzsim::SimConfig SimFor(int family)
{
    qzsim::SimConfig config;
    config.family = family;
    config.modelCode = family == 28 ? 16 : 0;
    config.host = QStringLiteral("127.0.0.2");
    return config;
}

class SimLinkTest : public testing::Test {
protected:
    static constexpr int kSlot = 0;

    void StartMixer(int family)
    {
        sim = std::make_unique<qzsim::Simulator>(SimFor(family));
        ASSERT_TRUE(sim->Start());
        ASSERT_NO_FATAL_FAILURE(OpenSlot("127.0.0.2", sim->Port()));
        image.SelectedDevice = kSlot;
        image.SelectedFamily = family == 28 ? MixerFamily::Family28 : MixerFamily::Family16;
        link.ReceiveTimeout = testsupport::kAnswerWaitMs;
        // A link a fault costs is reopened without the program's pause.
        link.ReopenPauseMs = 1;
        client.SetAnswerWaitEnd(testsupport::EndsWhenWithheld(sim));
        link.SetRetryWindow(&retryWindow);
        link.IsAltKeyDown = [this] { return altDown; };
    }

    // The slot's link open, and marked connected, to whatever listens at host:port.
    void OpenSlot(const char* host, int port)
    {
        net::SetCommandPort(port);
        ASSERT_EQ(client.InitSlots(12), 0);
        ASSERT_EQ(client.OpenLink(kSlot, host, 1001, 2000), 0);
        image.DeviceTable[kSlot].Host = host;
        image.DeviceTable[kSlot].Connected = -1;
    }

    void Identify()
    {
        ASSERT_EQ(ExchangeCommand(link, kSlot, 0, {0, 0, 0, 0, 0, 0, 0, 1}), SendResult::Done);
        ASSERT_TRUE(sim->WaitFor([this] { return sim->CountOf(qzsim::LogEntry::Kind::Ack) == 1; }));
        sim->ClearLog();
    }

    // Makes every reconnection fail: the current link is dropped by the mixer on `code`, and new
    // connections are refused.
    void KillPeerOn(int code)
    {
        sim->SetRefuseConnections(true);
        sim->SetFault(code, {qzsim::FaultKind::CloseConnection});
    }

    std::vector<std::vector<uint8_t>> FramesOf(int code) const
    {
        std::vector<std::vector<uint8_t>> frames;
        for (const qzsim::LogEntry& entry : sim->FramesWithCode(code))
            frames.push_back(entry.bytes);
        return frames;
    }

    std::vector<QString> PromptTexts() const
    {
        std::vector<QString> texts;
        for (const ui::PromptRecord& record : ui::PromptService::instance().history())
            texts.push_back(record.text);
        return texts;
    }

    SavedNetPorts savedPorts;
    ui::ScopedPromptAnswers answers{[](const ui::PromptRecord&) { return ui::PromptAnswer::Ok; }};
    std::unique_ptr<qzsim::Simulator> sim;
    net::LinkClient client;
    DeviceImage image;
    LinkContext link{&client, &image};
    RecordingRetryWindow retryWindow;
    bool altDown = false;
};

}  // namespace qz::test
