#pragma once
// The four boxes of an address on the network pages: what each box accepts, how an edited box
// is corrected, and the byte a box stands for at Apply.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qz {

// IP addresses and gateways keep the first and last octet off 0 and out of the broadcast and
// multicast ranges; masks take any octet.
enum class OctetBox { Address, Mask };

// The text an edited box should hold: empty when the text is no number, the bound it crossed
// when the number (rounded, halves to even) lies outside the box's range, otherwise the text as
// typed. `index` is the octet 0..3.
std::string CorrectOctet(OctetBox box, int index, std::string_view text);

// The byte a box holds at Apply: the number rounded, halves to even; empty when the text is no
// number or rounds outside 0..255.
std::optional<uint8_t> OctetByte(std::string_view text);

}  // namespace qz
