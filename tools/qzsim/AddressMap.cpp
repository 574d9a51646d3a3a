#include "qzsim/AddressMap.h"

namespace qzsim {
namespace {

// Per-family numbers: [0] the 16-channel family, [1] the 28-channel family.
struct Pair {
    int f16;
    int f28;
    int of(int family) const { return family == 28 ? f28 : f16; }
};

struct Sizes {
    int channels, fx, aux;
};
Sizes SizesOf(int family) { return family == 28 ? Sizes{32, 8, 6} : Sizes{16, 4, 4}; }

bool In(int value, int limit) { return value >= 0 && value < limit; }

}  // namespace

std::optional<ByteTarget> LevelTarget(int family, int sub, int index, int second)
{
    const Sizes n = SizesOf(family);
    const bool big = family == 28;
    // A row per channel/bus array: device address of element 0 and the element count.
    const auto one = [&](Pair base, int count) -> std::optional<ByteTarget> {
        if (!In(index, count)) {
            return std::nullopt;
        }
        return ByteTarget{base.of(family) + index};
    };
    switch (sub) {
    case 0: return one({390, 524}, n.channels);   // input gain
    case 1: return one({408, 560}, n.channels);   // input fader
    case 2: return one({424, 592}, n.channels);   // input pan
    case 4: {                                    // effect send [fx][16 channel slots]
        const int slot = big ? index % 16 : index;
        if (!In(second, n.fx) || !In(index, n.channels)) {
            return std::nullopt;
        }
        return ByteTarget{Pair{1069, 1877}.of(family) + 16 * second + slot};
    }
    case 5:                                      // aux send [aux][channel]
        if (!In(second, n.aux) || !In(index, n.channels)) {
            return std::nullopt;
        }
        return ByteTarget{Pair{1141, 2029}.of(family) + n.channels * second + index};
    case 10: return one({1242, 2294}, n.fx);      // effect bus master
    case 11: return one({1247, 2304}, n.fx);      // effect return to main
    case 12: return one({1251, 2312}, n.fx);      // effect return pan
    case 13:                                     // effect return to aux [aux][fx]
        if (!In(second, n.aux) || !In(index, n.fx)) {
            return std::nullopt;
        }
        return ByteTarget{Pair{1259, 2326}.of(family) + n.fx * second + index};
    case 15: return ByteTarget{Pair{1286, 2385}.of(family)};  // main master
    case 16: return one({1288, 2387}, 2);         // main output L/R
    case 18: return one({1418, 2533}, n.aux);     // aux master
    case 19: return one({1423, 2540}, n.aux);     // aux output
    case 26:                                     // monitor faders: 0 = L, any other = R
        return ByteTarget{index == 0 ? Pair{1675, 2916}.of(family) : Pair{1824, 3172}.of(family)};
    case 28: return one({1723, 2988}, 4);         // DCA fader
    default: return std::nullopt;
    }
}

std::optional<MaskTarget> SwitchTarget(int family, int sub, int index, int second)
{
    const Sizes n = SizesOf(family);
    const int chanWidth = family == 28 ? 4 : 2;
    const auto channelMask = [&](Pair base) -> std::optional<MaskTarget> {
        if (!In(index, n.channels)) {
            return std::nullopt;
        }
        return MaskTarget{base.of(family), chanWidth, index};
    };
    const auto byteMask = [&](Pair base, int count) -> std::optional<MaskTarget> {
        if (!In(index, count)) {
            return std::nullopt;
        }
        return MaskTarget{base.of(family), 1, index};
    };
    const auto wholeByte = [&](Pair base) { return MaskTarget{base.of(family), 0, 0}; };
    switch (sub) {
    case 0: return channelMask({406, 556});        // input mute
    case 8: return channelMask({1207, 2225});      // input solo (set = off)
    case 12: return byteMask({1241, 2293}, n.fx);  // effect master mute
    case 13: return byteMask({1246, 2303}, n.fx);  // effect return mute
    case 14:                                      // effect return mute on aux [aux], bit fx
        if (!In(second, n.aux) || !In(index, n.fx)) {
            return std::nullopt;
        }
        return MaskTarget{Pair{1255, 2320}.of(family) + second, 1, index};
    case 18: return byteMask({1275, 2374}, n.fx);  // effect solo (set = off)
    case 19: return wholeByte({1284, 2383});       // main master mute
    case 20: return wholeByte({1287, 2386});       // main output mute
    case 23: return byteMask({1416, 2531}, n.aux); // aux master mute
    case 24: return byteMask({1422, 2539}, n.aux); // aux output mute
    case 33: return wholeByte({1674, 2915});       // monitor mute
    case 35: return byteMask({1727, 2992}, 4);     // DCA mute
    case 37:                                      // DCA membership [dca][mask bytes]
        if (!In(second, 4) || !In(index, n.channels)) {
            return std::nullopt;
        }
        return MaskTarget{Pair{1715, 2972}.of(family) + chanWidth * second, chanWidth, index};
    case 38: return byteMask({1728, 2993}, 4);     // DCA solo (set = off)
    case 39: return channelMask({440, 624});       // mute preset membership
    default: return std::nullopt;
    }
}

std::optional<MaskTarget> ListenTarget(int family, int sub, int index, int second)
{
    const Sizes n = SizesOf(family);
    const int chanWidth = family == 28 ? 4 : 2;
    switch (sub) {
    case 1:  // effect-send pick-off [fx], 16 channel slots each
        if (!In(second, n.fx) || !In(index, 16)) {
            return std::nullopt;
        }
        return MaskTarget{(family == 28 ? 1861 : 1061) + 2 * second, 2, index};
    case 2:  // aux-send pick-off [aux]
        if (!In(second, n.aux) || !In(index, n.channels)) {
            return std::nullopt;
        }
        return MaskTarget{(family == 28 ? 2005 : 1133) + chanWidth * second, chanWidth, index};
    case 3:  // solo pick-off
        if (!In(index, n.channels)) {
            return std::nullopt;
        }
        return MaskTarget{family == 28 ? 2221 : 1205, chanWidth, index};
    default:
        return std::nullopt;
    }
}

}  // namespace qzsim
