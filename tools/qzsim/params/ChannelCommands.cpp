#include "qzsim/params/ParameterCommands.h"

namespace qzsim {
namespace {

// Device addresses per family: [0] the 16-channel family, [1] the 28-channel family.
struct Pair {
    int f16;
    int f28;
    int of(int family) const { return family == 28 ? f28 : f16; }
};

// Input-channel fields of the mix block, as the mixer lays them out.
constexpr Pair kMicLineMask{384, 512};
constexpr Pair kPhantomMask{386, 516};
constexpr Pair kLinkMask{387, 518};
constexpr Pair kPhaseMask{388, 520};
constexpr Pair kGain{390, 524};
constexpr Pair kMuteMask{406, 556};
constexpr Pair kFader{408, 560};
constexpr Pair kPan{424, 592};
constexpr Pair kMutePresetMask{440, 624};
constexpr Pair kDlyHi{442, 628};
constexpr Pair kDlyLo{458, 660};
constexpr Pair kDlyFrac{474, 692};
constexpr Pair kGateThr{490, 724};
constexpr Pair kGateAtk{506, 756};
constexpr Pair kGateRel{522, 788};
constexpr Pair kGateHold{538, 820};
constexpr Pair kEqMorphMask{554, 852};
constexpr Pair kEqOffMask{556, 856};
// Four bands per channel, one after the other.
constexpr Pair kEqBandFields[] = {{558, 860}, {622, 988}, {686, 1116}, {750, 1244}, {814, 1372}, {878, 1500}};
constexpr Pair kHpMask{942, 1628};
constexpr Pair kHpHi{944, 1632};
constexpr Pair kHpLo{960, 1664};
constexpr Pair kCmpThr{976, 1696};
constexpr Pair kCmpRatio{992, 1728};
constexpr Pair kCmpKnee{1008, 1760};
constexpr Pair kCmpRel{1024, 1792};
constexpr Pair kCmpAtk{1040, 1824};
constexpr Pair kFbkOffMask{1056, 1856};
constexpr Pair kFbkFreq{1057, 1857};
constexpr Pair kFbkSource{1059, 1859};
constexpr Pair kEfxPickMasks{1061, 1861};  // per effect, 2 bytes (channels 0..15)
constexpr Pair kEfxSend{1069, 1877};       // per effect, 16 channel slots
constexpr Pair kAuxPickMasks{1133, 2005};  // per aux, a channel mask
constexpr Pair kAuxSend{1141, 2029};       // per aux, one byte per channel
constexpr Pair kSoloPickMask{1205, 2221};
constexpr Pair kSoloMask{1207, 2225};
constexpr Pair kMuteGroupMasks{1678, 2919};
constexpr Pair kDcaMasks{1715, 2972};
constexpr Pair kDuckerPriorityMask{1730, 2995};
constexpr Pair kDuckerAtt{1736, 3003};
constexpr Pair kAutoMixMask{1753, 3036};
constexpr Pair kSoloGroupMasks{1866, 3222};

constexpr int kInput = 0;

struct Layout {
    int family;
    int channels;  // entries of a per-channel byte row
    int maskWidth; // bytes of a channel mask
    int narrowWidth; // bytes of the +48V, automixer and link masks
    int pairs;
    int fx;
    int aux;
};

Layout LayoutOf(int family)
{
    return family == 28 ? Layout{28, 32, 4, 2, 15, 8, 6} : Layout{16, 16, 2, 1, 8, 4, 4};
}

bool MaskBitAt(const DeviceMemory& memory, int address, int width, int bit)
{
    const int byteIndex = width - 1 - bit / 8;
    return byteIndex >= 0 && (memory.At(address + byteIndex) >> (bit % 8) & 1) != 0;
}

// Linking a pair: channel 2p+1 takes the settings of 2p; the pans go to the two ends.
void CopyPair(DeviceMemory& memory, const Layout& n, int pair)
{
    const int family = n.family;
    const int l = 2 * pair;
    const int r = l + 1;
    const auto byte = [&](int address, int from, int to) { memory.WriteByte(address + to, memory.At(address + from)); };
    const auto mask = [&](int address, int width) {
        if (r < 8 * width)
            memory.ApplyMask({address, width, r}, MaskBitAt(memory, address, width, l) ? 1 : 0);
    };

    for (Pair p : {kGain, kFader, kDlyHi, kDlyLo, kDlyFrac, kGateThr, kGateAtk, kGateRel, kGateHold, kHpHi, kHpLo,
                   kCmpThr, kCmpRatio, kCmpKnee, kCmpRel, kCmpAtk, kDuckerAtt})
        byte(p.of(family), l, r);
    for (Pair p : kEqBandFields) {
        for (int band = 0; band < 4; ++band)
            byte(p.of(family) + band, 4 * l, 4 * r);
    }
    for (Pair p : {kMicLineMask, kPhaseMask, kMuteMask, kMutePresetMask, kEqMorphMask, kEqOffMask, kHpMask,
                   kSoloPickMask, kSoloMask, kDuckerPriorityMask})
        mask(p.of(family), n.maskWidth);
    mask(kPhantomMask.of(family), n.narrowWidth);
    mask(kAutoMixMask.of(family), n.narrowWidth);
    for (int fx = 0; fx < n.fx; ++fx)
        mask(kEfxPickMasks.of(family) + 2 * fx, 2);
    for (int aux = 0; aux < n.aux; ++aux) {
        mask(kAuxPickMasks.of(family) + n.maskWidth * aux, n.maskWidth);
        byte(kAuxSend.of(family) + n.channels * aux, l, r);
    }
    for (int g = 0; g < 4; ++g) {
        mask(kMuteGroupMasks.of(family) + n.maskWidth * g, n.maskWidth);
        mask(kSoloGroupMasks.of(family) + n.maskWidth * g, n.maskWidth);
        mask(kDcaMasks.of(family) + n.maskWidth * g, n.maskWidth);
    }
    // Sixteen send slots per effect; the 28-channel mixer's channels 16..29 use effects 5..8.
    const int firstFx = r >= 16 ? 4 : 0;
    for (int fx = firstFx; fx < firstFx + 4; ++fx)
        byte(kEfxSend.of(family) + 16 * fx, l % 16, r % 16);
    memory.WriteByte(kPan.of(family) + r, 60);
    memory.WriteByte(kPan.of(family) + l, 0);
}

} // namespace

void ApplyChannelCommand(DeviceMemory& memory, const Frame& frame)
{
    if (frame.size() < 13 || frame[4] != kInput)
        return;
    const Layout n = LayoutOf(memory.Family());
    const int family = n.family;
    const int a2 = frame[5];
    const int a3 = frame[6];
    const auto channelByte = [&](Pair field, int channel, int value) {
        if (channel < n.channels)
            memory.WriteByte(field.of(family) + channel, static_cast<uint8_t>(value));
    };
    switch (frame[3]) {
    case 4: // polarity: bit, channel
        if (a3 < n.channels)
            memory.ApplyMask({kPhaseMask.of(family), n.maskWidth, a3}, a2);
        break;
    case 5: // delay: channel, whole ms high and low, twentieths
        channelByte(kDlyHi, a2, a3);
        channelByte(kDlyLo, a2, frame[7]);
        channelByte(kDlyFrac, a2, frame[8]);
        break;
    case 6: // gate: channel, threshold (bit 7 off), attack, release, hold
        channelByte(kGateThr, a2, a3);
        channelByte(kGateAtk, a2, frame[7]);
        channelByte(kGateRel, a2, frame[8]);
        channelByte(kGateHold, a2, frame[9]);
        break;
    case 7: // compressor: channel, ratio (bit 7 off), knee, attack, release, threshold
        channelByte(kCmpRatio, a2, a3);
        channelByte(kCmpKnee, a2, frame[7]);
        channelByte(kCmpAtk, a2, frame[8]);
        channelByte(kCmpRel, a2, frame[9]);
        channelByte(kCmpThr, a2, frame[10]);
        break;
    case 18: // source: channel, bit; the 16-channel mixer's USB inputs switch together
        if (family == 16 && (a2 == 14 || a2 == 15)) {
            memory.ApplyMask({kMicLineMask.of(family), n.maskWidth, 14}, a3);
            memory.ApplyMask({kMicLineMask.of(family), n.maskWidth, 15}, a3);
        } else if (a2 < n.channels) {
            memory.ApplyMask({kMicLineMask.of(family), n.maskWidth, a2}, a3);
        }
        break;
    case 20: // +48V: channel, bit
        if (a2 < 8 * n.narrowWidth)
            memory.ApplyMask({kPhantomMask.of(family), n.narrowWidth, a2}, a3);
        break;
    case 21: // pair link: pair, state
        if (a2 < n.pairs) {
            memory.ApplyMask({kLinkMask.of(family), n.narrowWidth, a2}, a3);
            if (a3 == 1)
                CopyPair(memory, n, a2);
        }
        break;
    case 42: // input feedback eliminator: unit, source channel + 1, off, frequency step
        if (a2 < 2) {
            memory.WriteByte(kFbkSource.of(family) + a2, static_cast<uint8_t>(a3));
            memory.ApplyMask({kFbkOffMask.of(family), 1, a2}, frame[7]);
            memory.WriteByte(kFbkFreq.of(family) + a2, frame[8]);
        }
        break;
    default: break;
    }
}

} // namespace qzsim
