#include "soak/SoakRun.h"

#include "faultkit/FlagState.h"
#include "faultkit/MixerToGuiContext.h"
#include "faultkit/RecordCompare.h"
#include "faultkit/WholeReRead.h"
#include "link/DeviceSlots.h"
#include "link/FrmshowInfo.h"
#include "link/ScopedFlag.h"
#include "link/connect/FrmAddDevice.h"
#include "platform/net/AnnounceListener.h"
#include "platform/net/LinkClient.h"
#include "platform/net/NetSettings.h"
#include "platform/ui/PromptService.h"
#include "platform/ui/UpDownArrows.h"
#include "screens/buses/FrmEditButton.h"
#include "screens/output_eq/FrmMonitorRTA.h"
#include "setup/MixerConnection.h"
#include "shell/MDIFrmMain.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QLineEdit>
#include <QTimer>

#include <sstream>

#if defined(__SANITIZE_ADDRESS__)
#define QZ_SOAK_LSAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QZ_SOAK_LSAN 1
#endif
#endif
#ifdef QZ_SOAK_LSAN
#include <sanitizer/lsan_interface.h>

// Fontconfig keeps caches of its own that it never frees; they are not the program's.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif

namespace qz::soak {

namespace {

// An id the mixer never gives a link (it hands out 1..254): however often the program's own id
// comes round, it never takes the other client's edits for the echo of its own.
constexpr uint8_t kOtherClientId = 0;

qzsim::RandomClient EditorFor(int family, uint32_t seed)
{
    qzsim::RandomClient editor(family == 1 ? 28 : 16, seed, kOtherClientId);
    editor.SetMemoryWrites(true);
    // Fader and level moves, the most frequent edits of a console, come every other edit.
    editor.SetLevelShare(50);
    // Factory and preset recalls make the program read the whole mixer inside the handler; they
    // belong to the preset tests, not to a stream of edits every quarter second.
    editor.Skip({23, 55});
    return editor;
}

int Slot(const SoakMixer& mixer) { return mixer.row - 1; }

}  // namespace

SoakRun::SoakRun(const SoakOptions& options)
    : options_(options),
      editors_{EditorFor(0, options.seed * 2 + 1), EditorFor(1, options.seed * 2 + 2)},
      faultRounds_(options.seed, options.receiveTimeoutMs)
{
}

SoakRun::~SoakRun() { TearDown(); }

void SoakRun::Pump(int ms)
{
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

bool SoakRun::StartProgram()
{
    // The program keeps its files in its start folder: a fresh one under the current folder.
    savedFolder_ = std::filesystem::current_path();
    folder_ = std::make_unique<QTemporaryDir>(QDir::current().filePath(QStringLiteral("soak-XXXXXX")));
    if (!folder_->isValid()) {
        report_.startFailure = "no start folder under " + savedFolder_.string();
        return false;
    }
    std::filesystem::current_path(folder_->path().toStdString());
    // The listener takes any free port; the mixers forward to it.
    net::SetListenPort(0);

    ctx_ = std::make_unique<faults::MixerToGuiContext>();
    main_ = std::make_unique<MDIFrmMain>(*ctx_);
    if (!main_->MDIForm_Load()) {
        report_.startFailure = "the main window did not load";
        return false;
    }
    main_->show();
    ctx_->Link.ReceiveTimeout = options_.receiveTimeoutMs;
    retryWindow_ = std::make_unique<faults::CountingRetryWindow>(ctx_->Screens.RetryInfo);
    ctx_->Link.SetRetryWindow(retryWindow_.get());

    if (!mixers_.Start(ctx_->UDP->LocalPort())) {
        report_.startFailure = "a simulated mixer could not bind its loopback address";
        return false;
    }
    net::SetCommandPort(mixers_.Port());
    // The faults meet the program's time-outs; only a wait for more than a mixer sent whole, which
    // no time-out would end otherwise, ends at the mixer's word.
    ctx_->TcpLink->SetAnswerWaitEnd([this](quint16 port, const net::LinkTally& tally) {
        for (int i = 0; i < SoakMixers::kCount; ++i)
            if (mixers_[i].sim->AnswerSentWhole(port, tally.sent, tally.received))
                return true;
        return false;
    });
    for (int i = 0; i < SoakMixers::kCount; ++i)
        AddMixerRow(mixers_[i]);
    quietPoints_.Attach(*ctx_, mixers_, [this] { return faultRounds_.HitsSoFar(*mixers_[current_].sim); });
    return true;
}

// The mixer entered by hand in the setup window's "Add Device".
void SoakRun::AddMixerRow(const SoakMixer& mixer)
{
    ctx_->Connect.GridSlot = Slot(mixer);
    FrmAddDevice dialog(ctx_->Connect);
    const QStringList octets = QString::fromLatin1(mixer.host).split(QLatin1Char('.'));
    for (int i = 0; i < 4; ++i)
        dialog.TextSeveralIP(i)->setText(octets[i]);
    dialog.UpDownMixerType()->setValue(mixer.family);
    dialog.LabelScanClick(0);
}

// As the setup window's Connect: the meters paused while the program takes the mixer over. The
// analyser window goes first (the setup window refuses to connect while it is open); the USB
// window the connect closes itself.
void SoakRun::ConnectMixer(int index)
{
    if (ctx_->Shell.RtaWindowOpen && ctx_->Screens.RtaWindow)
        ctx_->Screens.RtaWindow->close();
    current_ = index;
    SoakMixer& mixer = mixers_[index];
    {
        const ScopedFlag meterPaused(ctx_->Link.MeterPaused);
        LoadMixerRow(ctx_->Setup, mixer.row);
    }
    ++report_.connects;
    if (OnLine())
        OpenPolledWindows(mixer.family);
}

// The EDIT panel's USB and RTA buttons, and an analyser source, so both windows poll.
void SoakRun::OpenPolledWindows(int family)
{
    buses::FrmEditButton* panel = family == 1 ? ctx_->Screens.FrmEditButton28 : ctx_->Screens.FrmEditButton;
    if (!panel)
        return;
    panel->LabelUSB_Click();
    panel->LabelRTA_Click();
    if (ctx_->Shell.RtaWindowOpen && ctx_->Screens.RtaWindow)
        ctx_->Screens.RtaWindow->ChannelMode_Click(0);
}

bool SoakRun::OnLine() const { return SlotConnected(ctx_->Image, Slot(mixers_[current_])); }

void SoakRun::OnEdit()
{
    if (quiet_)
        return;
    SoakMixer& mixer = mixers_[current_];
    for (const std::vector<uint8_t>& frame : editors_[static_cast<std::size_t>(current_)].NextEdit()) {
        const int forwarded = mixer.sim->CountOf(qzsim::LogEntry::Kind::Forwarded);
        mixer.sim->InjectFrame(frame);
        if (mixer.sim->CountOf(qzsim::LogEntry::Kind::Forwarded) == forwarded) {
            ++report_.missedFrames;
            quietPoints_.EditMissed();
        }
        ++report_.editFrames;
    }
    ++report_.edits;
}

// Between two exchanges every flag and guard is down: nothing runs while a timer of the top
// event loop fires, since every exchange blocks until it has ended.
void SoakRun::SampleFlags(const char* when)
{
    const faults::FlagState flags = faults::FlagsOf(*ctx_);
    if (flags == faults::kFlagsAtRest)
        return;
    std::ostringstream text;
    text << when << ": " << flags;
    report_.stuckFlags.push_back(text.str());
}

void SoakRun::EndFaultRound()
{
    const bool atRest = faults::FlagsOf(*ctx_) == faults::kFlagsAtRest;
    faultRounds_.EndRound(*mixers_[current_].sim, *retryWindow_, OnLine(), atRest);
}

void SoakRun::OnFaultTick()
{
    if (quiet_)
        return;
    EndFaultRound();
    SampleFlags("between exchanges");
    CountPrompts();
    if (!OnLine()) {
        // A recoverable fault never gives the link up; when one did, the show goes on after a
        // new connect, and the run fails.
        ++report_.linksLost;
        ConnectMixer(current_);
    }
    quietPoints_.BeforeClearLog(*mixers_[current_].sim);
    faultRounds_.StartRound(*mixers_[current_].sim, *retryWindow_);
}

// The second client and the faults pause (the round under way ends, its fault cleared), then the
// quiet point is reached and the record compared. The run ends at the first difference.
void SoakRun::OnQuietPoint()
{
    if (quiet_ || !report_.quietDifference.empty())
        return;
    const ScopedFlag quiet(quiet_);
    EndFaultRound();
    if (!OnLine()) {
        ++report_.linksLost;
        ConnectMixer(current_);
    }
    const SoakMixer& mixer = mixers_[current_];
    const QuietPoints::Outcome outcome = quietPoints_.Check(*ctx_, mixers_, mixer);
    const std::string when = std::string(mixer.family == 1 ? "28-channel" : "16-channel") + " at " +
                             std::to_string(clock_.elapsed() / 1000) + " s: ";
    if (!outcome.reached) {
        report_.quietNotReached.push_back(when + outcome.problem);
        return;
    }
    ++report_.quietPoints;
    if (outcome.problem.empty())
        return;
    report_.quietDifference = when + outcome.problem;
    if (loop_)
        loop_->quit();
}

void SoakRun::SampleMinute()
{
    report_.cpuPerMinute.push_back(cpu_.PercentSinceLast());
    report_.rssPerMinuteKb.push_back(ResidentKb());
    report_.reReadsPerMinute.push_back(quietPoints_.ReReads() - reReadsSampled_);
    report_.reReadsWithoutFaultPerMinute.push_back(quietPoints_.ReReadsWithoutFault() - reReadsWithoutFaultSampled_);
    reReadsSampled_ = quietPoints_.ReReads();
    reReadsWithoutFaultSampled_ = quietPoints_.ReReadsWithoutFault();
}

void SoakRun::CountPrompts()
{
    for (const ui::PromptRecord& record : ui::PromptService::instance().history())
        ++report_.prompts[(record.title + QStringLiteral(": ") + record.text).toStdString()];
    ui::PromptService::instance().clearHistory();
}

void SoakRun::OnPhase()
{
    if (quiet_)
        return;
    OnQuietPoint();
    if (!report_.quietDifference.empty())
        return;
    EndFaultRound();
    ConnectMixer(1 - current_);
}

std::string SoakRun::PollState() const
{
    const LinkContext& link = ctx_->Link;
    std::ostringstream text;
    text << "selected slot " << SelectedDeviceOf(ctx_->Image) << ", mixer's slot " << Slot(mixers_[current_])
         << (OnLine() ? " on line" : " off line") << ", SyncPaused " << link.SyncPaused << ", LinkBusy "
         << link.LinkBusy << ", block " << link.Poll.SyncIndex << ", re-read requested " << link.ResyncRequested;
    return text.str();
}

void SoakRun::FinalReRead(int index)
{
    if (current_ != index || !OnLine())
        ConnectMixer(index);
    SoakMixer& mixer = mixers_[index];
    // Forwarded edits still on their way are handled first.
    Pump(300);
    report_.reReadDone[mixer.family] = faults::RunWholeReRead(ctx_->Link, mixer.family);
    if (!report_.reReadDone[mixer.family])
        report_.reReadStop[mixer.family] = PollState();
    report_.recordDifferences[mixer.family] =
        faults::RecordMismatch(ctx_->Image, Slot(mixer), static_cast<MixerFamily>(mixer.family),
                               mixer.sim->MemorySnapshot(), 3);
}

SoakReport SoakRun::Run()
{
    // Answers every message box and question as its default button would.
    const ui::ScopedPromptAnswers answers([](const ui::PromptRecord& record) { return ui::DefaultAnswer(record.buttons); });
    report_.started = StartProgram();
    if (!report_.started)
        return report_;

    // Both families once, so every screen has been filled and painted before the start figure.
    ConnectMixer(1);
    Pump(2000);
    ConnectMixer(0);
    Pump(2000);
    report_.rssStartKb = ResidentKb();
    cpu_.PercentSinceLast();
    reReadsSampled_ = quietPoints_.ReReads();
    reReadsWithoutFaultSampled_ = quietPoints_.ReReadsWithoutFault();
    clock_.start();

    QTimer editTimer, faultTimer, phaseTimer, minuteTimer, quietTimer;
    QObject::connect(&editTimer, &QTimer::timeout, [this] { OnEdit(); });
    QObject::connect(&faultTimer, &QTimer::timeout, [this] { OnFaultTick(); });
    QObject::connect(&phaseTimer, &QTimer::timeout, [this] { OnPhase(); });
    QObject::connect(&minuteTimer, &QTimer::timeout, [this] { SampleMinute(); });
    QObject::connect(&quietTimer, &QTimer::timeout, [this] { OnQuietPoint(); });
    editTimer.start(options_.editEveryMs);
    faultTimer.start(options_.faultEveryMs);
    phaseTimer.start(options_.phaseSeconds * 1000);
    minuteTimer.start(60 * 1000);
    quietTimer.start(options_.quietEveryMs);
    QEventLoop loop;
    loop_ = &loop;
    QTimer::singleShot(options_.seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    loop_ = nullptr;
    editTimer.stop();
    faultTimer.stop();
    phaseTimer.stop();
    minuteTimer.stop();
    quietTimer.stop();

    if (cpu_.SecondsSinceLast() >= 10)
        SampleMinute();
    report_.rssEndKb = ResidentKb();
    EndFaultRound();
    SampleFlags("at the end");
    if (!OnLine())
        ++report_.linksLost;
    FinalReRead(current_);
    FinalReRead(1 - current_);
    SampleFlags("after the final re-read");
    report_.faults = faultRounds_.ByFault();
    report_.faultTotal = faultRounds_.Total();
    CountPrompts();

    TearDown();
#ifdef QZ_SOAK_LSAN
    report_.leaks = __lsan_do_recoverable_leak_check() != 0 ? LeakCheck::Found : LeakCheck::None;
#endif
    return report_;
}

void SoakRun::TearDown()
{
    main_.reset();
    ctx_.reset();
    retryWindow_.reset();
    for (int i = 0; i < SoakMixers::kCount; ++i)
        mixers_[i].sim.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (folder_) {
        std::filesystem::current_path(savedFolder_);
        folder_.reset();
    }
}

}  // namespace qz::soak
