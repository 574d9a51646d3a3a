// The text fit alone: a row of 32 strip names painted into a picture the way the strip captions
// paint them (the caption font set, then the text drawn), against the same texts drawn plainly.
// The argument is how many of the names need fitting: 0 (all fit their box as designed), 16 or
// 32 (every name eight wide characters, condensed and made smaller).
#include "platform/ui/KitStyle.h"
#include "platform/ui/TextFit.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int kNames = 32;
// A strip caption's box inside its border, in pixels.
constexpr double kBoxWidth = 41.0;
constexpr double kBoxHeight = 15.0;

std::vector<QString> Names(int fitted)
{
    std::vector<QString> names;
    for (int k = 0; k < kNames; ++k)
        names.push_back(k < fitted ? QStringLiteral("WWWWWW%1").arg(10 + k) : QStringLiteral("CH.%1").arg(k + 1));
    return names;
}

void PaintNames(benchmark::State& state, bool plain)
{
    const std::vector<QString> names = Names(static_cast<int>(state.range(0)));
    QImage picture(static_cast<int>(kBoxWidth) * kNames, static_cast<int>(kBoxHeight),
                   QImage::Format_ARGB32_Premultiplied);
    qz::ui::SetPlainTextDrawing(plain);
    for (auto _ : state) {
        QPainter painter(&picture);
        for (int k = 0; k < kNames; ++k) {
            painter.setFont(qz::ui::KitFont(8.0, true));
            qz::ui::DrawFittedText(painter, QRectF(k * kBoxWidth, 0, kBoxWidth, kBoxHeight),
                                   Qt::AlignCenter | Qt::TextSingleLine, names[static_cast<size_t>(k)]);
        }
    }
    qz::ui::SetPlainTextDrawing(false);
    state.SetItemsProcessed(state.iterations() * kNames);
}

void BM_FittedNames(benchmark::State& state) { PaintNames(state, false); }
BENCHMARK(BM_FittedNames)->ArgName("fitted")->Arg(0)->Arg(16)->Arg(32)->Unit(benchmark::kMicrosecond);

void BM_PlainNames(benchmark::State& state) { PaintNames(state, true); }
BENCHMARK(BM_PlainNames)->ArgName("fitted")->Arg(0)->Arg(16)->Arg(32)->Unit(benchmark::kMicrosecond);

} // namespace
