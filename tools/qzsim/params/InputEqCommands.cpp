#include "qzsim/params/ParameterCommands.h"

namespace qzsim {
namespace {

// The input equaliser's fields of the mix block, as each family's mixer lays them out. A band
// field holds four bytes per channel, one per band.
struct InputEqLayout {
    int channels;
    int maskWidth;
    int morphMask;
    int eqOffMask;
    int bandType;
    int bandFreqHi;
    int bandFreqLo;
    int bandQ;
    int bandGain;
    int morphGain;
    int hpMask;
    int hpFreqHi;
    int hpFreqLo;
};

constexpr InputEqLayout kLayout16{16, 2, 554, 556, 558, 622, 686, 750, 814, 878, 942, 944, 960};
constexpr InputEqLayout kLayout28{30, 4, 852, 856, 860, 988, 1116, 1244, 1372, 1500, 1628, 1632, 1664};

constexpr int kInputTarget = 0;
constexpr int kMorphTarget = 3;
constexpr int kBands = 4;

constexpr int kEqOnOff = 8;
constexpr int kEqFlat = 9;
constexpr uint8_t kFlatGain = 24;
constexpr uint8_t kBandBypassBit = 0x80;
constexpr int kEqBand = 10;
constexpr int kHighPass = 14;
constexpr int kEqMorph = 35;

} // namespace

void ApplyInputEqCommand(DeviceMemory& memory, const Frame& frame)
{
    if (frame.size() < 13)
        return;
    const InputEqLayout& n = memory.Family() == 28 ? kLayout28 : kLayout16;
    const int a1 = frame[4];
    const int a2 = frame[5];
    const int a3 = frame[6];
    const auto arg = [&](int k) { return frame[static_cast<size_t>(3 + k)]; };
    switch (frame[3]) {
    case kEqOnOff: // input target: channel, 1 = EQ off
        if (a1 == kInputTarget && a2 < n.channels)
            memory.ApplyMask({n.eqOffMask, n.maskWidth, a2}, a3);
        break;
    case kEqFlat: // target, channel: every gain of the band set at 0 dB, each band's bypass kept
        if ((a1 == kInputTarget || a1 == kMorphTarget) && a2 < n.channels) {
            const int gains = (a1 == kInputTarget ? n.bandGain : n.morphGain) + 4 * a2;
            for (int band = 0; band < kBands; ++band)
                memory.WriteByte(gains + band, static_cast<uint8_t>(kFlatGain + (memory.At(gains + band) & kBandBypassBit)));
        }
        break;
    case kEqBand: { // target, channel, band, type, gain, frequency high and low, Q
        if (a2 >= n.channels || a3 >= kBands)
            break;
        const int at = 4 * a2 + a3;
        if (a1 == kInputTarget) {
            memory.WriteByte(n.bandType + at, arg(4));
            memory.WriteByte(n.bandGain + at, arg(5));
            memory.WriteByte(n.bandFreqHi + at, arg(6));
            memory.WriteByte(n.bandFreqLo + at, arg(7));
            memory.WriteByte(n.bandQ + at, arg(8));
        } else if (a1 == kMorphTarget) {
            memory.WriteByte(n.morphGain + at, arg(5));
        }
        break;
    }
    case kHighPass: // input target: channel, on, frequency high and low
        if (a1 == kInputTarget && a2 < n.channels) {
            memory.ApplyMask({n.hpMask, n.maskWidth, a2}, a3);
            memory.WriteByte(n.hpFreqHi + a2, arg(4));
            memory.WriteByte(n.hpFreqLo + a2, arg(5));
        }
        break;
    case kEqMorph: // on, channel
        if (a2 < n.channels)
            memory.ApplyMask({n.morphMask, n.maskWidth, a2}, a1);
        break;
    default:
        break;
    }
}

} // namespace qzsim
