#pragma once
// The analyser window's plot on paper: zoom and shift of the dB scale, the Y labels, the grid,
// the bars of the 31 band levels and the read-out under the pointer. Plot units are twips, y
// growing downwards. Pure functions and plain state; the window paints what they give.
//
// The frequency axis spans the bars, from the first band's lower edge (16 x 2^(1/6) Hz) to the
// last band's upper edge (20000 x 2^(1/6) Hz), one pixel inside each side of the plot, so that
// every bar is drawn whole; 20 Hz and 20 kHz lie just inside the edges.

#include "state/ValueLaws.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace qz::output_eq {

// The analyser's bands are the graphic EQ's, centred on kGeqFreq.
inline constexpr int kRtaBands = static_cast<int>(kGeqFreq.size());

inline constexpr int kRtaHighestZoom = 4;
inline constexpr int kRtaHighestShift = 10;
// Level of a band the window shows while no mixer answers: below any visible range.
inline constexpr double kRtaSilentDb = -200.0;

using RtaLevels = std::array<double, kRtaBands>;

// The 31 levels of a complete command-34 answer (36 bytes): byte 4 + i is band i, dB = byte - 69.
RtaLevels DecodeRtaLevels(std::span<const uint8_t, kRtaBands> bytes);

struct RtaLine {
    double x1 = 0.0;
    double y1 = 0.0;
    double x2 = 0.0;
    double y2 = 0.0;
};

class RtaScale {
public:
    // Zoom 1, shift 10, a 500 x 338-twip plot.
    RtaScale();

    int ZoomLevel() const { return zoomLevel_; }
    int Shift() const { return shift_; }
    int ShiftOffset() const { return kRtaHighestShift - shift_; }
    double DbSpan() const { return dbSpan_; }
    double PlotWidth() const { return plotWidth_; }
    double PlotHeight() const { return plotHeight_; }
    float TwipsPerDb() const { return twipsPerDb_; }
    float ZeroDbY() const { return zeroDbY_; }

    // The plot's new size; the zoom's scale is applied again.
    void SetPlotSize(double width, double height);
    // Applies a zoom level 0..4 and a shift 0..10; values outside are refused (false).
    bool SetZoomShift(int zoom, int shift);

    bool CanZoomIn() const { return zoomLevel_ < kRtaHighestZoom; }
    bool CanZoomOut() const { return zoomLevel_ > 0; }
    bool CanShiftDown() const { return shift_ > 0; }
    bool CanShiftUp() const { return shift_ < kRtaHighestShift; }

    double X(double hz) const;
    double Y(double db) const;
    // The frequency at x, the inverse of X.
    double Hz(double x) const;

    // The seven Y labels, top line first: "10", "0", ... at zoom 1 and shift 10.
    std::array<std::string, 7> YLabels() const;

    // What the pointer at (x, y) reads, "-12.5dB; 1000Hz": y limited to 0..height - 1 and x to
    // 0..width first.
    std::string Readout(double x, double y) const;

private:
    void ApplyZoom();

    int zoomLevel_ = 1;
    int shift_ = kRtaHighestShift;
    double dbSpan_ = 60.0;
    double plotWidth_ = 500.0;
    double plotHeight_ = 338.0;
    float twipsPerDb_ = 0.0f;
    float zeroDbY_ = 0.0f;
    double twipsPerDecade_ = 0.0;
};

// The grid of the scale's plot: seven level lines, then frequency lines at the first 23 band
// centres (20..3150 Hz) and at 19980 Hz. It does not move with zoom or shift.
std::vector<RtaLine> RtaGridLines(const RtaScale& scale);

// Three lines per band (top, right side, left side), open at the bottom: the sides run down to
// the plot's bottom edge.
std::vector<RtaLine> RtaBarLines(const RtaScale& scale, const RtaLevels& levels);

// Where the read-out label goes for the pointer at (x, y), given its size and where it is now.
struct ReadoutPlace {
    double left = 0.0;
    double top = 0.0;
};
ReadoutPlace PlaceReadout(const RtaScale& scale, double x, double y, double labelWidth, double labelHeight,
                          ReadoutPlace now);

} // namespace qz::output_eq
