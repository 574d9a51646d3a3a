#pragma once
// The whole program's context on a link to one simulated 28-channel mixer on loopback, with
// short time-outs, prompts answered and recorded, and a reconnect window that counts the failed
// reconnection attempts (and can have the mixer take connections again after the n-th).

#include "faultkit/CountingRetryWindow.h"
#include "faultkit/FlagState.h"
#include "faultkit/MixerToGuiContext.h"
#include "link/DeviceSlots.h"
#include "link/LinkContext.h"
#include "link/SendCommand.h"
#include "link/connect/DeviceGrid.h"
#include "platform/net/LinkClient.h"
#include "platform/net/NetSettings.h"
#include "platform/ui/PromptService.h"
#include "qzsim/Simulator.h"
#include "shell/AppContext.h"
#include "shell/LookupTables.h"
#include "state/MemoryImage.h"
#include "state/SetupPacking.h"
#include "state/StatePacking.h"
#include "support/LoopbackSim.h"
#include "support/SavedNetPorts.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

namespace qz::test {

using namespace qz::faults;

class FaultRig {
public:
    static constexpr int kSlot = 0;
    static constexpr int kFamily = 28;
    static constexpr const char* kHost = "127.0.0.2";
    // Long enough for any answer of a loaded machine, short enough to keep the matrix quick.
    static constexpr int kReceiveTimeoutMs = 150;

    FaultRig()
    {
        static const LookupTables tables = BuildLookupTables();
        ctx.Tables = tables;
        ctx.TcpLink = std::make_unique<net::LinkClient>();
        ctx.Link.Link = ctx.TcpLink.get();
        ctx.TcpLink->InitSlots(kSlotCount);
        ctx.Link.ReceiveTimeout = kReceiveTimeoutMs;
        ctx.Link.ReopenPauseMs = 1;
        ctx.Link.IsAltKeyDown = [] { return false; };
        ctx.Link.SetRetryWindow(&retryWindow);
        ctx.Connect.StartFolder = folder.path().toStdString();
        ctx.Image.SelectedDevice = kSlot;
        ctx.Image.SelectedFamily = MixerFamily::Family28;
    }

    // A fresh mixer, on line in slot 0 (row 1 of the grid) with the program's records equal to
    // its memory, as after a connect.
    void StartMixer()
    {
        sim.reset();
        sim = std::make_unique<qzsim::Simulator>(testsupport::SimAt(kHost, kFamily));
        ASSERT_TRUE(sim->Start());
        net::SetCommandPort(sim->Port());
        ctx.Connect.Grid.SetCell(1, connect::ColIpAddress, kHost);
        PutOnLine();
        ASSERT_EQ(ExchangeCommand(ctx.Link, kSlot, CmdIdentify, {0, 0, 0, 0, 0, 0, 0, 1}), SendResult::Done);
        AdoptMixerMemory();
    }

    // The slot's link opened again and the slot marked connected, as a connect does after a
    // link was given up.
    void PutOnLine()
    {
        ASSERT_EQ(ctx.TcpLink->OpenLink(kSlot, kHost, 1001, 2000), 0);
        DeviceEntry& entry = ctx.Image.DeviceTable[kSlot];
        entry.Host = kHost;
        entry.Connected = -1;
        entry.InUse = -1;
        ctx.Image.SelectedDevice = kSlot;
        ctx.Image.SelectedFamily = MixerFamily::Family28;
    }

    void AdoptMixerMemory()
    {
        const auto memory = sim->MemorySnapshot();
        std::copy(memory.begin(), memory.end(), ctx.Image.MemoryBuffer.begin());
        UnpackStateRecord28(ctx.Image.MemoryBuffer, true, ctx.Image.DeviceState28[kSlot]);
        UnpackSetup28(ctx.Image, kSlot, ctx);
    }

    // The mix block as the slot's record would be written to the mixer, and as the mixer holds it.
    std::vector<uint8_t> RecordMixBlock() const
    {
        MemoryImage image{};
        PackStateRecord28(ctx.Image.DeviceState28[kSlot], image);
        return {image.begin() + kSetupBlockSize, image.begin() + kMixBlockEnd28 + 1};
    }
    std::vector<uint8_t> MixerMixBlock() const
    {
        const auto memory = sim->MemorySnapshot();
        return {memory.begin() + kSetupBlockSize, memory.begin() + kMixBlockEnd28 + 1};
    }

    // Device addresses at which the two mix blocks differ.
    static std::vector<int> Differences(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b)
    {
        std::vector<int> addresses;
        for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
            if (a[i] != b[i])
                addresses.push_back(static_cast<int>(i) + kSetupBlockSize);
        return addresses;
    }
    // Where the record and the mixer differ in the mix block.
    std::vector<int> RecordAgainstMixer() const { return Differences(RecordMixBlock(), MixerMixBlock()); }

    FlagState Flags() const { return FlagsOf(ctx); }

    bool OnLine() const { return SlotConnected(ctx.Image, kSlot); }

    int FramesOf(int code) const { return static_cast<int>(sim->FramesWithCode(code).size()); }
    // Frames of the code that differ from one another: a frame sent again after a reconnection
    // counts once.
    int DistinctFramesOf(int code) const
    {
        std::vector<std::vector<uint8_t>> distinct;
        for (const qzsim::LogEntry& entry : sim->FramesWithCode(code))
            if (std::find(distinct.begin(), distinct.end(), entry.bytes) == distinct.end())
                distinct.push_back(entry.bytes);
        return static_cast<int>(distinct.size());
    }

    SavedNetPorts savedPorts;
    QTemporaryDir folder;
    ui::ScopedPromptAnswers answers{[](const ui::PromptRecord& record) {
        return record.buttons == ui::PromptButtons::YesNo ? ui::PromptAnswer::Yes : ui::PromptAnswer::Ok;
    }};
    CountingRetryWindow retryWindow;
    MixerToGuiContext ctx;
    std::unique_ptr<qzsim::Simulator> sim;
};

}  // namespace qz::test
