#pragma once
// The family descriptor of the input overview panel: channel and bus counts, where the panel
// finds its fields in a slot's mix record (offsets into StateRecord16/28), and the grid's
// geometry in twips (row tops, bar places, headings).

#include "platform/ui/PageArea.h"
#include "screens/channel/InputParFamily.h"
#include "state/ChannelMask.h"

#include <array>

namespace qz::overview {

// The text cells of a channel column, one per row.
enum class Cell { Gain, Gate, Delay, Cmp, Peq, Hp, Ducker, MutePst, Solo, Fbk, AutoMix };
inline constexpr int kCellKinds = 11;

inline constexpr int kSendBarSteps = 131;
inline constexpr int kMaxBars = 14; // 6 aux and 8 effect buses

// Panel and column geometry (twips).
inline constexpr double kPanelWidth = ui::kPageWidthTwips;
inline constexpr double kPanelHeight = ui::kPageHeightTwips;
inline constexpr double kColumnWidth = 735.0;
inline constexpr double kColumnHeight = 4830.0;
inline constexpr double kBackgroundWidth = 720.0;
inline constexpr double kCellLeft = 60.0;
inline constexpr double kCellWidth = 555.0;
inline constexpr double kCellHeight = 135.0;
inline constexpr double kCellFrameWidth = 675.0;
inline constexpr double kCellFrameHeight = 255.0;
inline constexpr double kCellFrameAbove = 60.0;
inline constexpr double kBarHeight = 75.0;
inline constexpr double kTrackLength = 555.0;
inline constexpr double kLeftHeadingsEnd = 885.0;
inline constexpr double kRightHeadingsStart = 12750.0;
inline constexpr double kPanelTop = 445.0;
inline constexpr double kPanelLeft = 10.0;
// 28-channel family: the viewport over the scrolling column frame.
inline constexpr double kViewportLeft = 980.0;
inline constexpr int kViewportColumns = 16;
inline constexpr double kViewportHeight = 4260.0;
inline constexpr double kMobileFrameWidth = 23530.0;

// A row heading: captions left and right of the columns (verbatim), top and height.
struct Heading {
    const char* left;
    const char* right;
    double top;
    double height;
};
inline constexpr int kHeadings = 13;

struct OverviewFamily {
    int family = 0;
    int channels = 16;        // channel columns
    int columns = 16;         // columns built, spare ones included
    int auxBuses = 4;
    int effects = 4;
    int trackOffset = 16;     // member number of a bar's track: channel + this
    int eliminatorChannels = 8;  // channels with a feedback cell (and an automix cell)
    int maskBytes = 2;
    int autoMixMaskBytes = 1;
    float fxBarFullWidth = 580.0f;   // an effect-send bar at level 131 (the FX scale's numerator)
    double fxTrackLength = kTrackLength;
    double fxSecondLeft = kCellLeft; // left of FX5..FX8 (28-channel family)
    bool framesBehindEveryCell = true;
    bool barTroughs = true;
    bool columnsPlacedByPanel = true; // the 28-channel strips place them instead
    double firstColumnLeft = 990.0;   // in the panel, or in the 28-channel scrolling frame
    const char* initialGainCaption = "";

    // Record offsets.
    int inEqBypMask = 0;
    int inHPMask = 0;
    int efxSend = 0;
    int efxStride = 4;
    int auxSend = 0;
    int auxStride = 4;
    int duckerOn = 0;
    int duckerPriorityMask = 0;
    int duckerAtt = 0;
    int autoMixOn = 0;
    int autoMixMask = 0;

    std::array<double, kCellKinds> cellTop{};
    std::array<double, 6> auxBarTop{};
    std::array<double, 4> fxBarTop{};
    std::array<Heading, kHeadings> headings{};
};

const OverviewFamily& OverviewFamilyOf(int family);
// The channel editor's descriptor of the same family: input fields, gain classes, pairs.
const channel::InputParFamily& InputOf(const OverviewFamily& f);

// Where a column stands: the 16-channel panel's place, or the 28-channel strips' first order in
// the scrolling frame until the strips place it.
inline double ColumnLeft(const OverviewFamily& f, int column) { return f.firstColumnLeft + column * kColumnWidth; }

inline MaskRef ChannelMaskOf(const OverviewFamily& f, int offset) { return {offset, 1, f.maskBytes}; }

// The send bars of a column: bar b < auxBuses is aux b, the others effect b - auxBuses; the
// strip view of bar b is b + 1 in both families.
inline int Bars(const OverviewFamily& f) { return f.auxBuses + f.effects; }
inline bool IsAuxBar(const OverviewFamily& f, int bar) { return bar < f.auxBuses; }
// The bar has a level on the channel (28-channel FX1..FX4 only on channels 1-16, FX5..FX8 only
// on channels 17-30).
bool BarServes(const OverviewFamily& f, int bar, int channel);
// Record offset of the bar's level for the channel.
int BarLevelOffset(const OverviewFamily& f, int bar, int channel);
// Twips per level code of the bar (single precision, as the panel computes it).
float BarScale(const OverviewFamily& f, int bar);
double BarTop(const OverviewFamily& f, int bar);
double BarLeft(const OverviewFamily& f, int bar);
double TrackLength(const OverviewFamily& f, int bar);

// The gain codes a drag reaches on the channel and whether the mic scale may apply to it.
struct GainRange {
    int low;
    int high;
    bool micCapable;
};
GainRange GainRangeOf(const OverviewFamily& f, int channel);

} // namespace qz::overview
