/*
 * Lets a test apply a block of mixer memory without real screens and compare the requested
 * refreshes, in call order, with expected text. ApplyFrame decodes the frame's header and passes
 * the frame to the sync object, whose screen calls end up as strings in the fake host.
 * BlockSyncRig ties the sync object to both recording hosts and exposes the device image they work
 * on.
 */
#pragma once
// A refresh host that records every screen call as a line of text, and the block apply over it,
// the recording host of received messages and their leaves.

#include "sync/MemorySync.h"
#include "sync/ReceivedParameters.h"
#include "sync/RecordingSyncHost.h"
#include "sync/RefreshHost.h"

#include <string>
#include <vector>

namespace synctest {

class FakeRefreshHost : public qz::sync::RefreshHost {
public:
    // Lines accumulate for the life of the object; a test that looks at one block alone has to
    // clear them in between.
    std::vector<std::string> calls;
    bool labelsOpen = false, resync = false;

    bool LabelsWindowOpen() const override { return labelsOpen; }
    // Handing out a reference lets the code under test set the flag and the test read or reset it
    // through the same member.
    bool& ResyncRequested() override { return resync; }

    void Call(std::string line) { calls.push_back(std::move(line)); }
    static std::string N(int v) { return std::to_string(v); }

    void PrintRemoteInfo(int slot) override { Call("PrintRemoteInfo " + N(slot)); }
    void GridNameCell(int slot, const std::string& name) override { Call("GridNameCell " + N(slot) + " " + name); }
    void InitSetupPar() override { Call("InitSetupPar"); }
    // Overrides with an unnamed parameter leave that argument out of the line, so a comparison of
    // calls can't tell its values apart.
    void InputNameCaptions(int) override { Call("InputNameCaptions"); }
    void LabelsInputTexts(int) override { Call("LabelsInputTexts"); }
    void EditorNameCaptions(int, const std::string& fix, const std::string& name) override
    {
        // The bar keeps the two texts apart even when one is empty: "A" and "" give
        // "EditorNameCaptions A|".
        Call("EditorNameCaptions " + fix + "|" + name);
    }
    void BusNameCaptions(int) override { Call("BusNameCaptions"); }
    void AuxPageName(const std::string& name) override { Call("AuxPageName " + name); }
    void StripMuteGroupVal(int, uint32_t mask, int ch, int g) override
    {
        // The mask skips N, which takes an int: with bit 31 set it must print as 2147483648, not
        // as a negative number. Mask 5, ch 3, g 1 gives "StripMuteGroupVal 5 3 1".
        Call("StripMuteGroupVal " + std::to_string(mask) + " " + N(ch) + " " + N(g));
    }
    void StripSoloGroupVal(int, uint32_t mask, int ch, int g) override
    {
        Call("StripSoloGroupVal " + std::to_string(mask) + " " + N(ch) + " " + N(g));
    }
    void ReturnMuteGroupVal(int, uint32_t mask, int fx, int g) override
    {
        Call("ReturnMuteGroupVal " + std::to_string(mask) + " " + N(fx) + " " + N(g));
    }
    void ReturnSoloGroupVal(int, uint32_t mask, int fx, int g) override
    {
        Call("ReturnSoloGroupVal " + std::to_string(mask) + " " + N(fx) + " " + N(g));
    }
    void MasterMuteGroupVal(int, uint32_t mask, int bit, int g) override
    {
        Call("MasterMuteGroupVal " + std::to_string(mask) + " " + N(bit) + " " + N(g));
    }
    void MasterSoloGroupVal(int, uint32_t mask, int bit, int g) override
    {
        Call("MasterSoloGroupVal " + std::to_string(mask) + " " + N(bit) + " " + N(g));
    }
    void PrintMuteGrpChn(int g) override { Call("PrintMuteGrpChn " + N(g)); }
    void PrintSoloGrpChn(int g) override { Call("PrintSoloGrpChn " + N(g)); }
    void RepaintGroupMembers() override { Call("RepaintGroupMembers"); }
    void MainOutPrintLink() override { Call("MainOutPrintLink"); }
    void MonitorPrintLink(int) override { Call("MonitorPrintLink"); }
};

// Members are initialised in declaration order, so host and refresh must stay above leaves and
// sync, which are built from them.
struct BlockSyncRig {
    qz::sync::test::RecordingSyncHost host;
    FakeRefreshHost refresh;
    qz::sync::ReceivedParameters leaves{host};
    qz::sync::MemorySync sync{host, refresh, leaves};
    qz::DeviceImage& image = host.Image();
};

// Hands a code-17 frame to the block apply of its family, as the dispatch of received messages does.
template <typename Sync>
void ApplyFrame(Sync& sync, int family, const std::vector<uint8_t>& frame)
{
    // Start and count are two bytes each, high byte first: 1 and 44 give 1 * 256 + 44 = 300. The
    // frame needs at least eight bytes and is passed on whole, header included.
    sync.ApplyBlock(family, frame[4] * 256 + frame[5], frame[6] * 256 + frame[7], frame);
}

}  // namespace synctest
