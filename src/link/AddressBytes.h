#pragma once
// A number split into four big-endian bytes; bytes 2 and 3 are the high and low argument bytes
// of addresses, counts and 16-bit masks in commands.

#include <array>
#include <cstdint>

namespace qz {

using AddressBytes = std::array<uint8_t, 4>;

// Rounds to the nearest integer (halves to even) and takes it modulo 2^32, high byte first.
AddressBytes AddressToBytes(double value);

}  // namespace qz
