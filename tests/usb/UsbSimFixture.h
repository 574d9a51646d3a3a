#pragma once
// An application context whose link talks to an in-process simulated mixer with its USB stick,
// with the pause between busy answers counted instead of waited and the clock fixed.

#include "link/ScopedFlag.h"
#include "link/SendCommand.h"
#include "platform/net/LinkClient.h"
#include "platform/net/NetSettings.h"
#include "platform/ui/PromptService.h"
#include "qzsim/Simulator.h"
#include "qzsim/UsbStick.h"
#include "shell/AppContext.h"
#include "support/LoopbackSim.h"
#include "support/SavedNetPorts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace qz::test {

using Bytes = std::vector<uint8_t>;

class UsbSimTest : public testing::Test {
protected:
    static constexpr int kSlot = 0;

    // family 16 or 28; optionally a mixer that gives a link opened again the client id it had.
    void StartMixer(int family, bool keepsClientIds = false)
    {
        qzsim::SimConfig config;
        config.family = family;
        config.modelCode = family == 28 ? 16 : 0;
        config.host = QStringLiteral("127.0.0.2");
        config.keepsClientIds = keepsClientIds;
        sim = std::make_unique<qzsim::Simulator>(config);
        ASSERT_TRUE(sim->Start());
        ctx.Image.SelectedFamily = family == 28 ? MixerFamily::Family28 : MixerFamily::Family16;
        ASSERT_NO_FATAL_FAILURE(OpenLinkTo("127.0.0.2", sim->Port()));
        ASSERT_EQ(ExchangeCommand(ctx.Link, kSlot, CmdIdentify, kIdentifyArgs), SendResult::Done);
        ASSERT_TRUE(sim->WaitFor([this] { return sim->CountOf(qzsim::LogEntry::Kind::Ack) == 1; }));
        sim->ClearLog();
    }

    // The slot's link open and marked connected to whatever listens at host:port.
    void OpenLinkTo(const char* host, int port)
    {
        net::SetCommandPort(port);
        ctx.TcpLink = std::make_unique<net::LinkClient>();
        ctx.Link.Link = ctx.TcpLink.get();
        ASSERT_EQ(ctx.TcpLink->InitSlots(12), 0);
        ASSERT_EQ(ctx.TcpLink->OpenLink(kSlot, host, 1001, 2000), 0);
        ctx.Image.SelectedDevice = kSlot;
        ctx.Image.DeviceTable[kSlot].Host = host;
        ctx.Image.DeviceTable[kSlot].Connected = -1;
        ctx.Link.ClientId = 1;
        ctx.Link.ReceiveTimeout = testsupport::kAnswerWaitMs;
        // A link a fault costs is reopened without the program's pause.
        ctx.Link.ReopenPauseMs = 1;
        ctx.TcpLink->SetAnswerWaitEnd(testsupport::EndsWhenWithheld(sim));
        ctx.Link.IsAltKeyDown = [] { return false; };
        ctx.Usb.WaitOverride = [this](int ms) { waits.push_back(ms); };
        ctx.Usb.ClockOverride = [this] { return clock; };
    }

    void StopMixer()
    {
        ctx.Link.Link = nullptr;
        ctx.TcpLink.reset();
        sim.reset();
    }

    // Every connect fails from now on, and the mixer drops the link at the next frame of `code`;
    // the user holds Alt, so the reconnection gives up at its second failure.
    void KillPeerOn(int code)
    {
        ctx.Link.IsAltKeyDown = [] { return true; };
        sim->SetRefuseConnections(true);
        sim->SetFault(code, {qzsim::FaultKind::CloseConnection});
    }

    void Stick(const std::function<void(qzsim::UsbStick&)>& use) { sim->WithUsbStick(use); }

    std::vector<Bytes> FramesOf(int code) const
    {
        std::vector<Bytes> frames;
        for (const qzsim::LogEntry& entry : sim->FramesWithCode(code))
            frames.push_back(entry.bytes);
        return frames;
    }

    // Sub-codes (frame byte 4) of the frames of `code`.
    std::vector<int> SubCodesOf(int code) const
    {
        std::vector<int> subs;
        for (const Bytes& frame : FramesOf(code))
            subs.push_back(frame[4]);
        return subs;
    }

    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const ui::PromptRecord& record : ui::PromptService::instance().history())
            texts.push_back(record.title.toStdString() + ": " + record.text.toStdString());
        return texts;
    }

    usb::UsbOperations& Ops() { return ctx.Usb.Ops; }

    SavedNetPorts savedPorts;
    ui::ScopedPromptAnswers answers{[](const ui::PromptRecord&) { return ui::PromptAnswer::Ok; }};
    std::unique_ptr<qzsim::Simulator> sim;
    AppContext ctx;
    std::vector<int> waits;
    usb::LocalTime clock{2024, 3, 15, 14, 30, 8};
};

}  // namespace qz::test
