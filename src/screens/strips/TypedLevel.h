#pragma once
// How a level typed into a strip's level box becomes a fader code.

namespace qz::strips {

// The code a typed level gives on a fader of the given range (191 MAIN, 131 send): clamped to
// the top of the range and to -90.5 dB, then the nearest code, the lower one on a tie.
int TypedLevelCode(double value, int faderRange);

} // namespace qz::strips
