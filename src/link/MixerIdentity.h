#pragma once
// Which mixer answered an identify: its unique id and model code. The connect takes the slot's
// mixer from its identify; a link the send routines reopen must be answered by the same one.

#include <array>
#include <cstdint>
#include <span>

namespace qz {

struct MixerIdentity {
    std::array<uint8_t, 6> UniqueId{};
    uint8_t ModelCode = 0;
    bool operator==(const MixerIdentity&) const = default;
};

// Bytes 6..11 and 12 of a whole 30-byte identify answer.
MixerIdentity IdentityOf(std::span<const uint8_t> identifyAnswer);

}  // namespace qz
