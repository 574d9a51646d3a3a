// One level-meter tick of the whole 28-channel console: the main window with every screen of both
// families created, a simulated mixer answering the poll on loopback, the console showing its
// input strips and bus masters and, above them, the page chosen by the argument (the button of
// the EDIT panel: 13 channel editor, 21 main output, 17 aux 1, 15 output levels). The CPU column
// is the program's thread only (the simulator answers on its own thread); period_pct puts it
// against the 100-ms meter period.
#include "platform/net/LinkClient.h"
#include "platform/net/NetSettings.h"
#include "platform/ui/MeterWrites.h"
#include "qzsim/Simulator.h"
#include "screens/buses/EditPanelConsole.h"
#include "shell/AppContext.h"
#include "shell/MDIFrmMain.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace {

constexpr double kMeterPeriodSeconds = 0.1;

// Every meter of the answer at a different level, with some clip flags and gate bits; the
// seed moves them all.
std::vector<uint8_t> Block(uint8_t seed)
{
    std::vector<uint8_t> block(600);
    for (size_t k = 0; k < block.size(); ++k)
        block[k] = static_cast<uint8_t>((k * 11 + seed) % 160);
    return block;
}

class ConsoleRig {
public:
    explicit ConsoleRig(int editButton)
    {
        savedFolder_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_.path().toStdString());
        qz::net::SetListenPort(0);
        main_ = std::make_unique<qz::MDIFrmMain>(ctx_);
        loaded_ = main_->MDIForm_Load();
        main_->show();

        qzsim::SimConfig config;
        config.family = 28;
        config.modelCode = 16;
        config.host = QStringLiteral("127.0.0.5");
        sim_ = std::make_unique<qzsim::Simulator>(config);
        sim_->Start();
        ctx_.TcpLink->OpenLink(0, config.host, sim_->Port(), 2000);
        qz::DeviceEntry& entry = ctx_.Image.DeviceTable[0];
        entry.Connected = -1;
        entry.InUse = -1;
        entry.Host = config.host.toStdString();
        ctx_.Image.SelectedFamily = qz::MixerFamily::Family28;
        ctx_.Image.SelectedDevice = 0;
        ctx_.Link.ClientId = 1;
        ctx_.Link.SyncPaused = true;
        ctx_.Link.MeterPaused = true;
        ctx_.LoadEditButton(qz::MixerFamily::Family28, editButton);
        QCoreApplication::processEvents();
    }

    ~ConsoleRig()
    {
        sim_.reset();
        main_.reset();
        std::filesystem::current_path(savedFolder_);
    }

    bool Ready() const { return loaded_; }
    qzsim::Simulator& Sim() { return *sim_; }
    // The tick is driven by the benchmark alone: between its ticks the window's own meter and
    // memory polls are paused.
    void Tick()
    {
        ctx_.Link.MeterPaused = false;
        main_->Meters().Tick();
        ctx_.Link.MeterPaused = true;
    }

private:
    QTemporaryDir dir_;
    std::filesystem::path savedFolder_;
    qz::AppContext ctx_;
    std::unique_ptr<qz::MDIFrmMain> main_;
    std::unique_ptr<qzsim::Simulator> sim_;
    bool loaded_ = false;
};

void EditPages(benchmark::internal::Benchmark* b)
{
    b->ArgName("page");
    for (int button : {qz::buses::kEditInput, qz::buses::kEditMain, qz::buses::kEditAux1, qz::buses::kEditLevel})
        b->Arg(button);
}

void Report(benchmark::State& state, uint64_t writesBefore)
{
    const double ticks = static_cast<double>(state.iterations());
    state.counters["writes_per_tick"] =
        static_cast<double>(qz::ui::MeterWriteCount() - writesBefore) / ticks;
    // CPU seconds per tick over the period, in percent: (time / iterations) / period * 100.
    state.counters["period_pct"] = benchmark::Counter(
        kMeterPeriodSeconds / 100.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Poll, decode and every painter; the repaints they ask for run outside the timing.
void BM_ConsoleTickMoving(benchmark::State& state)
{
    ConsoleRig rig(static_cast<int>(state.range(0)));
    if (!rig.Ready()) {
        state.SkipWithError("main window did not load");
        return;
    }
    rig.Sim().SetMeterScene({Block(1), Block(50), Block(99)});
    rig.Tick();
    const uint64_t writes = qz::ui::MeterWriteCount();
    for (auto _ : state) {
        rig.Tick();
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    Report(state, writes);
}
BENCHMARK(BM_ConsoleTickMoving)->Unit(benchmark::kMicrosecond)->Apply(EditPages);

// The same tick with the repaints of the moved meters included.
void BM_ConsoleTickMovingWithRepaint(benchmark::State& state)
{
    ConsoleRig rig(static_cast<int>(state.range(0)));
    if (!rig.Ready()) {
        state.SkipWithError("main window did not load");
        return;
    }
    rig.Sim().SetMeterScene({Block(1), Block(50), Block(99)});
    rig.Tick();
    const uint64_t writes = qz::ui::MeterWriteCount();
    for (auto _ : state) {
        rig.Tick();
        QCoreApplication::processEvents();
    }
    Report(state, writes);
}
BENCHMARK(BM_ConsoleTickMovingWithRepaint)->Unit(benchmark::kMicrosecond)->Apply(EditPages);

// A steady scene: the poll round trip and decode, no widget written.
void BM_ConsoleTickSteady(benchmark::State& state)
{
    ConsoleRig rig(static_cast<int>(state.range(0)));
    if (!rig.Ready()) {
        state.SkipWithError("main window did not load");
        return;
    }
    rig.Sim().SetMeterScene({Block(1)});
    rig.Tick();
    QCoreApplication::processEvents();
    const uint64_t writes = qz::ui::MeterWriteCount();
    for (auto _ : state) {
        rig.Tick();
        QCoreApplication::processEvents();
    }
    Report(state, writes);
}
BENCHMARK(BM_ConsoleTickSteady)->Unit(benchmark::kMicrosecond)->Apply(EditPages);

} // namespace
#include <QMap>
#include <QElapsedTimer>
#include <cstdio>
namespace {
class PaintCounter : public QObject {
public:
    QMap<QString, int> counts; QMap<QString, qint64> ns;
    QElapsedTimer t; QString cur;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o->isWidgetType() && e->type() == QEvent::Paint) { counts[o->metaObject()->className()]++; }
        return false;
    }
};
void BM_Diag(benchmark::State& state)
{
    ConsoleRig rig(13);
    rig.Sim().SetMeterScene({Block(1), Block(50), Block(99)});
    rig.Tick(); QCoreApplication::processEvents();
    PaintCounter pc; qApp->installEventFilter(&pc);
    int n=0;
    for (auto _ : state) { rig.Tick(); QCoreApplication::processEvents(); ++n; }
    qApp->removeEventFilter(&pc);
    for (auto it = pc.counts.begin(); it != pc.counts.end(); ++it) std::printf("%s %.1f\n", qPrintable(it.key()), double(it.value())/n);
}
BENCHMARK(BM_Diag)->Iterations(50);
}
