#pragma once
// The record field a device address of a mixer's memory belongs to, so a difference between the
// program's record and the mixer can be reported as "EfxRtnAux[4][1]" instead of a bare address.

#include "state/MixerFamily.h"

#include <string>

namespace qz::faults {

// "Name", "Name[i]" or "Name[i][j]" (indices as the record's field takes them); empty for an
// address no field of the family holds.
std::string FieldNameAt(MixerFamily family, int address);

}  // namespace qz::faults
