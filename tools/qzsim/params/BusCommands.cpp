#include "qzsim/params/ParameterCommands.h"

namespace qzsim {

namespace {

constexpr uint8_t kMonitorToAux = 25;
constexpr uint8_t kMonitorSource = 44;

// The routing and source bytes of the monitor; the option stands in the third argument.
int MonitorAddress(int family, uint8_t code)
{
    const bool big = family == 28;
    return code == kMonitorToAux ? (big ? 2917 : 1676) : (big ? 2918 : 1677);
}

}  // namespace

void ApplyBusCommand(DeviceMemory& memory, const Frame& frame)
{
    if (frame.size() < 13)
        return;
    const uint8_t code = frame[3];
    if (code == kMonitorToAux || code == kMonitorSource)
        memory.WriteByte(MonitorAddress(memory.Family(), code), frame[6]);
}

}  // namespace qzsim
