#pragma once
// One soak: the program as it starts (main window, both families' screens, offscreen), two
// simulated mixers it connects in turn, the meter, re-read, USB status and analyser polls running
// on the program's own timers, a second client's random edits reaching it through forwarding,
// and a fault every few seconds. At the end the program reads each mixer's whole memory again
// and its records are compared with the mixer's memory.

#include "faultkit/CountingRetryWindow.h"
#include "soak/FaultRounds.h"
#include "soak/ProcessGauge.h"
#include "soak/SoakMixers.h"
#include "soak/SoakOptions.h"
#include "soak/SoakReport.h"

#include "qzsim/RandomClient.h"

#include <QTemporaryDir>

#include <array>
#include <filesystem>
#include <memory>
#include <string>

namespace qz {
class MDIFrmMain;
namespace faults {
class MixerToGuiContext;
}
}  // namespace qz

namespace qz::soak {

class SoakRun {
public:
    explicit SoakRun(const SoakOptions& options);
    ~SoakRun();
    SoakRun(const SoakRun&) = delete;
    SoakRun& operator=(const SoakRun&) = delete;

    // Runs the whole soak and tears the program and the mixers down again.
    SoakReport Run();

private:
    bool StartProgram();
    void AddMixerRow(const SoakMixer& mixer);
    void ConnectMixer(int index);
    void OpenPolledWindows(int family);
    void Pump(int ms);
    void OnEdit();
    void OnFaultTick();
    void OnPhase();
    void SampleFlags(const char* when);
    void CountPrompts();
    void SampleMinute();
    bool OnLine() const;
    void EndFaultRound();
    void FinalReRead(int index);
    std::string PollState() const;
    void TearDown();

    SoakOptions options_;
    SoakReport report_;
    std::filesystem::path savedFolder_;
    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<faults::MixerToGuiContext> ctx_;
    std::unique_ptr<MDIFrmMain> main_;
    std::unique_ptr<faults::CountingRetryWindow> retryWindow_;
    SoakMixers mixers_;
    std::array<qzsim::RandomClient, SoakMixers::kCount> editors_;
    FaultRounds faultRounds_;
    CpuGauge cpu_;
    int current_ = 0;
};

}  // namespace qz::soak
