#pragma once
// One soak: the program as it starts (main window, both families' screens, offscreen), two
// simulated mixers it connects in turn, the meter, re-read, USB status and analyser polls running
// on the program's own timers, a second client's random edits reaching it through forwarding,
// and a fault every few seconds. Every few seconds, and before each switch of mixers, the edits
// and faults pause for a quiet point at which the connected family's record must equal the
// mixer's memory; the run stops at the first difference. At the end the program reads each
// mixer's whole memory again and its records are compared with the mixer's memory once more.

#include "faultkit/CountingRetryWindow.h"
#include "soak/FaultRounds.h"
#include "soak/ProcessGauge.h"
#include "soak/QuietPoints.h"
#include "soak/SoakMixers.h"
#include "soak/SoakOptions.h"
#include "soak/SoakReport.h"

#include "qzsim/RandomClient.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <array>
#include <filesystem>
#include <memory>
#include <string>

class QEventLoop;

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
    void OnQuietPoint();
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
    QuietPoints quietPoints_;
    CpuGauge cpu_;
    QElapsedTimer clock_;
    QEventLoop* loop_ = nullptr;
    int current_ = 0;
    // While a quiet point is being reached: the edits, faults and switches wait.
    bool quiet_ = false;
    int reReadsSampled_ = 0;
    int reReadsWithoutFaultSampled_ = 0;
};

}  // namespace qz::soak
