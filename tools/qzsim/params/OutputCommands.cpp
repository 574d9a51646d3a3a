#include "qzsim/params/ParameterCommands.h"

namespace qzsim {

namespace {

constexpr int kPhase = 4;
constexpr int kDelay = 5;
constexpr int kCompressor = 7;
constexpr int kDynFilter = 19;
constexpr int kFeedback = 42;
constexpr int kMainTarget = 1;
constexpr int kAuxTarget = 2;

// Device addresses of the main and aux buses' processing bytes. Aux fields are rows of one
// byte per aux bus; the aux switches are bits of one mask byte.
struct OutputAddresses {
    int auxBuses;
    int mainPhase, auxPhaseMask;
    int mainCmpThr;  // threshold, ratio, knee, release, attack follow one another
    int mainDelay;   // whole ms high byte, low byte, twentieths
    int mainDynFilter; // switch, Lo-Boost, Hi-Boost
    int mainFbkOff, mainFbkDisp;
    int auxCmpThr, auxCmpRatio, auxCmpKnee, auxCmpRel, auxCmpAtk;
    int auxDlyHi, auxDlyLo, auxDlyFrac;
    int auxFbkOffMask, auxFbkDisp;
};

constexpr OutputAddresses kOutputs16{4,    1285, 1417, 1370, 1375, 1378, 1381, 1382, 1637,
                                     1641, 1645, 1649, 1653, 1657, 1661, 1665, 1669, 1670};
constexpr OutputAddresses kOutputs28{6,    2384, 2532, 2469, 2474, 2477, 2480, 2481, 2860,
                                     2866, 2872, 2878, 2884, 2890, 2896, 2902, 2908, 2909};

void ApplyMainCommand(DeviceMemory& m, const OutputAddresses& a, int code, const Frame& f)
{
    switch (code) {
    case kPhase: m.WriteByte(a.mainPhase, f[5] != 0 ? 3 : 0); break;
    case kDelay:
        m.WriteByte(a.mainDelay, f[6]);
        m.WriteByte(a.mainDelay + 1, f[7]);
        m.WriteByte(a.mainDelay + 2, f[8]);
        break;
    case kCompressor:
        // The frame carries ratio, knee, attack, release, threshold.
        m.WriteByte(a.mainCmpThr + 1, f[6]);
        m.WriteByte(a.mainCmpThr + 2, f[7]);
        m.WriteByte(a.mainCmpThr + 4, f[8]);
        m.WriteByte(a.mainCmpThr + 3, f[9]);
        m.WriteByte(a.mainCmpThr, f[10]);
        break;
    case kFeedback:
        m.WriteByte(a.mainFbkOff, f[7]);
        m.WriteByte(a.mainFbkDisp, f[8]);
        break;
    default: break;
    }
}

void ApplyAuxCommand(DeviceMemory& m, const OutputAddresses& a, int code, const Frame& f)
{
    // The aux bus is a3 for the polarity, a2 for every other command.
    const int aux = code == kPhase ? f[6] : f[5];
    if (aux >= a.auxBuses)
        return;
    switch (code) {
    case kPhase: m.ApplyMask({a.auxPhaseMask, 1, aux}, f[5]); break;
    case kDelay:
        m.WriteByte(a.auxDlyHi + aux, f[6]);
        m.WriteByte(a.auxDlyLo + aux, f[7]);
        m.WriteByte(a.auxDlyFrac + aux, f[8]);
        break;
    case kCompressor:
        m.WriteByte(a.auxCmpRatio + aux, f[6]);
        m.WriteByte(a.auxCmpKnee + aux, f[7]);
        m.WriteByte(a.auxCmpAtk + aux, f[8]);
        m.WriteByte(a.auxCmpRel + aux, f[9]);
        m.WriteByte(a.auxCmpThr + aux, f[10]);
        break;
    case kFeedback:
        m.ApplyMask({a.auxFbkOffMask, 1, aux}, f[7]);
        m.WriteByte(a.auxFbkDisp + aux, f[8]);
        break;
    default: break;
    }
}

}  // namespace

void ApplyOutputCommand(DeviceMemory& memory, const Frame& frame)
{
    if (frame.size() < 13)
        return;
    const OutputAddresses& a = memory.Family() == 28 ? kOutputs28 : kOutputs16;
    const int code = frame[3];
    if (code == kDynFilter) {
        memory.WriteByte(a.mainDynFilter, frame[6]);
        memory.WriteByte(a.mainDynFilter + 1, frame[7]);
        memory.WriteByte(a.mainDynFilter + 2, frame[8]);
        return;
    }
    if (code != kPhase && code != kDelay && code != kCompressor && code != kFeedback)
        return;
    if (frame[4] == kMainTarget)
        ApplyMainCommand(memory, a, code, frame);
    else if (frame[4] == kAuxTarget)
        ApplyAuxCommand(memory, a, code, frame);
}

}  // namespace qzsim
