#pragma once
// Helpers for the networking tests: command frames and a simulator config.

#include "support/LoopbackSim.h"

namespace nettest {

using testsupport::Frame;
using testsupport::SimAt;

}  // namespace nettest
