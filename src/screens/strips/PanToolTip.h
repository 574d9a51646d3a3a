#pragma once
// The tool tip of a pan knob: the level of each side by the pan law, "dB" after every side but
// a "-inf" one.

#include <array>
#include <string>

namespace qz::strips {

// panText: the 61 pan-law texts (entry 0 "-inf", 30 "-6", 60 "0"); pan 0..60.
std::string PanToolTip(const std::array<std::string, 61>& panText, int pan);

} // namespace qz::strips
