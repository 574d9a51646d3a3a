/*
 * Corrects an octet box after editing and converts it to a byte at Apply; CorrectOctet applies the
 * narrower range of the octet's position, OctetByte accepts a full byte.
 */
#include "setup/OctetCorrection.h"

#include "link/connect/TypedNumber.h"

namespace qz {

namespace {

struct OctetRange {
    int low;
    int high;
};

OctetRange RangeOf(OctetBox box, int index)
{
    if (box == OctetBox::Mask)
        return {0, 255};
    // A first octet of 240 becomes 223 and a 0 becomes 1; the middle octets may be 0.
    switch (index) {
    case 0: return {1, 223};
    case 3: return {1, 254};
    default: return {0, 254};
    }
}

}  // namespace

std::string CorrectOctet(OctetBox box, int index, std::string_view text)
{
    const auto value = connect::ReadTypedInteger(text);
    if (!value)
        return {};
    const OctetRange range = RangeOf(box, index);
    if (*value < range.low)
        return std::to_string(range.low);
    if (*value > range.high)
        return std::to_string(range.high);
    return std::string(text);
}

std::optional<uint8_t> OctetByte(std::string_view text)
{
    const auto octet = connect::ReadAddressOctet(text);
    if (!octet)
        return std::nullopt;
    return static_cast<uint8_t>(*octet);
}

}  // namespace qz
