#include "qzsim/params/ParameterCommands.h"

namespace qzsim {

void ApplyBusCommand(DeviceMemory& /*memory*/, const Frame& /*frame*/) {}

}  // namespace qzsim
