#pragma once
// The mixer's real-time analyser as the program sets it up: the one builder of the set-up
// command 33 that every sender uses, and the value laws of the analyser bytes of the setup
// record (203 microphone level, 204 samples window, 206 pink-noise level).

#include "link/CommandFrame.h"

#include <array>
#include <cstdint>

namespace qz::output_eq {

inline constexpr int kRtaSetupCode = 33;
inline constexpr int kRtaLevelsCode = 34;

// Samples-window index 0..4: 2048 x 2^index samples.
inline constexpr std::array<int, 5> kRtaSampleCounts = {2048, 4096, 8192, 16384, 32768};
inline constexpr int kHighestSamplesIndex = 4;
inline constexpr int kHighestMicLevCode = 72;   // dB = code / 2 - 18
inline constexpr int kHighestPNoiseCode = 30;   // dBFS = code - 30

// What one command 33 carries. The analyser window sends no levels (0, 0).
struct RtaSetup {
    bool fromEditor = false;  // a1: an EQ editor set the analyser up last
    bool on = false;          // a2
    int source = 0;           // a3: the window's channel item, or an editor's source byte
    uint8_t samples = 0;      // a4: setup byte 204
    uint8_t micLev = 0;       // a6: setup byte 203 (editors only)
    uint8_t pNoiseLev = 0;    // a7: setup byte 206 (editors only)
};
CommandArgs RtaSetupArgs(const RtaSetup& setup);

// Microphone-level code of a dB value: the nearest of code / 2 - 18, a tie to the lower code,
// below -18 gives 0 and above +18 gives 72.
int16_t CalcMicLevCode(double db);
// Pink-noise code of a dBFS value already limited to -30..0: value + 30, halves to even.
int16_t PNoiseCode(double dbfs);
// Samples index of a count already limited to 2048..32768: the nearest count, a tie to the
// lower one.
int16_t SamplesIndexOf(double count);

double MicLevDb(int code);

} // namespace qz::output_eq
