#pragma once
// How the editor's value fields show their codes and turn typed values into codes. Numbers use
// the point whatever the locale, without trailing zeros; codes beyond a table are shown as the
// nearest end of it.

#include <string>

namespace qz::channel {

// Gain code 0..72: mic scale code/2 + 10 dB, line scale code/2 - 18 dB.
std::string GainText(int code, bool micScale);
// A typed delay in ms to the nearest step, an exact half going to the even step.
int DelayStepsOf(double ms);

// Gate fields: 0 threshold (5 * code - 80 dBFS), 1 attack, 2 release (ms), 3 hold (50 * code ms).
std::string GateText(int field, int code);
// Compressor fields: 0 threshold, 1 ratio, 2 knee, 3 release (s), 4 attack (ms).
std::string CmpText(int field, int code);
// A typed knee to the nearest whole percent, an exact half going to the even one.
int KneeOf(double percent);

// Attack and release in milliseconds, for keeping the attack below the release.
double CmpAttackMsOf(int code);
double CmpReleaseMsOf(int code);

inline constexpr int kGainMax = 72;
inline constexpr int kNarrowGainLow = 12;
inline constexpr int kNarrowGainHigh = 60;
inline constexpr int kDelayMaxSteps = 300;
inline constexpr int kDelayDragStep = 20;
inline constexpr int kGateMax[4] = {6, 28, 28, 200};
inline constexpr int kCmpMax[5] = {150, 31, 100, 29, 50};

} // namespace qz::channel
