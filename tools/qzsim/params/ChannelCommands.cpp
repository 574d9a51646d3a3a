#include "qzsim/params/ParameterCommands.h"

namespace qzsim {

void ApplyChannelCommand(DeviceMemory& /*memory*/, const Frame& /*frame*/) {}

}  // namespace qzsim
