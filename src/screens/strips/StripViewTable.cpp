/*
 * Answers, from a record map, a view number and a strip number, what the view shows and which
 * record cell and command bytes belong to the strip. View 0 is the main view, followed by the aux
 * views and then the effect views. Level and pick lookups share EffectOfStrip, so both resolve a
 * strip to the same effect. Nothing is stored here; the link mask is passed in by the caller.
 */
#include "screens/strips/StripViewTable.h"

namespace qz::strips {

namespace {

// With 4 aux buses the effect views start at view 5, with 6 at view 7.
int FirstEffectView(const StripRecordMap& map) { return map.auxBuses + 1; }

bool PairLinked(uint8_t efxLinkMask, int pair) { return (efxLinkMask >> pair) & 1u; }

} // namespace

StripLayout LayoutOfView(const StripRecordMap& map, int view)
{
    if (view == 0)
        return StripLayout::Main;
    if (view > 0 && view < map.views)
        return StripLayout::Send;
    return StripLayout::None;
}

int FaderRangeOfView(const StripRecordMap& map, int view)
{
    return LayoutOfView(map, view) == StripLayout::Main ? kMainFaderRange : kSendFaderRange;
}

bool IsAuxView(const StripRecordMap& map, int view)
{
    return view >= 1 && view <= map.auxBuses;
}

bool IsEffectView(const StripRecordMap& map, int view)
{
    return view >= FirstEffectView(map) && view < map.views;
}

int EffectOfStrip(const StripRecordMap& map, int view, int strip)
{
    if (!IsEffectView(map, view) || strip < 0 || strip >= map.strips)
        return -1;
    // In family 1, view 8 gives effect 1: strip 3 edits effect 1 and strip 20 edits effect 5. View
    // 12 gives effect 5, which strip 20 edits as well, while strip 3 gets -1.
    const int effect = view - FirstEffectView(map);
    if (map.family == 0)
        return effect;
    if (effect < 4)
        return strip >= 16 ? effect + 4 : effect;
    return strip >= 16 ? effect : -1;
}

bool StripShownInView(const StripRecordMap& map, int view, int strip, uint8_t efxLinkMask)
{
    if (strip < 0 || strip >= map.strips || LayoutOfView(map, view) == StripLayout::None)
        return false;
    if (map.family == 0 || !IsEffectView(map, view))
        return true;
    const int effect = view - FirstEffectView(map);
    // In the first four effect views the upper strips appear only while the link bit of that
    // effect is set; the lower 16 are shown regardless.
    if (effect < 4)
        return strip < 16 || PairLinked(efxLinkMask, effect);
    return strip >= 16;
}

bool StripFilledInView(const StripRecordMap& map, int view, int strip, uint8_t efxLinkMask)
{
    if (!StripShownInView(map, view, strip, efxLinkMask))
        return false;
    if (map.family == 1 && IsEffectView(map, view)) {
        const int effect = view - FirstEffectView(map);
        // Link bits are numbered by the first effect of the pair, so effect 5 looks at bit 1.
        if (effect >= 4)
            return !PairLinked(efxLinkMask, effect - 4);
    }
    return true;
}

std::optional<LevelCell> LevelCellOf(const StripRecordMap& map, int view, int strip)
{
    if (strip < 0 || strip >= map.strips)
        return std::nullopt;
    const auto ch = static_cast<uint8_t>(strip);
    if (view == 0)
        return LevelCell{map.inFader + strip, 1, ch, 0};
    if (IsAuxView(map, view)) {
        const int aux = view - 1;
        return LevelCell{map.auxSend + map.auxStride * strip + aux, 5, ch, static_cast<uint8_t>(aux)};
    }
    // A view outside the family's range also ends here, since EffectOfStrip returns -1 for it.
    const int effect = EffectOfStrip(map, view, strip);
    if (effect < 0)
        return std::nullopt;
    // Strips 16..29 reuse slots 0..13 without clashing, because their effects are 4 and up. Strip
    // 20 on effect 5 gives slot 4, and with a stride of 8 the cell is efxSend + 37.
    const int slot = strip % 16;
    return LevelCell{map.efxSend + map.efxStride * slot + effect, 4, static_cast<uint8_t>(slot),
                     static_cast<uint8_t>(effect)};
}

std::optional<SendPick> SendPickOf(const StripRecordMap& map, int view, int strip)
{
    if (strip < 0 || strip >= map.strips)
        return std::nullopt;
    if (IsAuxView(map, view)) {
        const int aux = view - 1;
        // The aux pick uses the full strip number as its bit, whereas the effect pick below uses
        // the slot within 16.
        return SendPick{AuxSendPaflMaskRef(map, aux), strip, 2, static_cast<uint8_t>(strip),
                        static_cast<uint8_t>(aux)};
    }
    const int effect = EffectOfStrip(map, view, strip);
    if (effect < 0)
        return std::nullopt;
    const int slot = strip % 16;
    return SendPick{EfxSendPaflMaskRef(map, effect), slot, 1, static_cast<uint8_t>(slot),
                    static_cast<uint8_t>(effect)};
}

PairRange LinkPairsOfView(const StripRecordMap& map, int view)
{
    // The default range has last below first, so a loop over it runs zero times.
    if (LayoutOfView(map, view) == StripLayout::None)
        return {};
    if (map.family == 0 || !IsEffectView(map, view))
        return {0, map.pairs - 1};
    // Pairs 0..7 cover strips 0..15 and pairs 8..14 cover strips 16..29, the same split as in
    // EffectOfStrip.
    return view - FirstEffectView(map) < 4 ? PairRange{0, 7} : PairRange{8, 14};
}

} // namespace qz::strips
