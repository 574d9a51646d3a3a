/*
 * Turns band levels into plot geometry and text. RtaScale holds the plot size, zoom and shift;
 * ApplyZoom derives the factors that X, Y, Hz and Readout share, so it must run after a change of
 * size or zoom. The grid, bar and read-out functions keep no state and take their coordinates from
 * the scale they are given.
 */
#include "screens/output_eq/RtaPlot.h"

#include "platform/ui/Twips.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace qz::output_eq {

namespace {

constexpr int kLevelZeroByte = 69;
// Indexed by zoom level; the visible span is 30 dB divided by the factor, so levels 0 to 4 show
// 120, 60, 30, 22.5 and 15 dB.
constexpr std::array<double, 5> kZoomFactor = {0.25, 0.5, 1.0, 4.0 / 3.0, 2.0};
constexpr std::array<double, 7> kYLabelBase = {5, 0, -5, -10, -15, -20, -25};
constexpr double kBaseSpanDb = 30.0;
constexpr double kShiftStepDb = 5.0;
constexpr int kGridBands = 23;    // 20 .. 3150 Hz
constexpr double kLastGridHz = 19980.0;
constexpr double kBelowFirstBandHz = 16.0;
// A band runs from a sixth of an octave above the centre below it to a sixth above its own.
const double kSixthOctave = std::pow(2.0, 1.0 / 6.0);
// The axis: the bars' outer edges, one pixel inside the plot's sides.
const double kAxisLowHz = kBelowFirstBandHz * kSixthOctave;
const double kAxisHighHz = kGeqFreq.back() * kSixthOctave;
const double kAxisDecades = std::log10(kAxisHighHz / kAxisLowHz);
constexpr double kAxisInset = ui::kTwipsPerPixel;

// Rounded to one decimal in single precision, halves to the even digit.
float Tenths(float value) { return std::nearbyint(value * 10.0f) / 10.0f; }

// A rounded tenth as the short number text: "3.8", "0", "-60".
std::string ShortText(float tenths)
{
    std::array<char, 32> buf{};
    const bool whole = std::nearbyint(tenths) == tenths;
    const auto end = std::to_chars(buf.data(), buf.data() + buf.size(), static_cast<double>(tenths),
                                   std::chars_format::fixed, whole ? 0 : 1)
                         .ptr;
    std::string text(buf.data(), end);
    // A small negative value such as -0.04 rounds to negative zero, which would otherwise print
    // with its sign.
    return text == "-0" ? "0" : text;
}

} // namespace

RtaLevels DecodeRtaLevels(std::span<const uint8_t, kRtaBands> bytes)
{
    RtaLevels levels{};
    for (size_t i = 0; i < levels.size(); ++i)
        levels[i] = bytes[i] - kLevelZeroByte;
    return levels;
}

RtaScale::RtaScale() { ApplyZoom(); }

void RtaScale::ApplyZoom()
{
    dbSpan_ = kBaseSpanDb / kZoomFactor[static_cast<size_t>(zoomLevel_)];
    twipsPerDb_ = static_cast<float>(plotHeight_ / dbSpan_);
    // 0 dB lies a sixth of the way down at shift 10: at zoom 1 the 60 dB span runs from +10 at the
    // top to -50 at the bottom.
    zeroDbY_ = static_cast<float>(plotHeight_ / 6.0);
    // The floor of 1 keeps the factor above zero in a very narrow plot, since Hz divides by it.
    twipsPerDecade_ = std::max(plotWidth_ - 2.0 * kAxisInset, 1.0) / kAxisDecades;
}

void RtaScale::SetPlotSize(double width, double height)
{
    plotWidth_ = width;
    plotHeight_ = height;
    ApplyZoom();
}

bool RtaScale::SetZoomShift(int zoom, int shift)
{
    // Both values are checked before either is stored, so a refused call changes nothing and the
    // zoom stays a valid table index.
    if (zoom < 0 || zoom > kRtaHighestZoom || shift < 0 || shift > kRtaHighestShift)
        return false;
    zoomLevel_ = zoom;
    shift_ = shift;
    ApplyZoom();
    return true;
}

double RtaScale::X(double hz) const { return kAxisInset + twipsPerDecade_ * std::log10(hz / kAxisLowHz); }

double RtaScale::Hz(double x) const { return kAxisLowHz * std::pow(10.0, (x - kAxisInset) / twipsPerDecade_); }

double RtaScale::Y(double db) const
{
    // Each shift step below 10 moves levels up by 5 dB: at shift 8 a level of -10 dB lands where 0
    // dB stood.
    return zeroDbY_ - twipsPerDb_ * db - kShiftStepDb * ShiftOffset() * twipsPerDb_;
}

std::array<std::string, 7> RtaScale::YLabels() const
{
    std::array<std::string, 7> labels;
    const auto factor = static_cast<float>(kZoomFactor[static_cast<size_t>(zoomLevel_)]);
    for (size_t i = 0; i < labels.size(); ++i) {
        // Follows the same shift as Y: at zoom 1 and shift 8 the top label is 5 / 0.5 - 10 = 0.
        const float value = static_cast<float>(kYLabelBase[i]) / factor -
                            static_cast<float>(kShiftStepDb * ShiftOffset());
        labels[i] = ShortText(Tenths(value));
    }
    return labels;
}

namespace {

void ClampPointer(const RtaScale& s, double& x, double& y)
{
    // std::clamp needs ordered bounds, so the plot must be at least 1 twip high.
    y = std::clamp(y, 0.0, s.PlotHeight() - 1.0);
    x = std::clamp(x, 0.0, s.PlotWidth());
}

} // namespace

std::string RtaScale::Readout(double x, double y) const
{
    ClampPointer(*this, x, y);
    // Solves Y for the level: at zoom 1 and shift 10, y = 0 reads 10 dB.
    const float level = Tenths((zeroDbY_ - static_cast<float>(y) -
                                static_cast<float>(kShiftStepDb * ShiftOffset()) * twipsPerDb_) /
                               twipsPerDb_);
    const float hz = Tenths(static_cast<float>(Hz(x)));
    return ShortText(level) + "dB; " + ShortText(hz) + "Hz";
}

std::vector<RtaLine> RtaGridLines(const RtaScale& scale)
{
    const double w = scale.PlotWidth() - 2.0;
    const double h = scale.PlotHeight() - 2.0;
    std::vector<RtaLine> lines;
    for (int c = 0; c <= 6; ++c) {
        const double y = 1.0 + c * h / 6.0;
        lines.push_back({1.0, y, 1.0 + w, y});
    }
    const auto vertical = [&](double hz) {
        const double x = scale.X(hz);
        lines.push_back({x, 1.0, x, 1.0 + h});
    };
    for (int i = 0; i < kGridBands; ++i)
        vertical(kGeqFreq[static_cast<size_t>(i)]);
    vertical(kLastGridHz);
    return lines;
}

std::vector<RtaLine> RtaBarLines(const RtaScale& scale, const RtaLevels& levels)
{
    const double bottom = scale.PlotHeight();
    std::vector<RtaLine> lines;
    lines.reserve(3 * kRtaBands);
    for (size_t i = 0; i < kRtaBands; ++i) {
        // The lower edge comes from the centre below, so neighbouring bars share an edge. Band 0
        // has no lower neighbour and uses 16 Hz, running from about 17.96 to 22.45 Hz.
        const double below = i == 0 ? kBelowFirstBandHz : kGeqFreq[i - 1];
        const double xL = scale.X(below * kSixthOctave);
        const double xU = scale.X(kGeqFreq[i] * kSixthOctave);
        const double y = scale.Y(levels[i]);
        lines.push_back({xL, y, xU, y});
        lines.push_back({xU, y, xU, bottom});
        lines.push_back({xL, y, xL, bottom});
    }
    return lines;
}

ReadoutPlace PlaceReadout(const RtaScale& scale, double x, double y, double labelWidth, double labelHeight,
                          ReadoutPlace now)
{
    ClampPointer(scale, x, y);
    const double h = scale.PlotHeight();
    const double w = scale.PlotWidth();
    // Between 94 and 95 percent of the height the label keeps its present top, so it does not
    // flicker between the two sides of the pointer.
    if (y < 0.94 * h)
        now.top = y + 2.0;
    else if (y > 0.95 * h)
        now.top = y - labelHeight;
    // The same holds across a 1-twip strip: with a width of 500 and a label of 100, x from 399 to
    // 400 keeps the old left edge.
    if (x < w - labelWidth - 1.0)
        now.left = x + 1.0;
    else if (x > w - labelWidth)
        now.left = x - labelWidth;
    return now;
}

} // namespace qz::output_eq
