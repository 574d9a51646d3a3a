/*
 * Turns filter settings into biquad coefficients and those into decibels for response curves.
 * DesignEqBand and DesignInputHighPass choose a designer, the designer returns a FilterCoef, and
 * EvaluateOnGrid hands that section to CalcFilterGain once per grid frequency. The designers store
 * the feedback coefficients negated and CalcFilterGain negates them back, so a sign change on one
 * side needs the same change on the other. Nothing is kept between calls.
 */
#include "filter/ModFilter.h"

#include <cmath>
#include <cstddef>

namespace qz::filter {

namespace {

// log10 as ln(x) / ln(10), the form every graph of the program is drawn with.
double Log10(double x) { return std::log(x) / std::log(10.0); }

} // namespace

// Evaluates a polynomial in the gain magnitude with nodes at 3, 6, 9 and 12 dB. At 6 dB the terms
// after the first vanish, leaving 1.9799 - 0.19327634 * 3, about 1.40, so Q 2 becomes about 2.80.
double CalcPropQ(double q, double gainMagnitudeDb)
{
    const double x = gainMagnitudeDb;
    // Newton form: each product extends the previous one by one factor.
    double product = x - 3.0;
    double factor = 1.9799 - 0.19327634 * product;
    product *= x - 6.0;
    factor += 0.01610636 * product;
    product *= x - 9.0;
    factor -= 0.00052378412 * product;
    product *= x - 12.0;
    factor -= 0.000032736507 * product;
    // Below 3 dB the polynomial rises above its value at the first node, so it is capped there.
    if (factor > 1.9799)
        return 1.9799 * q;
    return factor * q;
}

double CalcPeakFs(double frequency)
{
    // 60 Hz itself still takes the polynomial. The nodes 20, 30, 40 and 60 Hz give 88000, 91000,
    // 93000 and about 95000.
    if (frequency > 60.0)
        return 96000.0;
    // Newton form through the nodes 2, 3, 4, 6 of m = f / 10.
    const double m = frequency / 10.0;
    double product = m - 2.0;
    double rate = 88000.0 + 3000.0 * product;
    product *= m - 3.0;
    rate -= 500.0 * product;
    product *= m - 4.0;
    rate += 41.66666666 * product;
    product *= m - 6.0;
    rate -= 1.1842378929335e-15 * product;
    return rate;
}

FilterCoef CalcPeakFilter(double frequency, double q, double gainDb)
{
    if (gainDb == 0.0)
        return kIdentitySection;
    const double magnitude = std::fabs(gainDb);
    const double v = std::pow(10.0, magnitude / 20.0);
    const double qp = CalcPropQ(q, magnitude);
    // The tangent is the bilinear transform's frequency warp, taken at the design rate.
    // CalcFilterGain evaluates at 96000, so a 20 Hz band designed at 88000 is centred at 20 *
    // 96000 / 88000, about 21.8 Hz.
    const double k = std::tan(kPi * frequency / CalcPeakFs(frequency));
    const double k2 = k * k;
    FilterCoef s;
    // A boost puts v in the numerator and a cut puts it in the denominator, so equal boost and cut
    // are exact inverses and their curves mirror each other around 0 dB. The positive magnitude
    // serves both.
    if (gainDb > 0.0) {
        const double d = 1.0 + k / qp + k2;
        s.B0 = (1.0 + v * k / qp + k2) / d;
        s.B1 = 2.0 * (k2 - 1.0) / d;
        s.B2 = (1.0 - v * k / qp + k2) / d;
        s.NegA1 = -2.0 * (k2 - 1.0) / d;
        s.NegA2 = -(1.0 - k / qp + k2) / d;
    } else {
        const double d = 1.0 + v * k / qp + k2;
        s.B0 = (1.0 + k / qp + k2) / d;
        s.B1 = 2.0 * (k2 - 1.0) / d;
        s.B2 = (1.0 - k / qp + k2) / d;
        s.NegA1 = -2.0 * (k2 - 1.0) / d;
        s.NegA2 = -(1.0 - v * k / qp + k2) / d;
    }
    return s;
}

FilterCoef CalcShelfFilter(int16_t kind, double frequency, double q, double gainDb)
{
    if (gainDb == 0.0)
        return kIdentitySection;
    if (kind != 0 && kind != 1)
        return FilterCoef{};
    // The root makes a squared the full linear gain. The curve passes through a, half the
    // decibels, at the given frequency: a 6 dB shelf stands at 3 dB there.
    const double a = std::sqrt(std::pow(10.0, gainDb / 20.0));
    const double w = kTwoPi * frequency / kEvaluationRate;
    const double sn = std::sin(w);
    const double cs = std::cos(w);
    // q / slope acts as the effective Q: q 0.5 gives slope 1.0 and Q 0.5, while q 2 gives slope
    // 1.62 and Q of about 1.23. q must not be zero.
    const double slope = q < 1.0 ? q + 0.5 : 0.06 * q + 1.5;
    // Stands where the textbook shelf has 2 sqrt(A) alpha.
    const double xs = std::sqrt(a) * slope / q * sn;
    FilterCoef s;
    if (kind == 0) {
        const double d = (a + 1.0) - (a - 1.0) * cs + xs;
        s.B0 = a * ((a + 1.0) + (a - 1.0) * cs + xs) / d;
        s.B1 = -2.0 * a * ((a - 1.0) + (a + 1.0) * cs) / d;
        s.B2 = a * ((a + 1.0) + (a - 1.0) * cs - xs) / d;
        s.NegA1 = -2.0 * ((a - 1.0) - (a + 1.0) * cs) / d;
        s.NegA2 = -((a + 1.0) - (a - 1.0) * cs - xs) / d;
    } else {
        // The low shelf is the high shelf with the sign of cs and of both z^-1 coefficients
        // flipped, which mirrors the response. Edit the two branches together.
        const double d = (a + 1.0) + (a - 1.0) * cs + xs;
        s.B0 = a * ((a + 1.0) - (a - 1.0) * cs + xs) / d;
        s.B1 = 2.0 * a * ((a - 1.0) - (a + 1.0) * cs) / d;
        s.B2 = a * ((a + 1.0) - (a - 1.0) * cs - xs) / d;
        s.NegA1 = 2.0 * ((a - 1.0) + (a + 1.0) * cs) / d;
        s.NegA2 = -((a + 1.0) + (a - 1.0) * cs - xs) / d;
    }
    return s;
}

FilterCoef CalcHpLpFilter(int16_t order, int16_t kind, double frequency, double q)
{
    const bool lowPass = kind == 1;
    FilterCoef s;
    switch (order) {
    case 0:
        return kIdentitySection;
    case 1: {
        const double k = std::tan(kPi * frequency / kEvaluationRate);
        // p is the feedback coefficient, and the numerators are scaled by it to give unity gain at
        // 0 Hz for low-pass and at half the rate for high-pass. At 24000 Hz k is 1 and p is 0, so
        // the low-pass is a plain average of two samples.
        const double p = (k - 1.0) / (k + 1.0);
        if (lowPass) {
            s.B0 = (1.0 + p) / 2.0;
            s.B1 = s.B0;
        } else {
            s.B0 = (1.0 - p) / 2.0;
            s.B1 = -(1.0 - p) / 2.0;
        }
        s.NegA1 = -p;
        return s;
    }
    case 2: {
        const double w = kTwoPi * frequency / kEvaluationRate;
        const double sn = std::sin(w);
        const double cs = std::cos(w);
        const double alpha = sn / (2.0 * q);
        const double d = 1.0 + alpha;
        if (lowPass) {
            s.B0 = ((1.0 - cs) / 2.0) / d;
            s.B1 = (1.0 - cs) / d;
        } else {
            s.B0 = ((1.0 + cs) / 2.0) / d;
            s.B1 = -(1.0 + cs) / d;
        }
        s.B2 = s.B0;
        s.NegA1 = 2.0 * cs / d;
        s.NegA2 = -(1.0 - alpha) / d;
        return s;
    }
    default:
        return s;
    }
}

double CalcFilterGain(const FilterCoef& section, double frequency)
{
    const double a1 = -section.NegA1;
    const double a2 = -section.NegA2;
    const double sn = std::sin(kPi * frequency / kEvaluationRate);
    const double phi = sn * sn;
    const double b0 = section.B0;
    const double b1 = section.B1;
    const double b2 = section.B2;
    const double halfB = (b0 + b1 + b2) / 2.0;
    // Numerator power written in sin^2 of half the angle. Both n and m are a quarter of the true
    // power, and the quarter cancels in the ratio: the identity section gives 0.25 and 0.25, so 0
    // dB.
    const double n = halfB * halfB - phi * (4.0 * b0 * b2 * (1.0 - phi) + b1 * (b0 + b2));
    const double halfA = (1.0 + a1 + a2) / 2.0;
    const double m = halfA * halfA - phi * (4.0 * a2 * (1.0 - phi) + a1 * (1.0 + a2));
    // The negated comparisons also catch NaN, which n <= 0.0 would let through to the logarithm.
    if (!(n > 0.0) || !(m > 0.0))
        return kNoMagnitudeDb;
    return 10.0 * Log10(n) - 10.0 * Log10(m);
}

FilterCoef DesignEqBand(int type, double frequency, double q, double gainDb)
{
    switch (type) {
    case static_cast<int>(EqBandType::Peak):
        return CalcPeakFilter(frequency, q, gainDb);
    // Type codes and shelf kinds run in opposite order: type 1 is kind 0, type 2 is kind 1.
    case static_cast<int>(EqBandType::HighShelf):
        return CalcShelfFilter(0, frequency, q, gainDb);
    case static_cast<int>(EqBandType::LowShelf):
        return CalcShelfFilter(1, frequency, q, gainDb);
    default:
        return kIdentitySection;
    }
}

FilterCoef DesignInputHighPass(double frequency) { return CalcHpLpFilter(2, 0, frequency, 0.707); }

void EvaluateOnGrid(const FilterCoef& section, std::span<const int16_t> grid, std::span<double> out)
{
    // The shorter span sets the count, so no access goes out of bounds; surplus entries of out
    // keep their old values.
    const size_t n = grid.size() < out.size() ? grid.size() : out.size();
    for (size_t p = 0; p < n; ++p)
        out[p] = CalcFilterGain(section, grid[p]);
}

} // namespace qz::filter
