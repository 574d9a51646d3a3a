/*
 * Keeps one program-wide tally that nothing resets, so compare two readings.
 */
#include "platform/ui/MeterWrites.h"

namespace qz::ui {

namespace {
std::uint64_t writeCount = 0;
}

std::uint64_t MeterWriteCount()
{
    return writeCount;
}

void CountMeterWrite()
{
    ++writeCount;
}

} // namespace qz::ui
