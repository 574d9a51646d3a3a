/*
 * Applies the output equaliser commands for the main and aux buses to device memory. The entry
 * point picks the family's address table, handles the graphic-EQ switch on its own, then sends the
 * other four commands to the main or aux handler by the target in frame[4]. Any other target
 * changes nothing, so frames with the same codes meant for inputs or effects pass through without
 * effect.
 */
#include "qzsim/params/ParameterCommands.h"

namespace qzsim {

namespace {

constexpr int kEqOnOff = 8;
constexpr int kEqFlat = 9;
constexpr int kEqBand = 10;
constexpr int kGeqBypass = 11;
constexpr int kHpLp = 36;
// The graphic-EQ switch addresses the buses as 0 and 1, the other commands as 1 and 2.
constexpr int kMainTarget = 1;
constexpr int kAuxTarget = 2;
constexpr int kGeqMainTarget = 0;
constexpr int kGeqAuxTarget = 1;

constexpr int kMainBands = 8;
constexpr int kAuxBands = 3;
constexpr uint8_t kFlatGain = 24;

// Device addresses of the output equalisers. The main band fields are rows of 8 bytes; an aux
// band field keeps the 3 bands of one aux bus together; the aux filter fields are rows of one
// byte per aux bus; the aux switches are bits of one mask byte.
struct OutputEqAddresses {
    int auxBuses;
    int mainEqByp, mainEqType, mainEqFreqHi, mainEqFreqLo, mainEqQ, mainEqGain;
    int mainGeqByp;
    int mainHp; // type, frequency high byte, low byte; the low-pass follows
    int auxEqBypMask, auxEqType, auxEqFreqHi, auxEqFreqLo, auxEqQ, auxEqGain;
    int auxGeqBypMask;
    int auxHpType, auxHpHi, auxHpLo, auxLpType, auxLpHi, auxLpLo;
};

constexpr OutputEqAddresses kEq16{4,    1291, 1292, 1300, 1308, 1316, 1324, 1332, 1364, 1427, 1428, 1440,
                                  1452, 1464, 1476, 1488, 1613, 1617, 1621, 1625, 1629, 1633};
constexpr OutputEqAddresses kEq28{6,    2390, 2391, 2399, 2407, 2415, 2423, 2431, 2463, 2546, 2547, 2565,
                                  2583, 2601, 2619, 2637, 2824, 2830, 2836, 2842, 2848, 2854};

// Sets the low seven bits to 24 and keeps bit 7, so 10 becomes 24 and 0x8A becomes 0x98.
uint8_t Flattened(uint8_t gain)
{
    return static_cast<uint8_t>(kFlatGain | (gain & 0x80));
}

void ApplyMain(DeviceMemory& m, const OutputEqAddresses& a, int code, const Frame& f)
{
    switch (code) {
    // The main switch is a whole byte holding 3 or 0, unlike the aux switches, which take one bit
    // per bus.
    case kEqOnOff: m.WriteByte(a.mainEqByp, f[6] != 0 ? 3 : 0); break;
    case kEqFlat:
        for (int b = 0; b < kMainBands; ++b)
            m.WriteByte(a.mainEqGain + b, Flattened(m.At(a.mainEqGain + b)));
        break;
    case kEqBand: {
        const int b = f[6];
        // Band 8 would land on the next row: in the 16-channel family 1292 + 8 is 1300, the first
        // frequency high byte.
        if (b >= kMainBands)
            return;
        // The frame puts gain right after type, whereas in memory the gain row comes last.
        m.WriteByte(a.mainEqType + b, f[7]);
        m.WriteByte(a.mainEqGain + b, f[8]);
        m.WriteByte(a.mainEqFreqHi + b, f[9]);
        m.WriteByte(a.mainEqFreqLo + b, f[10]);
        m.WriteByte(a.mainEqQ + b, f[11]);
        break;
    }
    case kHpLp: {
        // Zero selects the high-pass and any other value the low-pass three bytes on, such as 1367
        // after 1364.
        const int first = a.mainHp + (f[6] == 0 ? 0 : 3);
        m.WriteByte(first, f[7]);
        m.WriteByte(first + 1, f[8]);
        m.WriteByte(first + 2, f[9]);
        break;
    }
    default: break;
    }
}

void ApplyAux(DeviceMemory& m, const OutputEqAddresses& a, int code, const Frame& f)
{
    const int aux = f[5];
    // Checked before any write, since bus 4 of the 16-channel family would put its gains at 1476 +
    // 12 = 1488, the graphic-EQ mask.
    if (aux >= a.auxBuses)
        return;
    switch (code) {
    case kEqOnOff: m.ApplyMask({a.auxEqBypMask, 1, aux}, f[6]); break;
    case kEqFlat:
        for (int b = 0; b < kAuxBands; ++b) {
            const int at = a.auxEqGain + kAuxBands * aux + b;
            m.WriteByte(at, Flattened(m.At(at)));
        }
        break;
    case kEqBand: {
        const int b = f[6];
        if (b >= kAuxBands)
            return;
        // Bus 2, band 1 gives offset 7, so its gain in the 16-channel family sits at 1483.
        const int at = kAuxBands * aux + b;
        m.WriteByte(a.auxEqType + at, f[7]);
        m.WriteByte(a.auxEqGain + at, f[8]);
        m.WriteByte(a.auxEqFreqHi + at, f[9]);
        m.WriteByte(a.auxEqFreqLo + at, f[10]);
        m.WriteByte(a.auxEqQ + at, f[11]);
        break;
    }
    case kHpLp: {
        const bool low = f[6] != 0;
        m.WriteByte((low ? a.auxLpType : a.auxHpType) + aux, f[7]);
        m.WriteByte((low ? a.auxLpHi : a.auxHpHi) + aux, f[8]);
        m.WriteByte((low ? a.auxLpLo : a.auxHpLo) + aux, f[9]);
        break;
    }
    default: break;
    }
}

void ApplyGeqBypass(DeviceMemory& m, const OutputEqAddresses& a, const Frame& f)
{
    // This path skips ApplyAux, so the aux bus range has to be checked here too.
    if (f[4] == kGeqMainTarget)
        m.WriteByte(a.mainGeqByp, f[6] != 0 ? 3 : 0);
    else if (f[4] == kGeqAuxTarget && f[5] < a.auxBuses)
        m.ApplyMask({a.auxGeqBypMask, 1, f[5]}, f[6]);
}

}  // namespace

void ApplyOutputEqCommand(DeviceMemory& memory, const Frame& frame)
{
    if (frame.size() < 13)
        return;
    const OutputEqAddresses& a = memory.Family() == 28 ? kEq28 : kEq16;
    const int code = frame[3];
    // Must come before the target dispatch, because target 1 means aux for this command but main
    // for the others.
    if (code == kGeqBypass) {
        ApplyGeqBypass(memory, a, frame);
        return;
    }
    if (code != kEqOnOff && code != kEqFlat && code != kEqBand && code != kHpLp)
        return;
    if (frame[4] == kMainTarget)
        ApplyMain(memory, a, code, frame);
    else if (frame[4] == kAuxTarget)
        ApplyAux(memory, a, code, frame);
}

}  // namespace qzsim
