#include "qzsim/params/ParameterCommands.h"

namespace qzsim {

void ApplyInputEqCommand(DeviceMemory& /*memory*/, const Frame& /*frame*/) {}

}  // namespace qzsim
