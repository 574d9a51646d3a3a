#pragma once
// The channel editor's response graph without its surface: the scale values, the grid, the
// cached response rows of every channel (four bands and the high-pass) and the summed curve
// that is drawn. Each family's editor has its own graph; its rows belong to one slot and are
// rebuilt from the record when another slot's channel is drawn. Curves come from the record's
// codes, never from the editor's texts.

#include "platform/ui/GraphHandle.h"
#include "screens/channel_eq/EqBandValues.h"
#include "screens/channel_eq/EqRecordMap.h"
#include "state/LookupTables.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace qz::channel_eq {

// The graph surface as designed, in twips.
inline constexpr double kPictureWidth = 6225.0;
inline constexpr double kPictureHeight = 3045.0;
// Half the size of a handle.
inline constexpr double kHandleOffset = 60.0;

// Scale values, set from the surface's size each time the grid is drawn.
struct GraphScale {
    double GraphDbStep = 0.0;      // twips per dB, height / 60 in single precision
    double GraphZeroY = 0.0;       // y of 0 dB
    double GraphDecadeWidth = 0.0; // twips per frequency decade, width / 3
    double GraphWidth = 0.0;
    double GraphHeight = 0.0;
    double HandleOffset = kHandleOffset;

    static GraphScale Of(double width, double height);

    double XOfFrequency(double hz) const;
    double YOfLevel(double db) const;

    // Handles stand on the curve's scale: a band handle's centre on the point of its frequency
    // and gain, the high-pass handle's on its frequency at 0 dB. Placing and reading use the
    // same laws, so a dragged handle stays under the pointer and every code round-trips.
    double HandleLeftOf(double hz) const;
    double FrequencyOfHandleLeft(double left) const;
    double HandleTopOf(double gainDb) const;
    double GainOfHandleTop(double top) const;
    double HighPassHandleTop() const { return HandleTopOf(0.0); }
};

// A band handle's height read during a drag: the gain limited to +-12 dB, the gain the field
// shows during the move (cut down to 0.1 dB) and the gain code that follows from it.
ui::DraggedGain ReadBandHandleGain(const GraphScale& scale, double top);

struct GraphLine {
    double x1;
    double y1;
    double x2;
    double y2;
};

// The 13 level lines (-29.8 dB, then every 5 dB from -25 to +30) and the 24 frequency lines.
std::vector<GraphLine> GridLines(const GraphScale& scale);

// The axis captions beside the surface, in its frame's coordinates.
inline constexpr std::array<const char*, 5> kFreqLabelTexts = {"20Hz", "100Hz", "1k", "10k", "20k"};
inline constexpr std::array<const char*, 7> kAmpLabelTexts = {"+30", "+20", "+10", " 0", "-10", "-20", "-30"};
inline constexpr std::array<double, 7> kAmpLabelTops = {50, 462, 980, 1500, 1980, 2500, 2960};
double FreqLabelLeft(int index, double surfaceWidth);

struct CurvePoint {
    int x;
    int y;
    bool drawn; // false where a coordinate is not finite or outside the int range
};

// The cached rows of a channel are computed from the record when they are first needed after
// they were marked stale, so drawing a channel (as the editor's fills do for every channel)
// costs nothing until its curve is painted or read.
class ModGraph {
public:
    ModGraph(int family, const LookupTables& tables);

    const GraphScale& Scale() const { return scale_; }
    int Points() const { return static_cast<int>(grid_.size()); }

    // Sets the scale values from the surface's size (the grid itself is painted from them).
    void print_grid_Inp(double width, double height);

    // Recomputes one band's row (or the high-pass row) of the channel from the slot's record,
    // re-sums the channel and makes its curve the drawn one.
    void Grafica_filtro_Inp(int slot, std::span<const uint8_t> record, int channel, int band);
    void graf_hp_Inp(int slot, std::span<const uint8_t> record, int channel);
    // Takes every row of the channel from the record again and makes its curve the drawn one.
    void DrawChannel(int slot, std::span<const uint8_t> record, int channel);
    // Takes every row of the channel from the record again; the drawn curve stays.
    void RebuildChannel(int slot, std::span<const uint8_t> record, int channel);

    int DrawnChannel() const { return drawn_; }
    // Counts the curve changes, so the surface knows when to repaint.
    long Redraws() const { return redraws_; }

    std::span<const double> InEqBandCurve(int channel, int band) const;
    std::span<const double> InHpCurve(int channel) const;
    std::span<const double> InSumCurve(int channel) const;
    // Point p of the drawn curve, in twips rounded to the nearest whole twip (halves to even).
    CurvePoint CurvePointAt(int p) const;

private:
    // Rows of one channel, one after the other: bands 0..3, high-pass, sum.
    enum Row { kHighPassRow = kBands, kSumRow, kRows };

    bool Valid(int channel) const { return channel >= 0 && channel < map_.channels; }
    // The rows of the channel, computed from the record when stale.
    std::span<double> Rows(int channel, int row) const;
    void Build(int channel) const;
    // Takes the graph to the slot's record; a slot it did not hold makes every row stale.
    void UseRecord(int slot, std::span<const uint8_t> record);
    void MarkStale(int channel);
    void ComputeBand(const EqBandReader& reader, int channel, int band) const;
    void ComputeHighPass(const EqBandReader& reader, int channel) const;
    void Sum(const EqBandReader& reader, int channel) const;

    const EqRecordMap& map_;
    const LookupTables& tables_;
    std::span<const int16_t> grid_;
    GraphScale scale_;
    std::span<const uint8_t> record_;
    int slot_ = -1;
    // Per channel: its rows ([row][point]) and whether they hold the record's values.
    mutable std::vector<std::vector<double>> rows_;
    mutable std::vector<bool> built_;
    int drawn_ = 0;
    long redraws_ = 0;
};

} // namespace qz::channel_eq
