#pragma once
// Counts every property write of the meter widgets (covers, LEDs, gain-reduction bars), so a
// painter can show that a steady signal writes nothing and repaints nothing.

#include <cstdint>

namespace qz::ui {

std::uint64_t MeterWriteCount();
void CountMeterWrite();

} // namespace qz::ui
