#pragma once
// The analyser's set-up, one for the program: switched on (1; the byte another client's set-up
// reported, which may be another value); the source the analyser window chose (its "Channel"
// item); which side set it up last (an EQ editor's panel, or the window), sent as a1 of
// command 33. The application context owns it; the analyser window and the EQ editors' panel
// reach it through RtaHost.

#include <cstdint>

namespace qz::output_eq {

struct AnalyserState {
    int16_t RtaOn = 0;
    int16_t RtaSource = 0;
    bool RtaFromEditor = false;
};

} // namespace qz::output_eq
