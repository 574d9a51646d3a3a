#pragma once
// Filter sections of every response graph: peak, shelving, high-pass and low-pass biquads
// designed for a 96000 Hz rate, and the magnitude of one section in dB. Pure functions; a
// curve is the sum of the dB values of its sections at each frequency of a grid.

#include <cstdint>
#include <span>

namespace qz::filter {

// One second-order section, denominator normalised to a0 = 1 with its coefficients negated:
// H(z) = (B0 + B1 z^-1 + B2 z^-2) / (1 - NegA1 z^-1 - NegA2 z^-2).
// A value-initialised section is the all-zero section, which has no finite magnitude.
struct FilterCoef {
    double NegA1 = 0.0;
    double NegA2 = 0.0;
    double B0 = 0.0;
    double B1 = 0.0;
    double B2 = 0.0;

    friend bool operator==(const FilterCoef&, const FilterCoef&) = default;
};

// 0 dB at every frequency.
inline constexpr FilterCoef kIdentitySection{0.0, 0.0, 1.0, 0.0, 0.0};

// The rate every section is evaluated at (and the shelves and passes are designed at).
inline constexpr double kEvaluationRate = 96000.0;
// pi and 2 pi to 15 significant digits, as every designer uses them.
inline constexpr double kPi = 3.14159265358979;
inline constexpr double kTwoPi = 6.28318530717958;

// What CalcFilterGain returns where the section has no finite magnitude.
inline constexpr double kNoMagnitudeDb = -400.0;

// Proportional Q of a peak section: Q times a factor that falls from 1.9799 (gains up to
// 3 dB) as the gain magnitude grows.
double CalcPropQ(double q, double gainMagnitudeDb);

// Design rate of a peak section: 96000 above 60 Hz, lower at and below it.
double CalcPeakFs(double frequency);

// Peak (bell) section; gain 0 gives the identity section.
FilterCoef CalcPeakFilter(double frequency, double q, double gainDb);

// Shelf: kind 0 high shelf, kind 1 low shelf, any other kind the all-zero section. Gain 0
// gives the identity section whatever the kind.
FilterCoef CalcShelfFilter(int16_t kind, double frequency, double q, double gainDb);

// High-pass (any kind but 1) or low-pass (kind 1): order 0 the identity section, 1 first order
// (Q unused), 2 second order, any other order the all-zero section.
FilterCoef CalcHpLpFilter(int16_t order, int16_t kind, double frequency, double q);

// Magnitude of the section at the frequency, in dB at the evaluation rate; kNoMagnitudeDb
// where numerator or denominator power is not positive (an all-zero section, a zero at f).
double CalcFilterGain(const FilterCoef& section, double frequency);

// The band types of every parametric equaliser: 0 "Peak", 1 "Hi-Shv", 2 "Lo-Shv".
enum class EqBandType : int { Peak = 0, HighShelf = 1, LowShelf = 2 };
inline constexpr int kEqBandTypes = 3;

// The section of a band of a parametric equaliser by its type code; a type outside 0..2 is
// flat (the identity section).
FilterCoef DesignEqBand(int type, double frequency, double q, double gainDb);

// The high-pass of an input channel: second order, Q 0.707.
FilterCoef DesignInputHighPass(double frequency);

// The section's magnitude at every grid frequency: out[p] = CalcFilterGain(section, grid[p]).
// out must be as long as grid.
void EvaluateOnGrid(const FilterCoef& section, std::span<const int16_t> grid, std::span<double> out);

} // namespace qz::filter
