#pragma once
// The level-meter answer (command 26) and its decoding. One byte per meter: bit 7 clip,
// bits 0..6 a level in half-decibel steps from -60 dB. Meter index k is answer byte k + 4.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace qz {

inline constexpr size_t MeterReplyLength16 = 291;
inline constexpr size_t MeterReplyLength28 = 605;
inline constexpr size_t MeterCount = 601;
inline constexpr size_t MeterFlagCount = 32;

// Decoded values of the selected slot, kept from tick to tick. A decode writes only the
// indices of its family's layout; every other entry keeps its value.
struct MeterValues {
    std::array<float, MeterCount> MeterDb{};
    std::array<uint8_t, MeterCount> MeterClip{};
    std::array<uint8_t, MeterFlagCount> MeterFlagBits{};
};

// Level in dB of one meter byte (clip bit ignored).
inline float MeterByteToDb(uint8_t b)
{
    return static_cast<float>(b & 0x7F) / 2.0f - 60.0f;
}

// Answer length expected for command 26 in the given family (0 = 16, 1 = 28 channels).
size_t MeterReplyLength(int family);

// Decode a whole answer. An answer shorter than the family's length decodes nothing and
// returns false.
bool DecodeMeters16(std::span<const uint8_t> reply, MeterValues& out);
bool DecodeMeters28(std::span<const uint8_t> reply, MeterValues& out);

// What the poll puts into the answer buffer while the selected slot is not connected: every
// level -60 dB, no clip, no gate, no gain reduction. The buffer must hold the family's length;
// a shorter one is left untouched.
void WriteRestValues(int family, std::span<uint8_t> reply);

} // namespace qz
