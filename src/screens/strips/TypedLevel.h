#pragma once
// How a level typed into a level box becomes a fader code, and how the box judges each key.

#include <QString>

#include <optional>

namespace qz::strips {

// The code a typed level gives on a fader of the given range (191 MAIN, 131 send): clamped to
// the top of the range and to -90.5 dB, then the nearest code, the lower one on a tie.
int TypedLevelCode(double value, int faderRange);

enum class LevelKeyOutcome {
    Pass,           // the key goes into the box unchanged
    InsertDot,      // "." goes in instead of the key
    Swallow,        // Enter: the typed level is applied, nothing goes in
    InsertQuestion, // the warning was shown; "?" goes in instead of the key
};

struct LevelKey {
    LevelKeyOutcome outcome = LevelKeyOutcome::Pass;
    // With Swallow: the typed level to apply.
    std::optional<double> value;
};

// A key typed into a level box (its character code): digits, signs and the editing keys pass,
// "," and "." type a point, Enter reads the box's text as a level. Any other key, or an Enter
// on a text that is no number, shows "  Incorrect value" and types a "?".
LevelKey JudgeLevelKey(int keyCode, const QString& boxText);

} // namespace qz::strips
