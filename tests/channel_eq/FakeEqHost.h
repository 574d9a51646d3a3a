/*
 * Stands in for the EqHost interface in tests. Commands and overview paints that reach it are
 * appended to vectors, in call order, for a test to compare afterwards. Its answers come from
 * public fields that the test fills in before it drives the page.
 */
#pragma once
// An equaliser host that records what the page sends and paints on the overview panel, with the
// device image and lookup tables of its own.

#include "screens/channel_eq/EqHost.h"
#include "state/DeviceImage.h"
#include "state/LookupTables.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

struct SentCommand {
    int code;
    std::array<uint8_t, 8> args;
    bool operator==(const SentCommand&) const = default;
};

struct CellPaint {
    int family;
    int channel;
    bool on;
    bool operator==(const CellPaint&) const = default;
};

class FakeEqHost : public qz::channel_eq::EqHost {
public:
    FakeEqHost() : tables(qz::BuildLookupTables()) {}

    qz::DeviceImage& Image() override { return image; }
    const qz::LookupTables& Tables() const override { return tables; }
    int SelectedInput(int slot) const override { return selectedInput[static_cast<size_t>(slot)]; }
    // The second argument is ignored, and just one family and pair can be linked at a time. With
    // both fields left at -1, no real pair counts as linked.
    int PairLinked(int family, int, int pair) const override
    {
        return family == linkedFamily && pair == linkedPair ? 1 : 0;
    }
    bool& ControlsBeingSet() override { return controlsBeingSet; }
    int SendCommand(int code, const std::array<uint8_t, 8>& args) override
    {
        sent.push_back({code, args});
        // Runs after the command is recorded and before the result is picked, so the callback
        // finds the command in sent.back() and can still queue its result.
        if (onSend)
            onSend();
        return sendResults.empty() ? 0 : NextResult();
    }
    void OverviewPeqCell(int family, int channel, bool on) override { peqCells.push_back({family, channel, on}); }
    void OverviewHpCell(int family, int channel, bool on) override { hpCells.push_back({family, channel, on}); }

    // Queued sendResults, the image and the link settings stay as they are.
    void ClearRecords()
    {
        sent.clear();
        peqCells.clear();
        hpCells.clear();
    }

    qz::LookupTables tables;
    qz::DeviceImage image;
    std::array<int, qz::kSlotCount> selectedInput{};
    int linkedFamily = -1;
    int linkedPair = -1;
    bool controlsBeingSet = false;
    std::vector<SentCommand> sent;
    // Results of the next sends in order (0 once they run out).
    std::vector<int> sendResults;
    std::function<void()> onSend;
    std::vector<CellPaint> peqCells;
    std::vector<CellPaint> hpCells;

private:
    int NextResult()
    {
        const int r = sendResults.front();
        sendResults.erase(sendResults.begin());
        return r;
    }
};
