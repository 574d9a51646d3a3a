#include "qzsim/params/ParameterCommands.h"

namespace qzsim {
namespace {

constexpr int kRtaSetup = 33;
constexpr int kRtaSamplesAddress = 204;  // setup block: analyser window-length index

} // namespace

void ApplyAnalyserCommand(DeviceMemory& memory, const Frame& frame)
{
    // Target 0 is the analyser window's own setup (on, source, window length); target 1 comes
    // from an output EQ editor's panel and is not kept.
    if (frame.size() < 13 || frame[3] != kRtaSetup || frame[4] != 0)
        return;
    memory.WriteByte(kRtaSamplesAddress, frame[7]);
}

} // namespace qzsim
