// The overview panel's whole refresh (InitStatusInfo) of each family on a panel shown offscreen:
// a second call that finds nothing new, a call with every send bar changed, and beside them a
// plain loop computing the same bar widths and tool-tip texts without any widget.
#include "screens/overview/FrmInfoMain.h"
#include "shell/AppContext.h"
#include "state/RecordField.h"
#include "state/ValueLaws.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace {

struct Sends {
    int auxBase, auxBuses, auxStride;
    int efxBase, effects, efxStride;
    int channels;
    float fxFull;
};
constexpr Sends kSends[] = {{885, 4, 4, 813, 4, 4, 16, 580.0f}, {1773, 6, 6, 1621, 8, 8, 30, 240.0f}};

struct Panel {
    explicit Panel(int family) : sends(kSends[family])
    {
        ctx.Image.SelectedFamily = family == 1 ? qz::MixerFamily::Family28 : qz::MixerFamily::Family16;
        panel = std::make_unique<qz::overview::FrmInfoMain>(ctx.Overview, family);
        panel->Form_Load();
        panel->show();
        QApplication::processEvents();
    }

    std::span<uint8_t> Record()
    {
        if (ctx.Image.SelectedFamily == qz::MixerFamily::Family28)
            return qz::RecordBytes(ctx.Image.DeviceState28[0]);
        return qz::RecordBytes(ctx.Image.DeviceState16[0]);
    }

    // Every send level of every channel takes a new value.
    void SetLevels(int k)
    {
        auto record = Record();
        for (int ch = 0; ch < sends.channels; ++ch) {
            for (int a = 0; a < sends.auxBuses; ++a)
                record[static_cast<size_t>(sends.auxBase + a + sends.auxStride * ch)] =
                    static_cast<uint8_t>((ch + 7 * a + k) % 132);
            for (int e = 0; e < sends.effects; ++e)
                record[static_cast<size_t>(sends.efxBase + e + sends.efxStride * (ch % 16))] =
                    static_cast<uint8_t>((2 * ch + 5 * e + k) % 132);
        }
    }

    Sends sends;
    qz::AppContext ctx;
    std::unique_ptr<qz::overview::FrmInfoMain> panel;
};

void BM_InitStatusInfo_Unchanged(benchmark::State& state)
{
    Panel p(static_cast<int>(state.range(0)));
    p.SetLevels(1);
    p.panel->InitStatusInfo();
    QApplication::processEvents();
    const long before = p.panel->Console().PropertyWrites();
    for (auto _ : state)
        p.panel->InitStatusInfo();
    state.counters["property_writes"] = static_cast<double>(p.panel->Console().PropertyWrites() - before);
}
BENCHMARK(BM_InitStatusInfo_Unchanged)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_InitStatusInfo_EveryBarChanged(benchmark::State& state)
{
    Panel p(static_cast<int>(state.range(0)));
    int k = 0;
    for (auto _ : state) {
        p.SetLevels(k = 1 - k);
        p.panel->InitStatusInfo();
        // The repaint the changes asked for.
        QApplication::processEvents();
    }
}
BENCHMARK(BM_InitStatusInfo_EveryBarChanged)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same bar widths and tool-tip texts, computed into plain arrays.
void BM_BarWidthsAndTextsLoop(benchmark::State& state)
{
    Panel p(static_cast<int>(state.range(0)));
    p.SetLevels(1);
    const Sends s = p.sends;
    const float auxScale = 580.0f / 131.0f;
    const float fxScale = s.fxFull / 131.0f;
    std::vector<float> widths(static_cast<size_t>(s.channels * (s.auxBuses + 4)));
    std::vector<std::string> texts(widths.size());
    for (auto _ : state) {
        auto record = p.Record();
        size_t i = 0;
        for (int ch = 0; ch < s.channels; ++ch) {
            for (int a = 0; a < s.auxBuses; ++a, ++i) {
                const uint8_t level = record[static_cast<size_t>(s.auxBase + a + s.auxStride * ch)];
                widths[i] = static_cast<float>(level) * auxScale;
                texts[i] = qz::FaderCodeToText(level);
            }
            // A channel has four effect bars: the 28-channel FX5-FX8 from channel 17 on.
            const int firstEffect = s.effects == 8 && ch >= 16 ? 4 : 0;
            for (int e = firstEffect; e < firstEffect + 4; ++e, ++i) {
                const uint8_t level = record[static_cast<size_t>(s.efxBase + e + s.efxStride * (ch % 16))];
                widths[i] = static_cast<float>(level) * fxScale;
                texts[i] = qz::FaderCodeToText(level);
            }
        }
        benchmark::DoNotOptimize(widths.data());
        benchmark::DoNotOptimize(texts.data());
    }
}
BENCHMARK(BM_BarWidthsAndTextsLoop)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
