/*
 * Stands in for the mixer and the neighbouring windows while the channel editor is under test. The
 * editor reads and writes the device image held here, and its commands pass through one send
 * routine that records them and answers from a scripted queue. Calls that would paint strips or
 * overview cells are kept as the last state per channel, and whole-window refreshes as a list of
 * names in call order. A test sets up the image and the scripted answers first, acts on the
 * editor, then compares the records. Assigning a fresh host clears all of this and brings a new
 * image.
 */
#pragma once
// A channel host that records what the editor sends and paints on its neighbours, for tests
// without a mixer. After a send answered -1 (link lost) the slot counts as off line, as with the
// real send routine: later commands are not sent and return 0.

#include "screens/channel/ChannelEqPage.h"
#include "screens/channel/ChannelHost.h"
#include "state/DeviceImage.h"

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct SentFrame {
    int code = 0;
    // Unused arguments stay zero and take part in the comparison, so an unexpected value in a
    // later byte makes two frames differ.
    std::array<uint8_t, 8> args{};
    bool operator==(const SentFrame&) const = default;
};

// Takes plain ints so that expected frames are easy to write, and narrows each to a byte. At most
// eight arguments fit.
inline SentFrame Cmd(int code, std::initializer_list<int> args)
{
    SentFrame f{code, {}};
    size_t i = 0;
    for (int a : args)
        f.args[i++] = static_cast<uint8_t>(a);
    return f;
}

class FakeChannelHost : public qz::channel::ChannelHost {
public:
    FakeChannelHost() : image(std::make_unique<qz::DeviceImage>()) {}

    qz::DeviceImage& Image() override { return *image; }
    int SelectedInput(int slot) const override { return selectedInput[static_cast<size_t>(slot)]; }
    void SetSelectedInput(int slot, int channel) override { selectedInput[static_cast<size_t>(slot)] = channel; }
    int PairLinked(int family, int slot, int pair) const override
    {
        return pairLinked[static_cast<size_t>(family)][static_cast<size_t>(slot)][static_cast<size_t>(pair)];
    }
    void SetPairLinked(int family, int slot, int pair, int state) override
    {
        pairLinked[static_cast<size_t>(family)][static_cast<size_t>(slot)][static_cast<size_t>(pair)] = state;
    }
    bool& SendingSuppressed() override { return sendingSuppressed; }
    bool& ControlsBeingSet() override { return controlsBeingSet; }
    int SendCommand(int code, const std::array<uint8_t, 8>& args) override
    {
        // A suppressed or off-line send returns 0, the same as a done one, and leaves no trace in
        // the sent list.
        if (sendingSuppressed || offLine)
            return 0;
        // Recorded before the answer is looked up, so a send that is answered -1 still counts as
        // sent.
        sent.push_back({code, args});
        if (!results.empty()) {
            const int r = results.front();
            results.pop_front();
            // Once set, the early return above keeps this from being reached again, so the host
            // stays off line until it is replaced or a test clears the flag.
            offLine = r == -1;
            return r;
        }
        return 0;
    }

    void StripPhaseMark(int, int channel, bool on) override { phaseMarks[channel] = on; }
    void StripPhantomMark(int, int channel, bool on) override { phantomMarks[channel] = on; }
    void StripSourceCaption(int, int channel, const std::string& caption) override { sourceCaptions[channel] = caption; }
    void StripLinkMarks(int, int pair, bool shown) override
    {
        linkMarks[2 * pair] = shown;
        linkMarks[2 * pair + 1] = shown;
    }
    // The sense is reversed against StripSoloPick: this stores true when the channel's bit is
    // clear. Mask 0x20 with channel 5 gives false here and true there.
    void StripSolo(int, uint32_t mask, int channel) override { stripSolo[channel] = (mask >> channel & 1) == 0; }
    void StripSoloPick(int, uint32_t mask, int channel) override { soloPicks[channel] = (mask >> channel & 1) != 0; }
    void InitFrmInputMix(int) override { calls.push_back("InitFrmInputMix"); }
    void OverviewGainCell(int, int channel, const std::string& caption) override { gainCells[channel] = caption; }
    void OverviewDelayCell(int, int channel, const std::string& caption) override { delayCells[channel] = caption; }
    void OverviewOnOffCell(int, qz::channel::InfoCell cell, int channel, bool on) override
    {
        onOffCells[{cell, channel}] = on;
    }
    void OverviewFeedbackCells(int) override { calls.push_back("OverviewFeedbackCells"); }
    void InitStatusInfo(int) override { calls.push_back("InitStatusInfo"); }
    void InitFrmEditFeeback(int) override { calls.push_back("InitFrmEditFeeback"); }
    void InitFrmDucker(int) override { calls.push_back("InitFrmDucker"); }

    std::unique_ptr<qz::DeviceImage> image;
    std::array<int, 12> selectedInput{};
    // Indexed by family, slot and pair, in that order.
    std::array<std::array<std::array<int, 32>, 12>, 2> pairLinked{};
    bool sendingSuppressed = false;
    bool controlsBeingSet = false;
    bool offLine = false;
    // Answers for the coming sends, used up from the front; an empty queue answers 0.
    std::deque<int> results;
    std::vector<SentFrame> sent;
    // Reading a missing channel with [] gives false, so a false mark can also mean that the
    // channel was never painted.
    std::map<int, bool> phaseMarks, phantomMarks, linkMarks, stripSolo, soloPicks;
    std::map<int, std::string> sourceCaptions, gainCells, delayCells;
    std::map<std::pair<qz::channel::InfoCell, int>, bool> onOffCells;
    std::vector<std::string> calls;
};

// Records which channels the editor handed to its equaliser page, and how.
class RecordingEqPage : public qz::channel::ChannelEqPage {
public:
    // The prefix tells which of the three entry points was used, so a test can check the way a
    // channel was handed over as well as its number.
    void LoadChannelOfWalk(int channel) override { calls.push_back("walk " + std::to_string(channel)); }
    void LoadShownChannel(int channel) override { calls.push_back("shown " + std::to_string(channel)); }
    void LoadCopiedChannel(int channel) override { calls.push_back("copied " + std::to_string(channel)); }
    std::vector<std::string> calls;
};
