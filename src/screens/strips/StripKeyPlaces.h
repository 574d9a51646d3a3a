#pragma once
// Where the small keys of a strip's lower rows lie, in twips from the strip's top left. Input,
// effect-return and master strips share the rows, so their keys stand alike. Each key is wide
// enough for its caption at the smallest legible size: the four mute-group keys beside MUTE
// stand two by two, and the solo pick's PFL above AFL beside SOLO.

#include "platform/ui/Twips.h"

namespace qz::strips {

inline constexpr double kMuteRowTop = 4455.0;
inline constexpr double kMuteGroupLeft = 385.0;

// Mute-group key `group` (0..3), in a frame whose top left is at (`left`, `top`).
constexpr ui::TwipsRect MuteGroupKeyPlace(int group, double left = kMuteGroupLeft, double top = kMuteRowTop)
{
    return {left + 167.5 * (group % 2), top + 155.0 * (group / 2), 160.0, 145.0};
}

inline constexpr ui::TwipsRect kSoloPflPlace{355.0, 4800.0, 355.0, 135.0};
inline constexpr ui::TwipsRect kSoloAflPlace{355.0, 4945.0, 355.0, 135.0};

} // namespace qz::strips
