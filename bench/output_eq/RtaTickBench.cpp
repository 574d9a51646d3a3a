// The analyser window's tick without its exchange: the 31 levels decoded from an answer and the
// plot (grid and bars) painted at 1000 x 600 pixels. The poll runs every 80 ms.
#include "screens/output_eq/FrmMonitorRTA.h"
#include "screens/output_eq/RtaPlot.h"

#include "platform/ui/Twips.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

void BM_AnalyserTick(benchmark::State& state)
{
    using namespace qz::output_eq;
    RtaScale scale;
    scale.SetPlotSize(qz::ui::PixelsToTwips(1000), qz::ui::PixelsToTwips(600));
    QImage image(1000, 600, QImage::Format_ARGB32_Premultiplied);
    std::array<uint8_t, kRtaBands> answer{};
    uint8_t tick = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < answer.size(); ++i)
            answer[i] = static_cast<uint8_t>(30 + (i * 3 + tick) % 40);
        ++tick;
        const RtaLevels levels = DecodeRtaLevels(answer);
        QPainter painter(&image);
        PaintRtaPlot(painter, scale, &levels);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_AnalyserTick)->Unit(benchmark::kMicrosecond);

} // namespace
