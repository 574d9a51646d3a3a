#pragma once
// The five presets a mixer keeps: storing the current settings under a name, and recalling one,
// after which the mixer's memory is read again.

#include <string>

namespace qz {

struct ConnectContext;

// Writes the name (first 16 characters, blank-padded) to the current-preset-name address, then
// has the mixer store preset n (0..4). Only when both succeeded are the name, the preset number
// and the caption taken over locally. True when stored.
bool StorePresetSlot(ConnectContext& ctx, int n, const std::string& name);

enum class RecallResult { Recalled, Empty, Failed };

// Recalls preset n (0..4) on the selected device; an empty preset is reported ("Preset empty")
// and changes nothing. On success the mix block is read again and unpacked, and the preset
// number and caption follow.
RecallResult RecallPresetSlot(ConnectContext& ctx, int n);

}  // namespace qz
