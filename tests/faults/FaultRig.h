#pragma once
// The whole program's context on a link to one simulated mixer of either family on loopback, with
// prompts answered and recorded, and a reconnect window that counts the failed reconnection
// attempts (and can have the mixer take connections again after the n-th). Every answer the mixer
// sends is waited for as long as a loaded machine needs; a wait for one it withholds ends when the
// mixer says so, not on the clock.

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
#include "state/LookupTables.h"
#include "state/MemoryImage.h"
#include "state/RecordField.h"
#include "state/SetupRecord.h"
#include "state/SetupPacking.h"
#include "state/StatePacking.h"
#include "support/LoopbackSim.h"
#include "support/SavedNetPorts.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace qz::test {

using namespace qz::faults;

class FaultRig {
public:
    static constexpr int kSlot = 0;

    // family: 16 or 28. Each family's mixer stands on an address of its own.
    explicit FaultRig(int mixerFamily) : family(mixerFamily), host(mixerFamily == 28 ? "127.0.0.3" : "127.0.0.2")
    {
        static const LookupTables tables = BuildLookupTables();
        ctx.Tables = tables;
        ctx.TcpLink = std::make_unique<net::LinkClient>();
        ctx.Link.Link = ctx.TcpLink.get();
        ctx.TcpLink->InitSlots(kSlotCount);
        ctx.Link.ReceiveTimeout = testsupport::kAnswerWaitMs;
        ctx.TcpLink->SetAnswerWaitEnd(testsupport::EndsWhenWithheld(sim));
        ctx.Link.ReopenPauseMs = 1;
        ctx.Link.IsAltKeyDown = [] { return false; };
        ctx.Link.SetRetryWindow(&retryWindow);
        ctx.Connect.StartFolder = folder.path().toStdString();
        ctx.Image.SelectedDevice = kSlot;
        ctx.Image.SelectedFamily = Family();
    }

    bool Big() const { return family == 28; }
    MixerFamily Family() const { return Big() ? MixerFamily::Family28 : MixerFamily::Family16; }
    // Blocks of 256 bytes (the last of the 28-channel family 32) that hold the whole memory.
    int MemoryBlocks() const { return Big() ? 14 : 8; }
    int MixBlockEnd() const { return Big() ? kMixBlockEnd28 : kMixBlockEnd16; }

    // A fresh mixer, on line in slot 0 (row 1 of the grid) with the program's records equal to
    // its memory, as after a connect; optionally one that gives a link opened again the client id
    // it had before.
    void StartMixer(bool keepsClientIds = false)
    {
        sim.reset();
        qzsim::SimConfig config = testsupport::SimAt(host, family);
        config.keepsClientIds = keepsClientIds;
        sim = std::make_unique<qzsim::Simulator>(config);
        ASSERT_TRUE(sim->Start());
        net::SetCommandPort(sim->Port());
        ctx.Connect.Grid.SetCell(1, connect::ColIpAddress, host);
        ASSERT_NO_FATAL_FAILURE(PutOnLine());
        AdoptMixerMemory();
    }

    // The slot's link opened again, identified, and the slot marked connected, as a connect does
    // after a link was given up.
    void PutOnLine()
    {
        ASSERT_EQ(ctx.TcpLink->OpenLink(kSlot, host, 1001, 2000), 0);
        DeviceEntry& entry = ctx.Image.DeviceTable[kSlot];
        entry.Host = host;
        entry.Connected = -1;
        entry.InUse = -1;
        ctx.Image.SelectedDevice = kSlot;
        ctx.Image.SelectedFamily = Family();
        ASSERT_EQ(ExchangeCommand(ctx.Link, kSlot, CmdIdentify, kIdentifyArgs), SendResult::Done);
    }

    void AdoptMixerMemory()
    {
        const auto memory = sim->MemorySnapshot();
        std::copy(memory.begin(), memory.end(), ctx.Image.MemoryBuffer.begin());
        if (Big()) {
            UnpackStateRecord28(ctx.Image.MemoryBuffer, true, ctx.Image.DeviceState28[kSlot]);
            UnpackSetup28(ctx.Image, kSlot, ctx);
        } else {
            UnpackStateRecord16(ctx.Image.MemoryBuffer, ctx.Image.DeviceState16[kSlot]);
            UnpackSetup16(ctx.Image, kSlot, ctx);
        }
    }

    // The mix block as the slot's record would be written to the mixer, and as the mixer holds it.
    std::vector<uint8_t> RecordMixBlock() const
    {
        MemoryImage image{};
        if (Big())
            PackStateRecord28(ctx.Image.DeviceState28[kSlot], image);
        else
            PackStateRecord16(ctx.Image.DeviceState16[kSlot], image);
        return {image.begin() + kSetupBlockSize, image.begin() + MixBlockEnd() + 1};
    }
    std::vector<uint8_t> MixerMixBlock() const
    {
        const auto memory = sim->MemorySnapshot();
        return {memory.begin() + kSetupBlockSize, memory.begin() + MixBlockEnd() + 1};
    }

    // Fields both families' setup records hold at the same place.
    std::span<uint8_t, kSetupRecordSize> SetupRecord()
    {
        return Big() ? RecordBytes(ctx.Image.DeviceSetup28[kSlot]) : RecordBytes(ctx.Image.DeviceSetup16[kSlot]);
    }
    std::array<uint8_t, 3>& FwVersion()
    {
        return Big() ? ctx.Image.DeviceSetup28[kSlot].FwVersion : ctx.Image.DeviceSetup16[kSlot].FwVersion;
    }
    uint8_t PresetNumber() const
    {
        return Big() ? ctx.Image.DeviceSetup28[kSlot].PresetNumber : ctx.Image.DeviceSetup16[kSlot].PresetNumber;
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
    // Frames of the code that differ from one another but for the client id: a frame sent again
    // after a reconnection, under the new link's id, counts once.
    int DistinctFramesOf(int code) const
    {
        std::vector<std::vector<uint8_t>> distinct;
        for (qzsim::LogEntry entry : sim->FramesWithCode(code)) {
            entry.bytes[2] = 0;
            if (std::find(distinct.begin(), distinct.end(), entry.bytes) == distinct.end())
                distinct.push_back(entry.bytes);
        }
        return static_cast<int>(distinct.size());
    }

    const int family;
    const char* const host;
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
