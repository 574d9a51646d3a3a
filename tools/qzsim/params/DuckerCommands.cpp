#include "qzsim/params/ParameterCommands.h"

namespace qzsim {

void ApplyDuckerCommand(DeviceMemory& /*memory*/, const Frame& /*frame*/) {}

}  // namespace qzsim
