#include "screens/strips/TypedLevel.h"

#include "screens/strips/StripViewTable.h"
#include "state/ValueLaws.h"

#include <charconv>
#include <cmath>

namespace qz::strips {

LevelKey ClassifyLevelKey(char32_t key)
{
    if ((key >= U'0' && key <= U'9') || key == U'+' || key == U'-')
        return LevelKey::Pass;
    switch (key) {
    case 8:  // Backspace
    case 3:  // copy
    case 22: // paste
    case 24: // cut
    case 26: // undo
        return LevelKey::Pass;
    case U',':
    case U'.':
        return LevelKey::Dot;
    case 13:
        return LevelKey::Apply;
    default:
        return LevelKey::Reject;
    }
}

std::optional<double> ParseTypedLevel(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text.front() == '+' || text.front() == '-')
        return std::nullopt;
    double value = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value,
                                           std::chars_format::fixed);
    if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}

int TypedLevelCode(double value, int faderRange)
{
    constexpr double kFloorDb = -90.5;
    const double top = faderRange == kMainFaderRange ? 12.0 : 0.0;
    if (value > top)
        value = top;
    if (value <= kFloorDb)
        return 0;
    return static_cast<int>(qz::SearchFaderCode(value, faderRange));
}

} // namespace qz::strips
