#pragma once
// Texts the received-message leaves show that depend on more than one record field.

#include "sync/SyncRecordMap.h"

#include <cstdint>
#include <span>
#include <string>

namespace qz::sync {

inline constexpr int kDcaCount = 4;

// An input gain code read by the channel's scale: the mic scale (code/2 + 10 dB) on a
// mic-capable channel whose source bit is set, else the line scale (code/2 - 18 dB), in single
// precision. `editorCode` is the code the channel editor's gain control shows for that level.
struct GainLaw {
    std::string text;
    int editorCode;
};
GainLaw InputGainLaw(const SyncRecordMap& map, std::span<const uint8_t> record, int ch, int code);

// A filter frequency of two record bytes, high byte first, in Hz as decimal digits.
std::string FrequencyText(int hi, int lo);

} // namespace qz::sync
