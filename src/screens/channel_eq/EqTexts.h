#pragma once
// How the equaliser page writes its numbers and reads the numbers typed into its boxes: the
// point whatever the locale, no trailing zeros.

#include <optional>
#include <string>

namespace qz::channel_eq {

// Gain code 0..48 in dB ("-11.5", "0", "12").
std::string GainText(int code);
// Q code 0..197 ("0.3", "1.2", "20").
std::string QText(int code);
// A gain in dB with at most one decimal ("3.2", "-3.3").
std::string DecibelText(double db);
// The number a box holds; nothing for a text that is no number.
std::optional<double> NumberOf(const std::string& text);

} // namespace qz::channel_eq
