// The channel graph's cost: one band row (a section designed and evaluated on the whole grid)
// against a bare loop of the same formula, and the 28-channel channel walk with its 150 rows,
// sums and the graph's paint.
#include "filter/ModFilter.h"
#include "screens/channel_eq/EqHost.h"
#include "screens/channel_eq/EqPage.h"
#include "screens/channel_eq/InputGraphPicture.h"
#include "state/DeviceImage.h"
#include "state/LookupTables.h"
#include "state/RecordField.h"

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

const qz::LookupTables& Tables()
{
    static const qz::LookupTables tables = qz::BuildLookupTables();
    return tables;
}

// The peak section of a 1 kHz band, Q 1.2, +6 dB, designed and evaluated by the filter module.
void BM_BandRow(benchmark::State& state)
{
    std::vector<double> row(Tables().GraphFreq.size());
    double f = 1000.0;
    for (auto _ : state) {
        const qz::filter::FilterCoef s = qz::filter::DesignEqBand(0, f, 1.2, 6.0);
        qz::filter::EvaluateOnGrid(s, Tables().GraphFreq, row);
        benchmark::DoNotOptimize(row.data());
        f = f == 1000.0 ? 1001.0 : 1000.0;
    }
}
BENCHMARK(BM_BandRow);

// The same row as one plain loop: the peak formula written out, then the magnitude per point.
void BM_BandRowPlainLoop(benchmark::State& state)
{
    std::vector<double> row(Tables().GraphFreq.size());
    double f = 1000.0;
    for (auto _ : state) {
        const double pi = 3.14159265358979;
        const double v = std::pow(10.0, 6.0 / 20.0);
        const double x = 6.0;
        double t = x - 3.0;
        double factor = 1.9799 - 0.19327634 * t;
        t *= x - 6.0;
        factor += 0.01610636 * t;
        t *= x - 9.0;
        factor -= 0.00052378412 * t;
        t *= x - 12.0;
        factor -= 0.000032736507 * t;
        const double qp = (factor > 1.9799 ? 1.9799 : factor) * 1.2;
        const double k = std::tan(pi * f / 96000.0);
        const double d = 1.0 + k / qp + k * k;
        const double b0 = (1.0 + v * k / qp + k * k) / d;
        const double b1 = 2.0 * (k * k - 1.0) / d;
        const double b2 = (1.0 - v * k / qp + k * k) / d;
        const double a1 = 2.0 * (k * k - 1.0) / d;
        const double a2 = (1.0 - k / qp + k * k) / d;
        for (size_t p = 0; p < row.size(); ++p) {
            const double s = std::sin(pi * Tables().GraphFreq[p] / 96000.0);
            const double phi = s * s;
            const double hb = (b0 + b1 + b2) / 2.0;
            const double n = hb * hb - phi * (4.0 * b0 * b2 * (1.0 - phi) + b1 * (b0 + b2));
            const double ha = (1.0 + a1 + a2) / 2.0;
            const double m = ha * ha - phi * (4.0 * a2 * (1.0 - phi) + a1 * (1.0 + a2));
            row[p] = 10.0 * std::log(n) / std::log(10.0) - 10.0 * std::log(m) / std::log(10.0);
        }
        benchmark::DoNotOptimize(row.data());
        f = f == 1000.0 ? 1001.0 : 1000.0;
    }
}
BENCHMARK(BM_BandRowPlainLoop);

class BenchHost : public qz::channel_eq::EqHost {
public:
    BenchHost() : tables(qz::BuildLookupTables()) {}
    qz::DeviceImage& Image() override { return image; }
    const qz::LookupTables& Tables() const override { return tables; }
    int SelectedInput(int) const override { return selected; }
    int PairLinked(int, int, int) const override { return 0; }
    bool& ControlsBeingSet() override { return controls; }
    int SendCommand(int, const std::array<uint8_t, 8>&) override { return 0; }

    qz::LookupTables tables;
    qz::DeviceImage image;
    int selected = 0;
    bool controls = false;
};

// Every channel's bands boosted or cut somewhere, its high-pass on.
void FillRecord(qz::StateRecord28& r)
{
    for (int c = 0; c < 30; ++c) {
        for (int b = 0; b < 4; ++b) {
            const int hz = 60 + 1500 * b + 10 * c;
            r.InEqType(c, b) = static_cast<uint8_t>(b % 3);
            r.InEqFreqHi(c, b) = static_cast<uint8_t>(hz >> 8);
            r.InEqFreqLo(c, b) = static_cast<uint8_t>(hz & 0xFF);
            r.InEqQ(c, b) = static_cast<uint8_t>(5 + c);
            r.InEqGain(c, b) = static_cast<uint8_t>(10 + b * 9);
            r.InEqMorphGain(c, b) = 30;
        }
        r.InHPFreqLo[static_cast<size_t>(c)] = 100;
    }
    r.InHPMask = {0x3F, 0xFF, 0xFF, 0xFF};
    r.InEqMorphMask = {0, 0, 0, 0x0F};
}

// What the 28-channel walk does with the graph.
enum class WalkPaint {
    // The repaints asked for during the walk come out as one after it. Rows are computed when a
    // curve is first needed, so this paint computes the rows of the last channel walked only.
    Once,
    // Every channel's 5 rows and sum read as the walk passes (150 rows), then one paint.
    OnceAfterEveryRow,
    // The graph painted after every channel.
    AfterEachChannel,
};

// The walk over the 30 channels of the 28-channel editor.
void BM_Walk28(benchmark::State& state, WalkPaint paint)
{
    BenchHost host;
    FillRecord(host.image.DeviceState28[0]);
    QWidget editor;
    qz::channel_eq::EqPage page(host, 1, &editor);
    QImage surface(page.Picture()->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        for (int c = 0; c < 30; ++c) {
            host.selected = c;
            page.LoadChannelOfWalk(c);
            if (paint == WalkPaint::OnceAfterEveryRow)
                benchmark::DoNotOptimize(page.Console().Graph().InSumCurve(c).data());
            if (paint == WalkPaint::AfterEachChannel)
                page.Picture()->render(&surface);
        }
        if (paint != WalkPaint::AfterEachChannel)
            page.Picture()->render(&surface);
        benchmark::DoNotOptimize(surface.constBits());
    }
}
BENCHMARK_CAPTURE(BM_Walk28, PaintOnce, WalkPaint::Once)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Walk28, AllRowsThenPaint, WalkPaint::OnceAfterEveryRow)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Walk28, PaintEach, WalkPaint::AfterEachChannel)->Unit(benchmark::kMillisecond);

} // namespace
