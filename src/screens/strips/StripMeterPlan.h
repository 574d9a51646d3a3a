#pragma once
// Which meters each strip shows in a view, and how a meter column's cover follows a level.

#include "screens/strips/StripRecordMap.h"

#include <cstdint>
#include <optional>
#include <span>

namespace qz::strips {

inline constexpr float kMeterFloorDb = -60.0f;
inline constexpr float kCoverHideBelow = 10.0f;
inline constexpr float kShortMeterRest = 1510.0f;
inline constexpr float kLongMeterRest = 2235.0f;

// LED colours as 0xRRGGBB.
inline constexpr uint32_t kLedClipLit = 0xFF0000;
inline constexpr uint32_t kLedGateLit = 0xFF80FF;
inline constexpr uint32_t kLedDark = 0x808080;

struct StripMeterSources {
    int left = 0;      // meter index of the left column
    int right = 0;     // meter index of the right column
    int scaleMode = 0; // 0 short meter (MAIN view), 1 long meter (send views)
    float restHeight = kShortMeterRest;
};

// Empty when the view paints nothing on this strip (a view without a row, a strip the view
// does not feed).
std::optional<StripMeterSources> StripMeterSourcesOf(const StripRecordMap& map, int view, int strip,
                                                     std::span<const uint8_t> record);

struct CoverLook {
    float height = kShortMeterRest;
    bool visible = true;
    float top = 0.0f;
};

// The cover after one tick: `scaledHeight` is the scale's height for `levelDb` and is used
// only above the meter floor; at or below it the cover rests over the whole column.
CoverLook NextCoverLook(const CoverLook& shown, float levelDb, float scaledHeight, float restHeight);

inline uint32_t ClipLedColour(bool clip) { return clip ? kLedClipLit : kLedDark; }
inline uint32_t GateLedColour(bool flag) { return flag ? kLedGateLit : kLedDark; }

} // namespace qz::strips
