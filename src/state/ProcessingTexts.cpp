/*
 * Formats processing codes as display text; the values that can have a fraction go through
 * DecimalText, so they share one number form.
 */
#include "state/ProcessingTexts.h"

#include "state/ValueLaws.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace qz {

std::string DecimalText(double value)
{
    if (value == 0.0)
        return "0"; // also for -0
    // The general form with 15 significant digits writes no trailing zeros; the values shown
    // here never reach the exponent form.
    std::array<char, 32> buffer{};
    const auto [end, ec] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, 15);
    if (ec != std::errc())
        return "0";
    // to_chars writes no terminating 0, so the end pointer sets the length.
    return std::string(buffer.data(), end);
}

int CmpMaxOf(CmpField field)
{
    static constexpr std::array<int, kCmpFields> kMax = {150, 31, 100, 29, 50};
    return kMax[static_cast<size_t>(field)];
}

std::string CmpFieldText(CmpField field, int code)
{
    // Clamping first bounds the table lookups: ratio code 40 reads entry 31.
    const auto c = static_cast<size_t>(std::clamp(code, 0, CmpMaxOf(field)));
    switch (field) {
    // Divided as double to keep the fifths: code 1 gives -29.8, code 75 gives -15.
    case CmpField::Threshold: return DecimalText(static_cast<double>(c) / 5.0 - 30.0);
    case CmpField::Ratio: return kCmpRatioText[c];
    case CmpField::Knee: return std::to_string(c);
    case CmpField::Release: return DecimalText(kCmpReleaseSec[c]);
    case CmpField::Attack: return DecimalText(kCmpAttackMs[c]);
    }
    return {};
}

std::string DelayText(int32_t twentieths)
{
    return DecimalText(twentieths / 20.0);
}

// Arguments 0, 12 and 7 give 12 * 20 + 7 = 247, which DelayText shows as 12.35.
int32_t DelayTwentieths(int msHigh, int msLow, int twentieths) { return (msHigh * 256 + msLow) * 20 + twentieths; }

std::string FeedbackDisplacementText(int code)
{
    return DecimalText(2.0 + 0.5 * code);
}

} // namespace qz
