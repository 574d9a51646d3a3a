/*
 * Stands in for the host that strips talk to: commands and memory writes go into lists in the
 * order they come, and overview and editor calls leave counts or last values behind. A test sets
 * the public fields first, lets the strip code act through the StripHost interface, and then reads
 * the same fields. The image and lookup tables are real, so strip code works on actual device
 * data.
 */
#pragma once
// A strip host that records what the strips send and call, for tests without a mixer.

#include "screens/strips/StripHost.h"
#include "state/DeviceImage.h"
#include "state/LookupTables.h"

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

struct SentCommand {
    int code = 0;
    std::array<uint8_t, 8> args{};
    bool operator==(const SentCommand&) const = default;
};

struct SentMemoryWrite {
    int address = 0;
    std::vector<uint8_t> bytes;
};

class FakeStripHost : public qz::StripHost {
public:
    FakeStripHost() : image(std::make_unique<qz::DeviceImage>()), tables(qz::BuildLookupTables()) {}

    qz::DeviceImage& Image() override { return *image; }
    int StripView(int slot) const override { return views[static_cast<size_t>(slot)]; }
    int SelectedInput(int slot) const override { return selectedInput[static_cast<size_t>(slot)]; }
    void SetSelectedInput(int slot, int channel) override { selectedInput[static_cast<size_t>(slot)] = channel; }
    // The order of the indices is family, slot, pair, the same as in the pairLinked field.
    int PairLinked(int family, int slot, int pair) const override
    {
        return pairLinked[static_cast<size_t>(family)][static_cast<size_t>(slot)][static_cast<size_t>(pair)];
    }
    // Gives out a reference, so strip code that sets it switches off recording in both send
    // methods.
    bool& SendingSuppressed() override { return sendingSuppressed; }
    bool ControlsBeingSet() const override { return controlsBeingSet; }
    int SendCommand(int code, const std::array<uint8_t, 8>& args) override
    {
        if (sendingSuppressed)
            return 0;
        // Recorded before the result is chosen, so a command that is made to fail still appears in
        // the list.
        sent.push_back({code, args});
        // A test queues results to make chosen commands fail; each recorded command takes one from
        // the front, and an empty queue means 0. Suppressed commands take none.
        if (!results.empty()) {
            const int r = results.front();
            results.pop_front();
            return r;
        }
        return 0;
    }
    int SendMemoryWrite(int address, std::span<const uint8_t> bytes) override
    {
        if (sendingSuppressed)
            return 0;
        // The span does not own its bytes, so they are copied. Memory writes do not draw on the
        // queued results.
        writes.push_back({address, std::vector<uint8_t>(bytes.begin(), bytes.end())});
        return 0;
    }
    const std::array<std::string, 61>& PanText() const override { return tables.PanText; }
    std::filesystem::path StartFolder() const override { return startFolder; }

    void OverviewRedrawAll() override { ++overviewRedraws; }
    void OverviewUpdateFaderInfo(int channel, int view) override { faderInfo.push_back({channel, view}); }
    void OverviewSoloCell(int, int channel, bool soloOn) override { soloCells[static_cast<size_t>(channel)] = soloOn; }
    void OverviewPlaceColumn(int channel, double left) override { columnLeft[static_cast<size_t>(channel)] = left; }
    void OverviewScroll(double left) override { overviewLeft = left; }
    void LoadChannelEditor(int) override { ++editorLoads; }

    std::unique_ptr<qz::DeviceImage> image;
    qz::LookupTables tables;
    std::array<int, 12> views{};
    std::array<int, 12> selectedInput{};
    std::array<std::array<std::array<int, 32>, 12>, 2> pairLinked{};
    bool sendingSuppressed = false;
    bool controlsBeingSet = false;
    std::deque<int> results;
    std::vector<SentCommand> sent;
    std::vector<SentMemoryWrite> writes;
    std::filesystem::path startFolder = ".";
    int overviewRedraws = 0;
    std::vector<std::pair<int, int>> faderInfo;
    std::array<bool, 32> soloCells{};
    std::array<double, 32> columnLeft{};
    double overviewLeft = 0.0;
    int editorLoads = 0;
};
