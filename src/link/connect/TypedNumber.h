#pragma once
// Reading a number typed into an address box: C locale, surrounding blanks allowed, rounded to
// the nearest integer with halves going to the even neighbour.

#include <optional>
#include <string_view>

namespace qz::connect {

// Empty when the text is not a finite number.
std::optional<double> ReadTypedNumber(std::string_view text);
double RoundHalfEven(double value);
// The rounded value; empty for a text that is not a number or a value beyond +-1e15.
std::optional<long long> ReadTypedInteger(std::string_view text);
// One octet of a typed IPv4 address: a number that rounds into 0..255.
std::optional<int> ReadAddressOctet(std::string_view text);

} // namespace qz::connect
