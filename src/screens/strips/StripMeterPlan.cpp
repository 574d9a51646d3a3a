/*
 * Works out which two meter indexes a strip shows in a view, and how the cover over a meter column
 * moves with the level.
 */
#include "screens/strips/StripMeterPlan.h"

#include "screens/strips/StripViewTable.h"

namespace qz::strips {

std::optional<StripMeterSources> StripMeterSourcesOf(const StripRecordMap& map, int view, int strip,
                                                     std::span<const uint8_t> record)
{
    if (strip < 0 || strip >= map.strips)
        return std::nullopt;
    const int pre = 4 * strip + 2;
    const int post = 4 * strip + 3;
    if (view == 0)
        return StripMeterSources{pre, post, 0, kShortMeterRest};

    // A negative efxLinkMask means the map has no such byte, so the mask is taken as 0.
    const uint8_t linkMask =
        map.efxLinkMask >= 0 ? record[static_cast<size_t>(map.efxLinkMask)] : uint8_t{0};
    if (!StripFilledInView(map, view, strip, linkMask))
        return std::nullopt;
    const auto pick = SendPickOf(map, view, strip);
    if (!pick)
        return std::nullopt;
    const int left = MaskBit(ReadMask(record, pick->mask), pick->bit) ? post : pre;

    // The send meters lie in one block per bus. Aux view 2, strip 3 gives 100 + 16 + 3 = 119 in
    // family 0 and 182 + 32 + 3 = 217 in family 1, where effects 1 and 5 use the same block.
    int right = 0;
    if (IsAuxView(map, view)) {
        const int aux = view - 1;
        right = map.family == 0 ? 100 + 16 * aux + strip : 182 + 32 * aux + strip;
    } else {
        const int effect = EffectOfStrip(map, view, strip);
        right = map.family == 0 ? 164 + 16 * effect + strip : 374 + 32 * (effect % 4) + strip;
    }
    return StripMeterSources{left, right, 1, kLongMeterRest};
}

CoverLook NextCoverLook(const CoverLook& shown, float levelDb, float scaledHeight, float restHeight)
{
    // Above the floor only height and visibility change, so top carries over from the shown cover.
    CoverLook next = shown;
    if (levelDb > kMeterFloorDb) {
        next.height = scaledHeight;
        next.visible = scaledHeight >= kCoverHideBelow;
    } else {
        next.visible = true;
        next.top = 0.0f;
        next.height = restHeight;
    }
    return next;
}

} // namespace qz::strips
