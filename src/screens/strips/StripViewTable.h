#pragma once
// What each strip view of a family shows and where each strip's level and send pick live.

#include "screens/strips/StripRecordMap.h"

#include <cstdint>
#include <optional>

namespace qz::strips {

enum class StripLayout { None, Main, Send };

inline constexpr int kMainFaderRange = 191;
inline constexpr int kSendFaderRange = 131;

// The record cell a strip's fader edits in a view and how command 1 addresses it.
struct LevelCell {
    int recordOffset = 0;
    uint8_t subCode = 0;     // 1 input fader, 4 effect send, 5 aux send
    uint8_t channelByte = 0;
    uint8_t busByte = 0;
};

// The send listen pick of a strip in a send view and how command 3 addresses it.
struct SendPick {
    MaskRef mask;
    int bit = 0;
    uint8_t subCode = 0;     // 1 effect, 2 aux
    uint8_t channelByte = 0;
    uint8_t bus = 0;
};

struct PairRange {
    int first = 0;
    int last = -1;
};

StripLayout LayoutOfView(const StripRecordMap& map, int view);
// 191 in the MAIN view, 131 in the send views.
int FaderRangeOfView(const StripRecordMap& map, int view);
bool IsAuxView(const StripRecordMap& map, int view);
bool IsEffectView(const StripRecordMap& map, int view);
// The effect a strip's send belongs to in an effect view (family 1: strips 16..29 of views
// FX1..FX4 edit the pair's second effect); -1 outside the effect views or for strips that feed
// no effect of the view.
int EffectOfStrip(const StripRecordMap& map, int view, int strip);

bool StripShownInView(const StripRecordMap& map, int view, int strip, uint8_t efxLinkMask);
// Shown strips whose values are filled; strips 16..29 in FX5..FX8 are shown but not filled
// while the pair is linked.
bool StripFilledInView(const StripRecordMap& map, int view, int strip, uint8_t efxLinkMask);

std::optional<LevelCell> LevelCellOf(const StripRecordMap& map, int view, int strip);
std::optional<SendPick> SendPickOf(const StripRecordMap& map, int view, int strip);
// The pairs whose link indicators a view's fill sets.
PairRange LinkPairsOfView(const StripRecordMap& map, int view);

} // namespace qz::strips
