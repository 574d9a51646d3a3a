#pragma once
// The texts the processing blocks show for their codes: compressor fields, delays, the
// feedback eliminator's displacement. The editors and the received-message handlers write the
// same texts, so both take them from here. Numbers use "." as decimal point whatever the locale.

#include <cstdint>
#include <string>

namespace qz {

// The real number as decimal text: at most 15 significant digits, trailing zeros and a
// trailing point dropped, a 0 before the point ("-29.8", "0.15", "150", "0").
std::string DecimalText(double value);

// The five compressor fields in the order of their controls.
enum class CmpField { Threshold = 0, Ratio = 1, Knee = 2, Release = 3, Attack = 4 };
inline constexpr int kCmpFields = 5;

// Highest code of each field: 150, 31, 100, 29, 50.
int CmpMaxOf(CmpField field);

// Threshold code/5 - 30 dBfs, ratio "(code+1):1" (four characters), knee in per cent, release
// in seconds, attack in milliseconds. A code outside 0..CmpMaxOf(field) is shown as the
// nearest end of the range.
std::string CmpFieldText(CmpField field, int code);

// A delay of `twentieths` twentieths of a millisecond, in milliseconds ("12.35", "150").
std::string DelayText(int32_t twentieths);

// A stored delay's bytes (whole milliseconds high and low, twentieths) as one count of
// twentieths.
int32_t DelayTwentieths(int msHigh, int msLow, int twentieths);

// A feedback eliminator's frequency displacement code: 2 + 0.5 * code Hz ("2", "2.5", "8").
std::string FeedbackDisplacementText(int code);

} // namespace qz
