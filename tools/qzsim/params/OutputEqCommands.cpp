#include "qzsim/params/ParameterCommands.h"

namespace qzsim {

void ApplyOutputEqCommand(DeviceMemory& /*memory*/, const Frame& /*frame*/) {}

}  // namespace qzsim
