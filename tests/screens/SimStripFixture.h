#pragma once
// The strips of one family on an application context whose link talks to an in-process
// simulated mixer on loopback.

#include "link/SendCommand.h"
#include "platform/net/LinkClient.h"
#include "platform/net/NetSettings.h"
#include "platform/ui/PromptService.h"
#include "qzsim/Simulator.h"
#include "shell/AppContext.h"
#include "shell/wiring/AppStripHost.h"
#include "state/StatePacking.h"
#include "support/LoopbackSim.h"
#include "support/SavedNetPorts.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class SimStripTest : public testing::Test {
protected:
    static constexpr int kSlot = 0;

    void StartMixer(int family)
    {
        qzsim::SimConfig config;
        config.family = family == 1 ? 28 : 16;
        config.modelCode = family == 1 ? 16 : 0;
        config.host = QStringLiteral("127.0.0.2");
        config.forwardPort = forwardPort;
        sim = std::make_unique<qzsim::Simulator>(config);
        ASSERT_TRUE(sim->Start());
        qz::net::SetCommandPort(sim->Port());
        ctx.TcpLink = std::make_unique<qz::net::LinkClient>();
        ctx.Link.Link = ctx.TcpLink.get();
        ASSERT_EQ(ctx.TcpLink->InitSlots(12), 0);
        ASSERT_EQ(ctx.TcpLink->OpenLink(kSlot, "127.0.0.2", 1001, 2000), 0);
        ctx.Image.SelectedDevice = kSlot;
        ctx.Image.SelectedFamily = family == 1 ? qz::MixerFamily::Family28 : qz::MixerFamily::Family16;
        ctx.Image.DeviceTable[kSlot].Host = "127.0.0.2";
        ctx.Image.DeviceTable[kSlot].Connected = -1;
        ctx.Link.ReceiveTimeout = testsupport::kAnswerWaitMs;
        // A link a fault costs is reopened without the program's pause.
        ctx.Link.ReopenPauseMs = 1;
        ctx.TcpLink->SetAnswerWaitEnd(testsupport::EndsWhenWithheld(sim));
        ctx.Link.IsAltKeyDown = [] { return false; };
        ASSERT_EQ(qz::ExchangeCommand(ctx.Link, kSlot, 0, {0, 0, 0, 0, 0, 0, 0, 1}), qz::SendResult::Done);
        ASSERT_TRUE(sim->WaitFor([this] { return sim->CountOf(qzsim::LogEntry::Kind::Ack) == 1; }));
        family_ = family;
        AdoptMixerMemory();
        sim->ClearLog();
    }

    // Ends the mixer of one family's pass, so the next pass starts a fresh one.
    void StopMixer()
    {
        ctx.Link.Link = nullptr;
        ctx.TcpLink.reset();
        sim.reset();
    }

    // The slot's record takes what the mixer holds, so both start alike.
    void AdoptMixerMemory()
    {
        qz::MemoryImage image{};
        const auto memory = sim->MemorySnapshot();
        std::copy(memory.begin(), memory.end(), image.begin());
        if (family_ == 1)
            qz::UnpackStateRecord28(image, true, ctx.Image.DeviceState28[kSlot]);
        else
            qz::UnpackStateRecord16(image, ctx.Image.DeviceState16[kSlot]);
    }

    // The mix block as the slot's record would be written to the mixer.
    std::vector<uint8_t> RecordInDeviceOrder() const
    {
        qz::MemoryImage image{};
        if (family_ == 1)
            qz::PackStateRecord28(ctx.Image.DeviceState28[kSlot], image);
        else
            qz::PackStateRecord16(ctx.Image.DeviceState16[kSlot], image);
        const int end = family_ == 1 ? qz::kMixBlockEnd28 : qz::kMixBlockEnd16;
        return {image.begin() + qz::kSetupBlockSize, image.begin() + end + 1};
    }

    std::vector<uint8_t> MixerMixBlock() const
    {
        const auto memory = sim->MemorySnapshot();
        return {memory.begin() + qz::kSetupBlockSize, memory.end()};
    }

    std::vector<std::vector<uint8_t>> FramesOf(int code) const
    {
        std::vector<std::vector<uint8_t>> frames;
        for (const qzsim::LogEntry& entry : sim->FramesWithCode(code))
            frames.push_back(entry.bytes);
        return frames;
    }

    // Every frame has been answered and acknowledged.
    void WaitForAcks(int count)
    {
        ASSERT_TRUE(sim->WaitFor([&] { return sim->CountOf(qzsim::LogEntry::Kind::Ack) >= count; }));
    }

    qz::ui::ScopedPromptAnswers answers{[](const qz::ui::PromptRecord&) { return qz::ui::PromptAnswer::Ok; }};
    qz::test::SavedNetPorts savedPorts;
    // Where the mixer forwards one client's changes to the others; 0 = nowhere.
    int forwardPort = 0;
    std::unique_ptr<qzsim::Simulator> sim;
    qz::AppContext ctx;
    qz::AppStripHost host{ctx};
    int family_ = 0;
};
