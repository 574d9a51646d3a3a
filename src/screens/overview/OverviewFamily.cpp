/*
 * Builds the two family descriptors at compile time and answers the questions that depend on them:
 * which bars a channel has, where a level lies in the record and where a bar stands on the panel.
 * Field offsets are taken from the record structs, so they follow the layout, while the geometry
 * is written out by hand. Bars are numbered with the aux buses first and the effects after them,
 * and the bar functions rely on that order. They do not check their indices, so callers pass a bar
 * below Bars(f) and a valid channel.
 */
#include "screens/overview/OverviewFamily.h"

#include "screens/channel/ChannelTexts.h"
#include "state/StateRecord16.h"
#include "state/StateRecord28.h"

#include <cstddef>

namespace qz::overview {

namespace {

#define QZ_OVERVIEW_OFFSET(Record, Field) static_cast<int>(offsetof(Record, Field))

// One template serves both records because they use the same field names. It fills in only offsets
// and strides and passes the rest of the descriptor through unchanged.
template <typename Record>
constexpr OverviewFamily WithOffsets(OverviewFamily f)
{
    f.inEqBypMask = QZ_OVERVIEW_OFFSET(Record, InEqBypMask);
    f.inHPMask = QZ_OVERVIEW_OFFSET(Record, InHPMask);
    f.efxSend = QZ_OVERVIEW_OFFSET(Record, EfxSend);
    // The row count is the distance in the record between the levels of one bus on neighbouring
    // channels, which is how BarLevelOffset uses it.
    f.efxStride = decltype(Record::EfxSend)::Rows;
    f.auxSend = QZ_OVERVIEW_OFFSET(Record, AuxSend);
    f.auxStride = decltype(Record::AuxSend)::Rows;
    f.duckerOn = QZ_OVERVIEW_OFFSET(Record, DuckerOn);
    f.duckerPriorityMask = QZ_OVERVIEW_OFFSET(Record, DuckerPriorityMask);
    f.duckerAtt = QZ_OVERVIEW_OFFSET(Record, DuckerAtt);
    f.autoMixOn = QZ_OVERVIEW_OFFSET(Record, AutoMixOn);
    f.autoMixMask = QZ_OVERVIEW_OFFSET(Record, AutoMixMask);
    return f;
}

#undef QZ_OVERVIEW_OFFSET

// A heading over a group of bars is two lines high and stands centred on the group.
constexpr double kGroupHeadingHeight = 435.0;
constexpr double GroupHeadingTop(double firstBarTop, double lastBarTop)
{
    // The bar height is added because the tops mark upper edges only. Four bars at 480 to 840 put
    // the heading at 480, level with the first bar, whereas six at 370 to 970 put it at 490.
    return (firstBarTop + lastBarTop + kBarHeight) / 2.0 - kGroupHeadingHeight / 2.0;
}

// Headings of the rows whose captions both families share; `gain`, `aux` and `fx` are the group
// rows, the rest follow the text cells.
constexpr std::array<Heading, kHeadings> Headings(const std::array<double, kCellKinds>& top, Heading aux,
                                                  Heading fx)
{
    const auto at = [&](Cell c) { return top[static_cast<size_t>(c)]; };
    // This order differs from the Cell enum, since the two group rows sit between gain and gate.
    // Each text row therefore looks up its top by cell kind rather than by position.
    return {{{"In Gain", "In Gain", at(Cell::Gain), kCellHeight},
             aux,
             fx,
             {"Gate", "Gate", at(Cell::Gate), kCellHeight},
             {"Delay", "Delay", at(Cell::Delay), kCellHeight},
             {"Cmp", "Cmp", at(Cell::Cmp), kCellHeight},
             {"EQ", "EQ", at(Cell::Peq), kCellHeight},
             {"HP", "HP", at(Cell::Hp), kCellHeight},
             {"Ducker", "Ducker", at(Cell::Ducker), kCellHeight},
             {"Pst Mute", "Pst Mute", at(Cell::MutePst), kCellHeight},
             {"Solo", "Solo", at(Cell::Solo), kCellHeight},
             {"Fbk Elim", "Fbk Elim", at(Cell::Fbk), kCellHeight},
             {"AutoMix", "AutoMix", 4500.0, kCellHeight}}};
}

// The empty initializer keeps the struct's defaults, which describe this family, so only offsets,
// tops and headings are set here.
constexpr OverviewFamily kFamily16 = [] {
    OverviewFamily f = WithOffsets<StateRecord16>({});
    // Entries follow the order of the Cell enum, so a new cell kind needs its top at the same
    // position in both families. The wide gap after the first entry holds the send bars.
    f.cellTop = {120, 1620, 1860, 2100, 2340, 2580, 2820, 3060, 3300, 3540, 4560};
    // The last two entries are padding: with 4 aux buses, bar 4 is already an effect and takes its
    // top from fxBarTop.
    f.auxBarTop = {480, 600, 720, 840, 0, 0};
    f.fxBarTop = {1020, 1140, 1260, 1380};
    f.headings = Headings(f.cellTop,
                             {"              AUX ", "     AUX ", GroupHeadingTop(480, 840), kGroupHeadingHeight},
                             {"              EFX", "       EFX", GroupHeadingTop(1020, 1380), kGroupHeadingHeight});
    return f;
}();

constexpr OverviewFamily kFamily28 = [] {
    // Two more columns are built than there are channels. The track offset equals the column
    // count, so a member number such as 37 resolves to channel index 5 by remainder.
    OverviewFamily f = WithOffsets<StateRecord28>({.family = 1,
                                                   .channels = 30,
                                                   .columns = 32,
                                                   .auxBuses = 6,
                                                   .effects = 8,
                                                   .trackOffset = 32,
                                                   .eliminatorChannels = 16,
                                                   .maskBytes = 4,
                                                   .autoMixMaskBytes = 2,
                                                   .fxBarFullWidth = 240.0f,
                                                   .fxTrackLength = 240.0,
                                                   .fxSecondLeft = 400.0,
                                                   .framesBehindEveryCell = false,
                                                   .barTroughs = false,
                                                   .columnsPlacedByPanel = false,
                                                   .firstColumnLeft = 10.0,
                                                   .initialGainCaption = "0"});
    f.cellTop = {120, 1680, 1920, 2160, 2400, 2640, 2880, 3120, 3360, 3600, 4560};
    f.auxBarTop = {370, 490, 610, 730, 850, 970};
    // Four tops are enough for eight effects because FX5 to FX8 reuse the rows of FX1 to FX4 at a
    // different left edge.
    f.fxBarTop = {1140, 1260, 1380, 1500};
    f.headings = Headings(f.cellTop,
                             {"              AUX ", "     AUX ", GroupHeadingTop(370, 970), kGroupHeadingHeight},
                             {"              FX", "              FX", GroupHeadingTop(1140, 1500),
                              kGroupHeadingHeight});
    return f;
}();

} // namespace

// Any value other than 1 selects the 16-channel family. Both descriptors live as long as the
// program, so the console can hold a reference.
const OverviewFamily& OverviewFamilyOf(int family) { return family == 1 ? kFamily28 : kFamily16; }

bool BarServes(const OverviewFamily& f, int bar, int channel)
{
    if (IsAuxBar(f, bar) || f.family == 0)
        return true;
    const bool firstHalf = bar - f.auxBuses < 4;
    // Equal answers mean that bar and channel belong to the same half: bar 11 is past the first
    // four effects and channel index 20 is past 15, so the bar serves it. On channel index 5 the
    // same bar does not.
    return firstHalf == (channel < 16);
}

int BarLevelOffset(const OverviewFamily& f, int bar, int channel)
{
    if (IsAuxBar(f, bar))
        return f.auxSend + bar + f.auxStride * channel;
    // Effect sends keep 16 channel slots per effect; a 28-channel FX5..FX8 send of channel
    // 17-30 sits at slot channel - 16.
    return f.efxSend + (bar - f.auxBuses) + f.efxStride * (channel % 16);
}

float BarScale(const OverviewFamily& f, int bar)
{
    const float full = IsAuxBar(f, bar) ? 580.0f : f.fxBarFullWidth;
    // One code is about 4.43 twips on a 580 scale and 1.83 on a 240 scale, so level 66 draws
    // roughly 292 or 121 twips.
    return full / static_cast<float>(kSendBarSteps);
}

double BarTop(const OverviewFamily& f, int bar)
{
    if (IsAuxBar(f, bar))
        return f.auxBarTop[static_cast<size_t>(bar)];
    // The remainder folds the second four effects onto the first four rows, so bar 10 of the
    // 28-channel family stands at 1140 like bar 6.
    return f.fxBarTop[static_cast<size_t>((bar - f.auxBuses) % 4)];
}

double BarLeft(const OverviewFamily& f, int bar)
{
    return !IsAuxBar(f, bar) && bar - f.auxBuses >= 4 ? f.fxSecondLeft : kCellLeft;
}

double TrackLength(const OverviewFamily& f, int bar) { return IsAuxBar(f, bar) ? kTrackLength : f.fxTrackLength; }

const channel::InputParFamily& InputOf(const OverviewFamily& f) { return channel::InputParFamilyOf(f.family); }

GainRange GainRangeOf(const OverviewFamily& f, int channel)
{
    const channel::InputParFamily& input = InputOf(f);
    // The narrow class is tested first and rules out the mic scale, whatever micScaleEnd says. For
    // the other channels the flag only permits that scale; PaintGainCell still consults the
    // record's mask.
    if (channel >= input.narrowFirst)
        return {channel::kNarrowGainLow, channel::kNarrowGainHigh, false};
    return {0, channel::kGainMax, channel < input.micScaleEnd};
}

} // namespace qz::overview
