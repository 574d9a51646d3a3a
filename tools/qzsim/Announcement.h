#pragma once
// The 26-byte announcement a mixer sends to make itself known: kind 0x16, connection mode,
// model code, unique id (6), name (16, space-padded), and a check byte (low 8 bits of the sum).

#include <array>
#include <cstdint>
#include <vector>

namespace qzsim {

std::vector<uint8_t> BuildAnnouncement(uint8_t mode, uint8_t modelCode,
                                       const std::array<uint8_t, 6>& uniqueId,
                                       const std::array<uint8_t, 16>& name);

}  // namespace qzsim
