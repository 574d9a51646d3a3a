/*
 * Computes the channel response curves and maps between frequency or level and twips on the graph
 * surface. The drawing calls take a slot's record, mark or refresh the affected rows and raise the
 * redraw count; Rows builds a stale channel when something reads it. Within a channel the band and
 * high-pass rows come first, then Sum adds them up. The record is held as a view and read later,
 * so its bytes must stay alive between a drawing call and the reads that follow.
 */
#include "screens/channel_eq/ModGraph.h"

#include "filter/ModFilter.h"
#include "state/ValueLaws.h"

#include <algorithm>
#include <cmath>

namespace qz::channel_eq {

namespace {

// The last mark is 19800 because 20000 Hz would fall at x 6225, the surface's right edge, while
// 19800 lands near 6216, just inside.
constexpr int kGridMarks[] = {20,   30,   40,   50,   100,  200,  300,  400,  500,  600,  700,   800,
                              900,  1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000, 19800};
constexpr double kFreqLabelPlaces[] = {0, 2740, 7200, 11200, 12320};
constexpr double kTopLevel = 30.0;
constexpr double kBottomLevel = -30.0;
// Coordinates beyond this are not drawn.
constexpr double kDrawLimit = 1e9;

size_t At(int index) { return static_cast<size_t>(index); }

} // namespace

GraphScale GraphScale::Of(double width, double height)
{
    GraphScale s;
    s.GraphWidth = width;
    s.GraphHeight = height;
    s.GraphDbStep = static_cast<float>(height / 60.0);
    s.GraphZeroY = kTopLevel * s.GraphDbStep;
    s.GraphDecadeWidth = width / 3.0;
    return s;
}

double GraphScale::XOfFrequency(double hz) const { return GraphDecadeWidth * CalcLog10(hz / 20.0); }

double GraphScale::YOfLevel(double db) const { return GraphZeroY - db * GraphDbStep; }

double GraphScale::HandleLeftOf(double hz) const { return XOfFrequency(hz) - HandleOffset; }

// Inverse of HandleLeftOf, so the two must change together: a left edge of 2015 plus the offset 60
// is 2075, one decade above 20 Hz, hence 200 Hz.
double GraphScale::FrequencyOfHandleLeft(double left) const
{
    return 20.0 * std::pow(10.0, (left + HandleOffset) / GraphDecadeWidth);
}

double GraphScale::HandleTopOf(double gainDb) const { return YOfLevel(gainDb) - HandleOffset; }

// Inverse of HandleTopOf and not limited here: on the designed surface a top of 853.5 has its
// centre at 913.5, which is 609 twips above 0 dB, or 12 dB.
double GraphScale::GainOfHandleTop(double top) const { return (GraphZeroY - (top + HandleOffset)) / GraphDbStep; }

ui::DraggedGain ReadBandHandleGain(const GraphScale& scale, double top)
{
    return ui::ReadDraggedGain(scale.GainOfHandleTop(top));
}

std::vector<GraphLine> GridLines(const GraphScale& s)
{
    std::vector<GraphLine> lines;
    const auto level = [&](double db) { lines.push_back({0.0, s.YOfLevel(db), s.GraphWidth, s.YOfLevel(db)}); };
    // A line at -30 dB would lie at y 3045, the surface's height and so just off it; 0.2 dB higher
    // puts it at 3034.85.
    level(kBottomLevel + 0.2);
    for (int i = 1; i <= 12; ++i)
        level(i / 12.0 * 60.0 - 30.0);
    for (int hz : kGridMarks) {
        const double x = s.XOfFrequency(hz);
        lines.push_back({x, s.YOfLevel(kTopLevel), x, s.YOfLevel(kBottomLevel)});
    }
    return lines;
}

double FreqLabelLeft(int index, double surfaceWidth)
{
    // The places are laid out for a width of 12600 and scaled to the real one: at 6225, index 1
    // moves from 2740 to about 1354. An index out of range takes the nearest caption.
    return surfaceWidth / 12600.0 * kFreqLabelPlaces[std::clamp(index, 0, 4)];
}

// The tables are kept by reference and the frequency grid as a view into them, so they must
// outlive the graph.
ModGraph::ModGraph(int family, const LookupTables& tables)
    : map_(EqRecordMapFor(family)), tables_(tables), grid_(tables.GraphFreq)
{
    rows_.resize(static_cast<size_t>(map_.channels));
    built_.assign(static_cast<size_t>(map_.channels), false);
    // Handles are placed before the first curve is drawn.
    print_grid_Inp(kPictureWidth, kPictureHeight);
}

void ModGraph::print_grid_Inp(double width, double height) { scale_ = GraphScale::Of(width, height); }

void ModGraph::Build(int channel) const
{
    std::vector<double>& rows = rows_[At(channel)];
    rows.assign(kRows * grid_.size(), 0.0);
    // Set before the rows are computed, because the Compute functions and Sum fetch their rows
    // through Rows, which would otherwise call Build again without end.
    built_[At(channel)] = true;
    // Without a record the rows stay at zero, a flat 0 dB curve.
    if (record_.empty())
        return;
    const EqBandReader reader(map_, tables_, record_);
    for (int band = 0; band < kBands; ++band)
        ComputeBand(reader, channel, band);
    ComputeHighPass(reader, channel);
    // Last, because it reads the rows filled above.
    Sum(reader, channel);
}

std::span<double> ModGraph::Rows(int channel, int row) const
{
    const int c = std::clamp(channel, 0, map_.channels - 1);
    if (!built_[At(c)])
        Build(c);
    return std::span<double>(rows_[At(c)]).subspan(At(row) * grid_.size(), grid_.size());
}

std::span<const double> ModGraph::InEqBandCurve(int channel, int band) const
{
    return Rows(channel, std::clamp(band, 0, kBands - 1));
}

std::span<const double> ModGraph::InHpCurve(int channel) const { return Rows(channel, kHighPassRow); }

std::span<const double> ModGraph::InSumCurve(int channel) const { return Rows(channel, kSumRow); }

void ModGraph::ComputeBand(const EqBandReader& reader, int channel, int band) const
{
    const std::span<double> row = Rows(channel, band);
    const BandCodes b = reader.DrawnBand(channel, band);
    // The row is zeroed rather than skipped, since Sum adds the four band rows without asking
    // whether a band is bypassed.
    if (b.bypassed || b.type < 0) {
        std::fill(row.begin(), row.end(), 0.0);
        return;
    }
    filter::EvaluateOnGrid(filter::DesignEqBand(b.type, b.frequency, QValue(b.q), GainDb(b.gain)), grid_, row);
}

void ModGraph::ComputeHighPass(const EqBandReader& reader, int channel) const
{
    const std::span<double> row = Rows(channel, kHighPassRow);
    if (!reader.HighPassOn(channel)) {
        std::fill(row.begin(), row.end(), 0.0);
        return;
    }
    filter::EvaluateOnGrid(filter::DesignInputHighPass(reader.HighPassFrequency(channel)), grid_, row);
}

void ModGraph::Sum(const EqBandReader& reader, int channel) const
{
    const std::span<double> sum = Rows(channel, kSumRow);
    const std::span<const double> hp = Rows(channel, kHighPassRow);
    // The sum starts from the high-pass row, so switching the EQ off leaves out the bands but
    // keeps the high-pass in the curve.
    std::copy(hp.begin(), hp.end(), sum.begin());
    if (reader.EqOff(channel))
        return;
    for (int band = 0; band < kBands; ++band) {
        const std::span<const double> row = Rows(channel, band);
        for (size_t p = 0; p < sum.size(); ++p)
            sum[p] = row[p] + sum[p];
    }
}

void ModGraph::UseRecord(int slot, std::span<const uint8_t> record)
{
    // Only a change of slot is noticed here. When bytes change within the same slot, the caller
    // has to mark the channel stale or recompute its row.
    if (slot != slot_)
        std::fill(built_.begin(), built_.end(), false);
    slot_ = slot;
    record_ = record;
}

// Does not check the channel; its callers test Valid first.
void ModGraph::MarkStale(int channel) { built_[At(channel)] = false; }

void ModGraph::DrawChannel(int slot, std::span<const uint8_t> record, int channel)
{
    if (!Valid(channel))
        return;
    UseRecord(slot, record);
    MarkStale(channel);
    drawn_ = channel;
    ++redraws_;
}

void ModGraph::RebuildChannel(int slot, std::span<const uint8_t> record, int channel)
{
    if (!Valid(channel))
        return;
    UseRecord(slot, record);
    MarkStale(channel);
    // Rebuilding a channel other than the drawn one does not raise the count.
    if (channel == drawn_)
        ++redraws_;
}

void ModGraph::Grafica_filtro_Inp(int slot, std::span<const uint8_t> record, int channel, int band)
{
    if (!Valid(channel) || band < 0 || band >= kBands)
        return;
    // Must come before the built_ test, because a new slot clears those flags.
    UseRecord(slot, record);
    // Stale rows come whole from the record; otherwise only this band's row is new.
    if (built_[At(channel)]) {
        const EqBandReader reader(map_, tables_, record);
        ComputeBand(reader, channel, band);
        Sum(reader, channel);
    }
    drawn_ = channel;
    ++redraws_;
}

void ModGraph::graf_hp_Inp(int slot, std::span<const uint8_t> record, int channel)
{
    if (!Valid(channel))
        return;
    UseRecord(slot, record);
    if (built_[At(channel)]) {
        const EqBandReader reader(map_, tables_, record);
        ComputeHighPass(reader, channel);
        // The high-pass row is part of the sum, so it has to be added up again after the row
        // changes.
        Sum(reader, channel);
    }
    drawn_ = channel;
    ++redraws_;
}

CurvePoint ModGraph::CurvePointAt(int p) const
{
    const double x = scale_.XOfFrequency(grid_[At(std::clamp(p, 0, Points() - 1))]);
    const double y = scale_.YOfLevel(InSumCurve(drawn_)[At(std::clamp(p, 0, Points() - 1))]);
    // The limit of 1e9 lies below the largest int, about 2.1e9, so the casts below cannot
    // overflow; NaN and infinity are caught first.
    const bool drawn = std::isfinite(x) && std::isfinite(y) && std::fabs(x) < kDrawLimit && std::fabs(y) < kDrawLimit;
    if (!drawn)
        return {0, 0, false};
    // In the default rounding mode 0 dB on the designed surface, y 1522.5, becomes 1522.
    return {static_cast<int>(std::nearbyint(x)), static_cast<int>(std::nearbyint(y)), true};
}

} // namespace qz::channel_eq
