/*
 * Wraps the number into 0 to 2^32 - 1 before the cast, because converting an out-of-range double
 * to uint32_t is undefined; NaN and infinities become zero.
 */
#include "link/AddressBytes.h"

#include <cmath>

namespace qz {

AddressBytes AddressToBytes(double value)
{
    constexpr double kModulus = 4294967296.0;
    double n = std::isfinite(value) ? std::fmod(std::nearbyint(value), kModulus) : 0.0;
    // fmod keeps the sign, so -1 becomes 4294967295, bytes FF FF FF FF.
    if (n < 0)
        n += kModulus;
    const auto v = static_cast<uint32_t>(n);
    return {static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16),
            static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)};
}

}  // namespace qz
