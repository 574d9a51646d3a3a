#pragma once
// The note values of the two tempo dialogs and the conversion of a tempo and a note into the
// effects editor's delay or rate step: the note's length in beats (factors applied in the order
// given), its tempo list, and the result snapped to the editor's step.

#include <QString>

#include <array>
#include <span>

namespace qz::effects {

struct TempoNote {
    const char* label;
    std::array<double, 2> factors; // note length in beats; an unused factor is 1
    int lowestBpm;
    int highestBpm;
};

inline constexpr double kTriplet = 2.0 / 3.0;

inline constexpr std::array<TempoNote, 10> kDelayNotes = {{
    {"1/4 = quarter-note echo", {1, 1}, 89, 180},
    {"1/4D =  quarter-note dotted echo", {1.5, 1}, 133, 180},
    {"1/4T = quarter-note triplet echo", {kTriplet, 1}, 60, 180},
    {"1/8 = eighth-note echo", {0.5, 1}, 60, 180},
    {"1/8D = eighth-note dotted echo", {1.5, 0.5}, 60, 180},
    {"1/8T = eighth-note triplet echo", {kTriplet, 0.5}, 60, 180},
    {"1/16 = sixteenth-note echo", {0.25, 1}, 60, 180},
    {"1/16D = sixteenth-note dotted echo", {1.5, 0.25}, 60, 180},
    {"1/16T = sixteenth-note triplet echo", {kTriplet, 0.25}, 60, 180},
    {"1/32 = thirty-second-note echo", {0.125, 1}, 60, 180},
}};

inline constexpr std::array<TempoNote, 14> kRateNotes = {{
    {"1/2 = half-note echo", {2, 1}, 15, 180},
    {"1/2D =  half-note dotted echo", {2, 1.5}, 15, 180},
    {"1/2T = half-note triplet echo", {2, kTriplet}, 15, 180},
    {"1/4 = quarter-note echo", {1, 1}, 15, 180},
    {"1/4D =  quarter-note dotted echo", {1.5, 1}, 15, 180},
    {"1/4T = quarter-note triplet echo", {kTriplet, 1}, 15, 180},
    {"1/8 = eighth-note echo", {0.5, 1}, 15, 180},
    {"1/8D = eighth-note dotted echo", {1.5, 0.5}, 15, 180},
    {"1/8T = eighth-note triplet echo", {kTriplet, 0.5}, 15, 160},
    {"1/16 = sixteenth-note echo", {0.25, 1}, 15, 120},
    {"1 = one whole note echo", {4, 1}, 15, 180},
    {"2 =  two whole notes", {8, 1}, 15, 180},
    {"3 =  three whole notes", {12, 1}, 15, 180},
    {"4 =  four whole notes", {16, 1}, 15, 180},
}};

// The delay step (0.05 ms) of one note at a tempo: 60000 / bpm ms per beat times the note's
// length, cut down to 0.01 ms, then the nearest step.
int DelayStepForTempo(int bpm, const TempoNote& note);
// The rate step (0.01 Hz from 0.01 Hz) of one note at a tempo: the note's rate cut down to
// 0.001 Hz, then the nearest step.
int RateStepForTempo(int bpm, const TempoNote& note);

} // namespace qz::effects
