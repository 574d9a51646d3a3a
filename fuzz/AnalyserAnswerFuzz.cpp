// The analyser poll's answer: the 31 band bytes of a command-34 answer of any content decoded
// and drawn as bars at any zoom, shift and plot size, with the pointer's read-out and its label
// placed anywhere. Every level, line and text comes out finite and of its fixed count.

#include "FuzzSupport.h"

#include "screens/output_eq/RtaPlot.h"

#include <cmath>
#include <cstring>

namespace {

bool Finite(const qz::output_eq::RtaLine& line)
{
    return std::isfinite(line.x1) && std::isfinite(line.y1) && std::isfinite(line.x2) && std::isfinite(line.y2);
}

// A length in twips from two input bytes: 0 .. 65535 / 8, zero and tiny sizes included.
double Twips(qz::fuzz::FuzzInput& input) { return input.Word() / 8.0; }

}  // namespace

namespace qz::fuzz {

// Input: the answer's 36 bytes, zoom, shift, plot width and height, pointer x and y, label size.
std::vector<std::vector<uint8_t>> Seeds()
{
    std::vector<uint8_t> quiet{0xF0, 0x16, 4, 34};
    quiet.resize(35, 0);
    quiet.push_back(0xF7);
    std::vector<uint8_t> loud = quiet;
    for (std::size_t i = 4; i < 35; ++i)
        loud[i] = static_cast<uint8_t>(60 + 6 * (i - 4));
    const std::vector<uint8_t> view{1, 10, 0xA0, 0x0F, 0x90, 0x0A, 0x10, 0x02, 0x00, 0x05, 0x80, 0x02, 0xF0, 0x00};
    const std::vector<uint8_t> corner{4, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0};
    std::vector<std::vector<uint8_t>> seeds;
    for (const auto& answer : {quiet, loud})
        for (const auto& tail : {view, corner}) {
            std::vector<uint8_t> s = answer;
            s.insert(s.end(), tail.begin(), tail.end());
            seeds.push_back(s);
        }
    return seeds;
}

}  // namespace qz::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qz::output_eq;
    qz::fuzz::FuzzInput input(data, size);
    std::array<uint8_t, 36> answer{};
    const auto given = input.Bytes(answer.size());
    std::memcpy(answer.data(), given.data(), given.size());
    const RtaLevels levels = DecodeRtaLevels(std::span<const uint8_t, kRtaBands>(answer.data() + 4, kRtaBands));
    for (double level : levels)
        QZ_FUZZ_CHECK(level >= -69.0 && level <= 186.0);

    RtaScale scale;
    const int zoom = input.Byte() % 7 - 1;  // one step past each end is refused
    const int shift = input.Byte() % 13 - 1;
    QZ_FUZZ_CHECK(scale.SetZoomShift(zoom, shift) == (zoom >= 0 && zoom <= kRtaHighestZoom && shift >= 0 &&
                                                      shift <= kRtaHighestShift));
    const double width = Twips(input);
    const double height = Twips(input);
    scale.SetPlotSize(width, height);

    const auto bars = RtaBarLines(scale, levels);
    QZ_FUZZ_CHECK(bars.size() == 3u * kRtaBands);
    const bool drawable = width > 0.0 && height > 0.0;
    for (const RtaLine& line : bars)
        QZ_FUZZ_CHECK(!drawable || Finite(line));
    const auto grid = RtaGridLines(scale);
    for (const RtaLine& line : grid)
        QZ_FUZZ_CHECK(Finite(line));
    for (const std::string& label : scale.YLabels())
        QZ_FUZZ_CHECK(!label.empty() && label.size() < 16);

    const double x = Twips(input) - 1024.0;
    const double y = Twips(input) - 1024.0;
    const std::string readout = scale.Readout(x, y);
    QZ_FUZZ_CHECK(!drawable || readout.find("dB; ") != std::string::npos);
    const double labelWidth = input.Byte() * 8.0;
    const double labelHeight = input.Byte() * 2.0;
    const ReadoutPlace place = PlaceReadout(scale, x, y, labelWidth, labelHeight, ReadoutPlace{});
    QZ_FUZZ_CHECK(std::isfinite(place.left) && std::isfinite(place.top));
    return 0;
}
