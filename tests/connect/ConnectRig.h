#pragma once
// A program side for connect tests: device image, command link, connect state and screens that
// record what they are asked to do, plus simulated mixers on loopback addresses that share one
// command port.

#include "link/LinkContext.h"
#include "link/ReconnectDisplay.h"
#include "link/connect/ConnectContext.h"
#include "link/connect/ConnectScreens.h"
#include "link/connect/FrmIPSearch.h"
#include "platform/net/LinkClient.h"
#include "platform/ui/PromptService.h"
#include "qzsim/Simulator.h"
#include "state/DeviceImage.h"
#include "support/LoopbackSim.h"
#include "support/SavedNetPorts.h"

#include <QByteArray>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qz::test {

class RecordingScreens : public ConnectScreens {
public:
    std::vector<std::string> calls;
    // The direction clicked in the direction dialog; none closes it without a choice.
    std::optional<int> direction = 0;
    // Runs while the direction dialog is open (after the gate and the identify).
    std::function<void()> whileDirectionDialogOpen;
    // Clicks the reset button when the reset dialog is shown.
    bool clickReset = false;

    void InitFrmInputMix(MixerFamily f) override { Record("InitFrmInputMix", f); }
    void InitFrmFaderMonitor(MixerFamily f) override { Record("InitFrmFaderMonitor", f); }
    void InitFrmEditEFX(MixerFamily f) override { Record("InitFrmEditEFX", f); }
    void InitFrmBusGroup(MixerFamily f) override { Record("InitFrmBusGroup", f); }
    void InitFrmMainOut(MixerFamily f) override { Record("InitFrmMainOut", f); }
    void InitFrmBus(MixerFamily f) override { Record("InitFrmBus", f); }
    void InitSetupPar() override { calls.push_back("InitSetupPar"); }
    void BringPanelToFront(MixerFamily f, ConsolePanel p) override
    {
        Record("Front" + std::to_string(static_cast<int>(p)), f);
    }
    void HideFamilyScreens(MixerFamily f) override { Record("Hide", f); }
    void LoadBusButton(MixerFamily f, int index) override { Record("Bus" + std::to_string(index), f); }
    void LoadEditButton(MixerFamily f, int index) override { Record("Edit" + std::to_string(index), f); }
    void SetTraceButtonVisible(bool visible) override { calls.push_back(visible ? "TraceOn" : "TraceOff"); }
    void ShowFrmSycronize(ConnectContext& ctx) override;
    void ShowFrmResetMemory(ConnectContext& ctx) override;

    bool Called(const std::string& call) const;

private:
    void Record(const std::string& name, MixerFamily f)
    {
        calls.push_back(name + "/" + std::to_string(static_cast<int>(f)));
    }
};

class QuietRetryWindow : public ReconnectDisplay {
public:
    void ShowRetryWindow() override {}
    void SetRetryText(const std::string&) override {}
    void BringToFront() override {}
    void HideRetryWindow() override {}
};

struct ConnectRig {
    ConnectRig();

    std::unique_ptr<DeviceImage> image = std::make_unique<DeviceImage>();
    net::LinkClient client;
    LinkContext link{&client, image.get()};
    RecordingScreens screens;
    QuietRetryWindow retryWindow;
    ConnectContext ctx{link, *image, screens};
};

// The search window's waits, for scans of simulated mixers: no load of the machine runs them out.
inline constexpr FrmIPSearch::Waits kSearchWaits{testsupport::kAnswerWaitMs, testsupport::kAnswerWaitMs,
                                                testsupport::kAnswerWaitMs, testsupport::kAnswerWaitMs};

// Mixers on 127.0.0.2, 127.0.0.3, ... all on the port of the first, which becomes the command
// port of every link while the group lives. A rig's waits for an answer end at their word that
// nothing more of it comes.
class SimGroup {
public:
    explicit SimGroup(std::vector<qzsim::SimConfig> configs);
    ~SimGroup();
    SimGroup(const SimGroup&) = delete;
    SimGroup& operator=(const SimGroup&) = delete;
    qzsim::Simulator& operator[](std::size_t i) { return *sims_.at(i); }
    bool started() const { return started_; }
    // One of the mixers says nothing more comes on the link from `port` (see LoopbackSim.h).
    bool NothingMoreComes(quint16 port, const net::LinkTally& tally) const;

private:
    SavedNetPorts savedPorts_;
    std::vector<std::unique_ptr<qzsim::Simulator>> sims_;
    bool started_ = false;
};

qzsim::SimConfig MixerConfig(int family, std::array<uint8_t, 3> firmware, uint8_t lastIdByte = 1);

// The mixer's own announcement, as the listener would deliver it.
QByteArray AnnouncementOf(const qzsim::SimConfig& config);
QByteArray Announcement(uint8_t mode, uint8_t modelCode, std::array<uint8_t, 6> uniqueId, const char* name);

// Answers every question with `answer` and every notice with OK; the history records them all.
ui::PromptService::Answerer AnswerAll(ui::PromptAnswer answer);
// Prompts so far whose text holds the fragment.
int CountPrompts(const std::string& fragment);

}  // namespace qz::test
