/*
 * Extracts the unique id and model code from an identify answer, so that two answers can be
 * compared.
 */
#include "link/MixerIdentity.h"

#include <algorithm>

namespace qz {

namespace {

constexpr std::size_t kUniqueIdIndex = 6;
constexpr std::size_t kModelCodeIndex = 12;

}  // namespace

MixerIdentity IdentityOf(std::span<const uint8_t> identifyAnswer)
{
    MixerIdentity identity;
    // The caller must pass at least 13 bytes; neither subspan nor the index checks the length.
    const auto uniqueId = identifyAnswer.subspan(kUniqueIdIndex, identity.UniqueId.size());
    std::copy(uniqueId.begin(), uniqueId.end(), identity.UniqueId.begin());
    identity.ModelCode = identifyAnswer[kModelCodeIndex];
    return identity;
}

}  // namespace qz
