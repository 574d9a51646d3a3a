// One graphic-EQ band edit in the main output EQ editor: the band applied (stored, shown,
// handed to the send routine), its curve and the graphic EQ's sum recomputed, and the graph
// painted at its design size; and the curve part alone against a plain loop of the same
// evaluations. A drag sends one such edit per mouse-move event (16 ms apart).
#include "filter/ModFilter.h"
#include "screens/output_eq/OutputEqEditor.h"
#include "screens/outputs/OutputCurveLaws.h"
#include "shell/AppContext.h"

#include <QImage>
#include <benchmark/benchmark.h>

#include <vector>

namespace {

void BM_GeqBandEdit(benchmark::State& state)
{
    qz::AppContext ctx;
    ctx.Tables = qz::BuildLookupTables();
    qz::output_eq::OutputEqEditor editor(ctx.EqEditors, qz::output_eq::MainEditorInstance());
    editor.Form_Load();
    QWidget* graph = editor.Picture1();
    QImage image(graph->size(), QImage::Format_ARGB32_Premultiplied);
    int position = 10;
    for (auto _ : state) {
        position = position == 10 ? 11 : 10;
        editor.Console().Slider2_Change(12, position);
        editor.Sync();
        graph->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_GeqBandEdit)->Unit(benchmark::kMicrosecond);

// The curve part: band 12 (400 Hz) at +7 dB on the response grid.
void BM_GeqBandCurve(benchmark::State& state)
{
    const qz::LookupTables tables = qz::BuildLookupTables();
    std::vector<double> curve(tables.GraphFreq.size());
    int code = 38;
    for (auto _ : state) {
        code = code == 38 ? 39 : 38;
        qz::outputs::GeqBandResponse(12, code, tables.GraphFreq, curve);
        benchmark::DoNotOptimize(curve.data());
    }
}
BENCHMARK(BM_GeqBandCurve)->Unit(benchmark::kMicrosecond);

void BM_GeqBandPlainLoop(benchmark::State& state)
{
    const qz::LookupTables tables = qz::BuildLookupTables();
    std::vector<double> curve(tables.GraphFreq.size());
    int code = 38;
    for (auto _ : state) {
        code = code == 38 ? 39 : 38;
        const qz::filter::FilterCoef section = qz::filter::CalcPeakFilter(400.0, 5.0, code / 2.0 - 12.0);
        for (size_t k = 0; k < curve.size(); ++k)
            curve[k] = qz::filter::CalcFilterGain(section, tables.GraphFreq[k]);
        benchmark::DoNotOptimize(curve.data());
    }
}
BENCHMARK(BM_GeqBandPlainLoop)->Unit(benchmark::kMicrosecond);

} // namespace
