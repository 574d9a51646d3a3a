#include "qzsim/params/ParameterCommands.h"

namespace qzsim {

void ApplyOutputCommand(DeviceMemory& /*memory*/, const Frame& /*frame*/) {}

}  // namespace qzsim
