/*
 * Turns the two ducker commands into byte writes at the addresses of the memory's family, ignoring
 * frames under 13 bytes, which also keeps the highest argument read, frame[11], in range.
 */
#include "qzsim/params/ParameterCommands.h"

namespace qzsim {
namespace {

constexpr int kCmdDucker = 31;
constexpr int kCmdDuckerPriority = 32;

// Device addresses of the ducker, per family, as the mixer lays them out.
struct DuckerAddresses {
    int on;
    int priorityMask;
    int maskBytes;
    int rel;
    int atk;
    int hold;
    int thr;
    int att;
    int channels;
};

constexpr DuckerAddresses k16{1729, 1730, 2, 1732, 1733, 1734, 1735, 1736, 16};
constexpr DuckerAddresses k28{2994, 2995, 4, 2999, 3000, 3001, 3002, 3003, 30};

}  // namespace

// Argument k of the frame is frame[3 + k].
void ApplyDuckerCommand(DeviceMemory& memory, const Frame& frame)
{
    if (frame.size() < 13)
        return;
    const DuckerAddresses& at = memory.Family() == 28 ? k28 : k16;
    const auto arg = [&](int k) { return frame[static_cast<size_t>(3 + k)]; };
    switch (frame[3]) {
    case kCmdDucker:
        if (arg(1) == 0) {
            // The frame carries attack before release while memory holds release first, so the two
            // are matched by field and not copied as a run.
            memory.WriteByte(at.atk, arg(4));
            memory.WriteByte(at.rel, arg(5));
            memory.WriteByte(at.hold, arg(6));
            memory.WriteByte(at.thr, arg(7));
            memory.WriteByte(at.on, arg(8));
        } else if (arg(1) == 1 && arg(2) < at.channels) {
            memory.WriteByte(at.att + arg(2), arg(3));
        }
        break;
    case kCmdDuckerPriority:
        // Mask bytes keep their frame order: two from frame[4] in the 16-channel family, four in
        // the other, ending just before the release byte.
        for (int j = 0; j < at.maskBytes; ++j)
            memory.WriteByte(at.priorityMask + j, arg(1 + j));
        break;
    default: break;
    }
}

}  // namespace qzsim
