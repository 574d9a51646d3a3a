// One level-meter tick of the whole 28-channel console: the main window with every screen of both
// families created, a simulated mixer answering the poll on loopback, the console showing its
// input strips and bus masters and, above them, the page chosen by the argument (the button of
// the EDIT panel: 13 channel editor, 21 main output, 17 aux 1, 15 output levels). The CPU column
// is the program's thread only (the simulator answers on its own thread); period_pct puts it
// against the 100-ms meter period. Each painting benchmark has a twin that draws every text
// plainly, unfitted, to show what the text fit costs.
#include "platform/net/LinkClient.h"
#include "platform/net/NetSettings.h"
#include "platform/ui/MeterWrites.h"
#include "platform/ui/TextFit.h"
#include "qzsim/Simulator.h"
#include "screens/buses/EditPanelConsole.h"
#include "shell/AppContext.h"
#include "shell/MDIFrmMain.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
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
    qz::MDIFrmMain& Main() { return *main_; }
    // Every strip, return, aux and DCA name eight wide characters, each its own.
    void NameEverything()
    {
        qz::DeviceImage& image = ctx_.Image;
        int number = 0;
        const auto name = [&](auto& names) {
            for (std::string& entry : names)
                entry = "WWWWWW" + std::to_string(10 + number++);
        };
        name(image.InputNames28);
        name(image.AuxNames28);
        name(image.FxNames28);
        name(image.DcaNames28);
        ctx_.ShowNameLabels(qz::MixerFamily::Family28);
        QCoreApplication::processEvents();
    }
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

enum class Repaints { Untimed, Timed };
enum class Texts { Fitted, Plain };

// Draws every text plainly while it lives, when asked to.
class TextDrawing {
public:
    explicit TextDrawing(Texts texts) { qz::ui::SetPlainTextDrawing(texts == Texts::Plain); }
    ~TextDrawing() { qz::ui::SetPlainTextDrawing(false); }
    TextDrawing(const TextDrawing&) = delete;
    TextDrawing& operator=(const TextDrawing&) = delete;
};

// Ticks over the scene once to paint it, then times ticks; the widget writes of the timed ticks
// and their share of the meter period go into the counters.
void TimeTicks(benchmark::State& state, std::vector<std::vector<uint8_t>> scene, Repaints repaints,
               Texts texts = Texts::Fitted)
{
    const TextDrawing drawing(texts);
    ConsoleRig rig(static_cast<int>(state.range(0)));
    if (!rig.Ready()) {
        state.SkipWithError("main window did not load");
        return;
    }
    rig.Sim().SetMeterScene(std::move(scene));
    rig.Tick();
    QCoreApplication::processEvents();
    const uint64_t writes = qz::ui::MeterWriteCount();
    for (auto _ : state) {
        rig.Tick();
        if (repaints == Repaints::Untimed)
            state.PauseTiming();
        QCoreApplication::processEvents();
        if (repaints == Repaints::Untimed)
            state.ResumeTiming();
    }
    Report(state, writes);
}

// Every meter moves: poll, decode and every painter; the repaints they ask for run untimed.
void BM_ConsoleTickMoving(benchmark::State& state)
{
    TimeTicks(state, {Block(1), Block(50), Block(99)}, Repaints::Untimed);
}
BENCHMARK(BM_ConsoleTickMoving)->Unit(benchmark::kMicrosecond)->Apply(EditPages);

// The same tick with the repaints of the moved meters timed as well.
void BM_ConsoleTickMovingWithRepaint(benchmark::State& state)
{
    TimeTicks(state, {Block(1), Block(50), Block(99)}, Repaints::Timed);
}
BENCHMARK(BM_ConsoleTickMovingWithRepaint)->Unit(benchmark::kMicrosecond)->Apply(EditPages);

// The same, every text drawn plainly.
void BM_ConsoleTickMovingWithRepaintPlainText(benchmark::State& state)
{
    TimeTicks(state, {Block(1), Block(50), Block(99)}, Repaints::Timed, Texts::Plain);
}
BENCHMARK(BM_ConsoleTickMovingWithRepaintPlainText)->Unit(benchmark::kMicrosecond)->Apply(EditPages);

// A steady scene: the poll round trip and decode, no widget written, nothing repainted.
void BM_ConsoleTickSteady(benchmark::State& state)
{
    TimeTicks(state, {Block(1)}, Repaints::Timed);
}
BENCHMARK(BM_ConsoleTickSteady)->Unit(benchmark::kMicrosecond)->Apply(EditPages);

// The whole main window painted at once into a picture, every name eight wide characters, so
// that every name is fitted: what a page switch or an uncovered window costs.
void TimeFullRepaints(benchmark::State& state, Texts texts)
{
    const TextDrawing drawing(texts);
    ConsoleRig rig(static_cast<int>(state.range(0)));
    if (!rig.Ready()) {
        state.SkipWithError("main window did not load");
        return;
    }
    rig.NameEverything();
    QImage picture(rig.Main().size(), QImage::Format_ARGB32_Premultiplied);
    rig.Main().render(&picture);
    for (auto _ : state)
        rig.Main().render(&picture);
}

void BM_ConsoleFullRepaint(benchmark::State& state) { TimeFullRepaints(state, Texts::Fitted); }
BENCHMARK(BM_ConsoleFullRepaint)->Unit(benchmark::kMicrosecond)->Apply(EditPages);

// The same, every text drawn plainly.
void BM_ConsoleFullRepaintPlainText(benchmark::State& state) { TimeFullRepaints(state, Texts::Plain); }
BENCHMARK(BM_ConsoleFullRepaintPlainText)->Unit(benchmark::kMicrosecond)->Apply(EditPages);

} // namespace
