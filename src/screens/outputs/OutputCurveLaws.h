#pragma once
// The laws of the output equalisers' curves on the response frequency grid, in dB: one
// parametric band, one high- or low-pass filter by its slope, one graphic-EQ band. The bus
// screens and the output EQ editors compute their stores with these.

#include <cstdint>
#include <span>

namespace qz::outputs {

// A parametric band: type 0 "Peak", 1 "Hi-Shv", 2 "Lo-Shv".
struct EqBandSetting {
    int type = 0;
    double hz = 1000.0;
    double q = 1.0;
    double gainDb = 0.0;
};
void EqBandResponse(const EqBandSetting& band, std::span<const int16_t> grid, std::span<double> out);

// A band as the record holds it: type code, gain byte (bits 0-6 the code, dB = code / 2 - 12;
// bit 7 set = bypassed), frequency in Hz, Q code (Q = 0.3 + 0.1 code).
struct EqBandBytes {
    uint8_t type = 0;
    uint8_t gain = 24;
    int hz = 1000;
    uint8_t q = 7;
};
// The band's stored curve: 0 dB while it is bypassed; a code or frequency beyond its range
// counts as the range's end.
void EqBandRecordResponse(const EqBandBytes& band, std::span<const int16_t> grid, std::span<double> out);

enum class FilterKind { HighPass = 0, LowPass = 1 };
// Slopes of the list "Bypass", "-6dB/Oct BW", "-12dB/Oct BW", "-12dB/Oct LR", "-18dB/Oct BW",
// "-24dB/Oct BW", "-24dB/Oct LR" (0..6). "Bypass" and any slope the list does not hold give
// 0 dB. The frequency is taken within 20..20000 Hz.
void FilterSlopeResponse(int slope, FilterKind kind, double hz, std::span<const int16_t> grid,
                         std::span<double> out);

// Band 0..30 (centred on kGeqFreq) at gain code 0..48 (dB = code / 2 - 12): a peak section
// of Q 5. A code above 48 counts as 48.
void GeqBandResponse(int band, int code, std::span<const int16_t> grid, std::span<double> out);

} // namespace qz::outputs
