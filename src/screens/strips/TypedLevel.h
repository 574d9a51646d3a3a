#pragma once
// The level box of a strip: which typed keys it takes and how a typed dB text becomes a code.

#include <optional>
#include <string_view>

namespace qz::strips {

enum class LevelKey {
    Pass,   // digits, signs, Backspace and the edit control codes go in unchanged
    Dot,    // a comma or full stop goes in as "."
    Apply,  // Enter applies the typed level and inserts nothing
    Reject, // anything else: the warning, then "?" in place of the key
};

LevelKey ClassifyLevelKey(char32_t key);

// The whole text read as a decimal number with "." as separator (blanks around it allowed);
// empty when it is no number.
std::optional<double> ParseTypedLevel(std::string_view text);

// The code a typed level gives on a fader of the given range (191 MAIN, 131 send): clamped to
// the top of the range and to -90.5 dB, then the nearest code, the lower one on a tie.
int TypedLevelCode(double value, int faderRange);

} // namespace qz::strips
