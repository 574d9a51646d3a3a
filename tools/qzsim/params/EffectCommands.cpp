// The effect engines: reverb (38), delay (39), modulation type (37) and block (40), room (41),
// the effect filters (36 with target 0), the effect EQ bands (10 with target 4) and the reverb's
// EQ switch (8 with target 3), and the effect-pair link (21 with kind 1). Addresses are the
// mixer's own; in the 28-channel memory every effect field holds its two pair members side by
// side (member m at address + m), the reverb EQ as four bands per member (address + 4m + band).
#include "qzsim/params/ParameterCommands.h"

#include <array>
#include <vector>

namespace qzsim {

namespace {

constexpr int kEqOnOff = 8;
constexpr int kEqBand = 10;
constexpr int kStereoLink = 21;
constexpr int kHpLp = 36;
constexpr int kModType = 37;
constexpr int kReverb = 38;
constexpr int kDelay = 39;
constexpr int kModulation = 40;
constexpr int kRoom = 41;

constexpr int kEffectsTarget = 0;
constexpr int kEqOnOffEffects = 3;
constexpr int kEqBandEffects = 4;
constexpr int kEffectPairLink = 1;
constexpr int kLinkMask28 = 2302;

struct EqBand {
    int gain, freqHi, freqLo, q;
};

struct EffectMemory {
    int memberStride;
    // [effect 0..2][0 high-pass, 1 low-pass]: type, frequency high, low.
    std::array<std::array<std::array<int, 3>, 2>, 3> filters;
    // Band 0 of each effect; the reverb's further bands follow it byte by byte.
    std::array<EqBand, 3> eq;
    // Distance of the reverb EQ's second member from its first.
    int reverbEqMemberStride;
    int eqOffMask;
    int modType;
    // Table, rate low, feedback, phaser table, phaser rate low, phaser feedback, depth,
    // tremolo rate low, rate high, phaser rate high, tremolo rate high.
    std::array<int, 11> modBlock;
    // Pre-delay ms, decay index, density, pre-delay twentieths, fifth byte (a1..a5).
    std::array<int, 5> reverb;
    // Delay ms high, low, feedback, twentieths (a1..a4).
    std::array<int, 4> delay;
    // Type, decay index, third byte (a1..a3).
    std::array<int, 3> room;
};

constexpr EffectMemory kMemory16{
    0,
    {{{{{1768, 1769, 1770}, {1963, 1964, 1965}}},
      {{{1792, 1793, 1794}, {1795, 1796, 1797}}},
      {{{1802, 1803, 1804}, {1805, 1806, 1807}}}}},
    {{{1771, 1775, 1779, 1783}, {1798, 1799, 1800, 1801}, {1808, 1809, 1810, 1811}}},
    0,
    1767,
    1812,
    {1813, 1814, 1815, 1816, 1817, 1818, 1819, 1820, 1831, 1832, 1833},
    {1788, 1789, 1787, 1828, 1829},
    {1826, 1790, 1791, 1827},
    {1822, 1823, 1830},
};

constexpr EffectMemory kMemory28{
    1,
    {{{{{3060, 3062, 3064}, {3349, 3351, 3353}}},
      {{{3108, 3110, 3112}, {3114, 3116, 3118}}},
      {{{3128, 3130, 3132}, {3134, 3136, 3138}}}}},
    {{{3066, 3074, 3082, 3090}, {3120, 3122, 3124, 3126}, {3140, 3142, 3144, 3146}}},
    4,
    3059,
    3148,
    {3150, 3152, 3154, 3156, 3158, 3160, 3162, 3164, 3184, 3186, 3188},
    {3100, 3102, 3098, 3178, 3180},
    {3174, 3104, 3106, 3176},
    {3168, 3170, 3182},
};

// What a link copies from the first member of pair p to the second (member 1 at address + 1),
// besides the reverb EQ bands.
const std::array<std::vector<int>, 4> kPairFields28 = {{
    {3098, 3102, 3100, 3178, 3060, 3062, 3064, 3349, 3351, 3353},
    {3174, 3104, 3176, 3106, 3108, 3110, 3112, 3114, 3116, 3118, 3120, 3122, 3124, 3126},
    {3128, 3130, 3132, 3134, 3136, 3138, 3140, 3142, 3144, 3146, 3148, 3150, 3152, 3154, 3156, 3158, 3160,
     3162, 3164, 3166, 3184, 3186, 3188},
    {3168, 3170, 3182},
}};

// The return routing a link copies from effect s to effect d: bytes holding bit fx of each
// effect, and bytes of one effect each (effect fx at address + fx).
const std::vector<int> kRoutingBitBytes28 = [] {
    std::vector<int> bytes{2293, 2303, 2374};
    for (int aux = 0; aux < 6; ++aux)
        bytes.push_back(2320 + aux);
    for (int i = 0; i < 4; ++i) {
        bytes.push_back(2935 + i);
        bytes.push_back(2963 + i);
        bytes.push_back(3238 + i);
    }
    for (int i = 0; i < 24; ++i)
        bytes.push_back(2939 + i);
    return bytes;
}();

const std::vector<int> kRoutingEffectBytes28 = [] {
    std::vector<int> bases{2294, 2304, 2312};
    for (int aux = 0; aux < 6; ++aux)
        bases.push_back(2326 + 8 * aux);
    return bases;
}();

int Arg(const Frame& frame, int k) { return frame[static_cast<size_t>(3 + k)]; }

void CopyBit(DeviceMemory& memory, int address, int from, int to)
{
    memory.ApplyMask({address, 1, to}, (memory.At(address) >> from) & 1);
}

void LinkPair(DeviceMemory& memory, int pair)
{
    for (int address : kPairFields28[static_cast<size_t>(pair)])
        memory.WriteByte(address + 1, memory.At(address));
    if (pair == 0) {
        const EqBand& eq = kMemory28.eq[0];
        for (int band = 0; band < 4; ++band) {
            for (int address : {eq.gain, eq.freqHi, eq.freqLo, eq.q})
                memory.WriteByte(address + kMemory28.reverbEqMemberStride + band, memory.At(address + band));
        }
        CopyBit(memory, kMemory28.eqOffMask, 0, 4);
    }
    for (int address : kRoutingBitBytes28)
        CopyBit(memory, address, pair, pair + 4);
    for (int base : kRoutingEffectBytes28)
        memory.WriteByte(base + pair + 4, memory.At(base + pair));
}

} // namespace

void ApplyEffectCommand(DeviceMemory& memory, const Frame& frame)
{
    if (frame.size() < 13)
        return;
    const bool big = memory.Family() == 28;
    const EffectMemory& m = big ? kMemory28 : kMemory16;
    const int code = frame[3];
    const auto write = [&](int address, int member, int value) {
        memory.WriteByte(address + member * m.memberStride, static_cast<uint8_t>(value));
    };
    // A member byte beyond the pair, or any member in the 16-channel family, names nothing.
    const auto memberOk = [&](int member) { return member == 0 || (big && member == 1); };

    switch (code) {
    case kEqOnOff:
        if (Arg(frame, 1) == kEqOnOffEffects && Arg(frame, 2) < (big ? 8 : 4))
            memory.ApplyMask({m.eqOffMask, 1, Arg(frame, 2)}, Arg(frame, 3) == 1 ? 1 : 0);
        break;
    case kEqBand: {
        const int effect = Arg(frame, 2) % 4;
        const int member = Arg(frame, 2) / 4;
        const int band = Arg(frame, 3);
        if (Arg(frame, 1) != kEqBandEffects || effect > 2 || !memberOk(member) || band > (effect == 0 ? 3 : 0))
            break;
        const EqBand& eq = m.eq[static_cast<size_t>(effect)];
        const int offset = effect == 0 ? band + member * m.reverbEqMemberStride : member;
        memory.WriteByte(eq.gain + offset, static_cast<uint8_t>(Arg(frame, 5)));
        memory.WriteByte(eq.freqHi + offset, static_cast<uint8_t>(Arg(frame, 6)));
        memory.WriteByte(eq.freqLo + offset, static_cast<uint8_t>(Arg(frame, 7)));
        memory.WriteByte(eq.q + offset, static_cast<uint8_t>(Arg(frame, 8)));
        break;
    }
    case kStereoLink:
        if (!big || Arg(frame, 1) != kEffectPairLink || Arg(frame, 2) > 3)
            break;
        memory.ApplyMask({kLinkMask28, 1, Arg(frame, 2)}, Arg(frame, 3) == 1 ? 1 : 0);
        if (Arg(frame, 3) == 1)
            LinkPair(memory, Arg(frame, 2));
        break;
    case kHpLp: {
        const int effect = Arg(frame, 2) % 4;
        const int member = Arg(frame, 2) / 4;
        const int kind = Arg(frame, 3);
        if (Arg(frame, 1) != kEffectsTarget || effect > 2 || !memberOk(member) || kind > 1)
            break;
        const auto& f = m.filters[static_cast<size_t>(effect)][static_cast<size_t>(kind)];
        for (int i = 0; i < 3; ++i)
            write(f[static_cast<size_t>(i)], member, Arg(frame, 4 + i));
        break;
    }
    case kModType: {
        const int member = big ? Arg(frame, 2) : 0;
        if (Arg(frame, 1) == 0 && (big ? memberOk(member) : Arg(frame, 2) == 2))
            write(m.modType, member, Arg(frame, 3));
        break;
    }
    case kReverb:
        if (memberOk(big ? Arg(frame, 6) : 0)) {
            for (int i = 0; i < 5; ++i)
                write(m.reverb[static_cast<size_t>(i)], big ? Arg(frame, 6) : 0, Arg(frame, 1 + i));
        }
        break;
    case kDelay:
        if (memberOk(big ? Arg(frame, 5) : 0)) {
            for (int i = 0; i < 4; ++i)
                write(m.delay[static_cast<size_t>(i)], big ? Arg(frame, 5) : 0, Arg(frame, 1 + i));
        }
        break;
    case kModulation: {
        if (frame.size() != (big ? 17u : 16u) || !memberOk(big ? frame[15] : 0))
            break;
        for (size_t i = 0; i < m.modBlock.size(); ++i)
            write(m.modBlock[i], big ? frame[15] : 0, frame[4 + i]);
        break;
    }
    case kRoom:
        if (memberOk(big ? Arg(frame, 4) : 0)) {
            for (int i = 0; i < 3; ++i)
                write(m.room[static_cast<size_t>(i)], big ? Arg(frame, 4) : 0, Arg(frame, 1 + i));
        }
        break;
    default: break;
    }
}

} // namespace qzsim
