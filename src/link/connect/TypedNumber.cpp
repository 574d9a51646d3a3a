/*
 * Turns typed text into a number in stages: parse the whole text as a double, round it, then check
 * its range. Each reader builds on the one before it and passes an empty result on.
 */
#include "link/connect/TypedNumber.h"

#include <charconv>
#include <cmath>

namespace qz::connect {

std::optional<double> ReadTypedNumber(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    // std::from_chars accepts a leading minus but no plus.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value,
                                           std::chars_format::fixed);
    // Leftover text is refused, so "12a" fails, as does "1e3" because the fixed format stops at
    // the e. The finite check catches "inf" and "nan".
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

double RoundHalfEven(double value)
{
    const double lower = std::floor(value);
    const double fraction = value - lower;
    if (fraction < 0.5)
        return lower;
    if (fraction > 0.5)
        return lower + 1;
    // Gives 2 for 2.5, 4 for 3.5 and -2 for -2.5, whose floor is -3.
    return std::fmod(lower, 2.0) == 0 ? lower : lower + 1;
}

std::optional<long long> ReadTypedInteger(std::string_view text)
{
    const auto value = ReadTypedNumber(text);
    // Converting a double outside the range of long long is undefined, so the bound comes before
    // the cast.
    if (!value || std::fabs(*value) > 1e15)
        return std::nullopt;
    return static_cast<long long>(RoundHalfEven(*value));
}

std::optional<int> ReadAddressOctet(std::string_view text)
{
    const auto value = ReadTypedInteger(text);
    // Tested after rounding: "254.5" gives 254, but "255.5" becomes 256 and is refused.
    if (!value || *value < 0 || *value > 255)
        return std::nullopt;
    return static_cast<int>(*value);
}

} // namespace qz::connect
