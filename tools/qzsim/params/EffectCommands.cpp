#include "qzsim/params/ParameterCommands.h"

namespace qzsim {

void ApplyEffectCommand(DeviceMemory& /*memory*/, const Frame& /*frame*/) {}

}  // namespace qzsim
