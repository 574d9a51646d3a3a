// The output equaliser's costs: a band edit on the shown main screen (apply, curve, repaint),
// its curve part against a plain loop of the magnitude on the grid, and the graphic EQ's 31
// band curves against 31 such loops.
#include "filter/ModFilter.h"
#include "platform/ui/ValueField.h"
#include "screens/outputs/FrmMaster.h"
#include "shell/AppContext.h"
#include "shell/wiring/AppOutputHost.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

struct MainScreen {
    MainScreen()
    {
        ctx.Tables = qz::BuildLookupTables();
        ctx.Image.SelectedFamily = qz::MixerFamily::Family28;
        auto& r = ctx.Image.DeviceState28[0];
        r.MainEqByp = 0;
        for (size_t b = 0; b < 8; ++b) {
            r.MainEqGain[b] = static_cast<uint8_t>(20 + 2 * b);
            r.MainEqFreqHi[b] = static_cast<uint8_t>((125 << b) >> 8);
            r.MainEqFreqLo[b] = static_cast<uint8_t>((125 << b) & 0xFF);
            r.MainEqQ[b] = 10;
        }
        r.MainGeq.fill(24);
        r.MainGeq[12] = 36;
        ctx.Shell.MasterShown[0] = true;
        master = std::make_unique<qz::outputs::FrmMaster>(ctx.Outputs);
        master->Form_Load();
        master->show();
        QApplication::processEvents();
    }

    qz::AppContext ctx;
    std::unique_ptr<qz::outputs::FrmMaster> master;
};

// One arrow click on a band's gain: stored, texts and handle, curve and sum, the send routine
// (no mixer connected) and the graph's repaint.
void BM_OutputBandEdit(benchmark::State& state)
{
    MainScreen s;
    qz::ui::ValueField* gain = s.master->TxtEqGain(3);
    bool up = true;
    for (auto _ : state) {
        up ? gain->stepUp() : gain->stepDown();
        up = !up;
        QApplication::processEvents();
    }
}
BENCHMARK(BM_OutputBandEdit)->Unit(benchmark::kMicrosecond);

// The curve part of that edit: the band's curve from the record and the bus sum.
void BM_OutputBandCurve(benchmark::State& state)
{
    MainScreen s;
    for (auto _ : state)
        s.master->Grafica_filtro(3);
}
BENCHMARK(BM_OutputBandCurve)->Unit(benchmark::kMicrosecond);

// A section evaluated at the 1584 grid points, nothing else.
void BM_PlainGainLoop(benchmark::State& state)
{
    const qz::LookupTables tables = qz::BuildLookupTables();
    std::vector<double> row(tables.GraphFreq.size());
    double gain = 3.0;
    for (auto _ : state) {
        const qz::filter::FilterCoef section = qz::filter::CalcPeakFilter(1000.0, 1.3, gain);
        for (size_t p = 0; p < row.size(); ++p)
            row[p] = qz::filter::CalcFilterGain(section, tables.GraphFreq[p]);
        benchmark::DoNotOptimize(row.data());
        gain = -gain;
    }
}
BENCHMARK(BM_PlainGainLoop)->Unit(benchmark::kMicrosecond);

void BM_Grafica_InitfiltroGeq(benchmark::State& state)
{
    MainScreen s;
    for (auto _ : state)
        s.master->Grafica_InitfiltroGeq();
}
BENCHMARK(BM_Grafica_InitfiltroGeq)->Unit(benchmark::kMicrosecond);

// 31 sections of Q 5, each evaluated at the 1584 grid points.
void BM_PlainGeqLoops(benchmark::State& state)
{
    static constexpr int kCentres[31] = {20,   25,   31,   40,   50,   63,   80,    100,   125,   160,  200,
                                         250,  315,  400,  500,  630,  800,  1000,  1250,  1600,  2000, 2500,
                                         3150, 4000, 5000, 6300, 8000, 10000, 12500, 16000, 20000};
    const qz::LookupTables tables = qz::BuildLookupTables();
    std::vector<std::vector<double>> rows(31, std::vector<double>(tables.GraphFreq.size()));
    for (auto _ : state) {
        for (size_t b = 0; b < 31; ++b) {
            const qz::filter::FilterCoef section = qz::filter::CalcPeakFilter(kCentres[b], 5.0, b == 12 ? 6.0 : 0.0);
            for (size_t p = 0; p < rows[b].size(); ++p)
                rows[b][p] = qz::filter::CalcFilterGain(section, tables.GraphFreq[p]);
            benchmark::DoNotOptimize(rows[b].data());
        }
    }
}
BENCHMARK(BM_PlainGeqLoops)->Unit(benchmark::kMicrosecond);

} // namespace
