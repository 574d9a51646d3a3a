#include "state/ValueLaws.h"

#include <cmath>
#include <limits>

namespace qz {
namespace {

// The level of a fader code in tenths of a dB, exact; code 0 is -905.
int FaderCodeTenths(int code)
{
    if (code <= 0)
        return -905;
    if (code <= 10)
        return 10 * (3 * code - 93);
    if (code <= 40)
        return 10 * (code - 71);
    if (code <= 80)
        return 5 * (code - 41) - 300;
    return 2 * (code - 81) - 100;
}

// Scans v(0) < v(1) < ... < v(highest) for the value nearest to x; ties go to the lower code.
template <typename ValueOf>
int NearestCode(double x, int highest, ValueOf valueOf)
{
    int prev = 0;
    for (int k = 0; k <= highest; ++k) {
        const double v = valueOf(k);
        if (v < x) {
            prev = k;
            continue;
        }
        if (v == x)
            return k;
        return (v - x < x - valueOf(prev)) ? k : prev;
    }
    return highest;
}

template <std::size_t N>
int16_t NearestInList(double x, const std::array<double, N>& list)
{
    return static_cast<int16_t>(
        NearestCode(x, static_cast<int>(N) - 1, [&](int k) { return list[static_cast<std::size_t>(k)]; }));
}

template <typename ValueOf>
int16_t Nearest(double x, int highest, ValueOf valueOf)
{
    return static_cast<int16_t>(NearestCode(x, highest, valueOf));
}

}  // namespace

double FaderCodeToDb(int code)
{
    return FaderCodeTenths(code) / 10.0;
}

std::string FaderCodeToText(uint8_t code)
{
    if (code == 0)
        return "-00";
    const int tenths = FaderCodeTenths(code);
    const int magnitude = std::abs(tenths);
    std::string text = tenths < 0 ? "-" : "";
    text += std::to_string(magnitude / 10);
    if (magnitude % 10 != 0) {
        text += '.';
        text += static_cast<char>('0' + magnitude % 10);
    }
    return text;
}

double SearchFaderCode(double value, int highestCode)
{
    return NearestCode(value, highestCode, [](int k) { return FaderCodeToDb(k); });
}

int16_t SearchFreqFeedback(double hz)
{
    return Nearest(hz, 12, [](int k) { return 2.0 + 0.5 * k; });
}

int16_t SearchNGThreshold(double db)
{
    return Nearest(db, 6, [](int k) { return 5.0 * k - 80.0; });
}

int16_t SearchInGainSens(double db)
{
    return Nearest(db, 72, [](int k) { return k / 2.0 - 18.0; });
}

int16_t SearchInGainSensMic(double db)
{
    return Nearest(db, 72, [](int k) { return k / 2.0 + 10.0; });
}

int16_t SearchAtkRel(double ms)
{
    return NearestInList(ms, kAtkRelMs);
}

int16_t SearchNGHold(double ms)
{
    return Nearest(ms, 200, [](int k) { return 50.0 * k; });
}

int16_t SearchCmpThreshold(double db)
{
    return Nearest(db, 150, [](int k) { return k / 5.0 - 30.0; });
}

int16_t SearchCmpRatio(double ratio)
{
    return Nearest(ratio, 31, [](int k) { return k + 1.0; });
}

int16_t SearchCmpRelease(double seconds)
{
    return NearestInList(seconds, kCmpReleaseSec);
}

int16_t SearchCmpAttack(double ms)
{
    return NearestInList(ms, kCmpAttackMs);
}

int16_t SearchDuckerThreshold(double db)
{
    return Nearest(db, 44, [](int k) { return k - 56.0; });
}

int16_t SearchDuckerAtt(double db)
{
    return Nearest(db, 80, [](int k) { return k - 80.0; });
}

int16_t SearchDuckerHold(double ms)
{
    return Nearest(ms, 99, [](int k) { return 10.0 * k + 10.0; });
}

int16_t SearchEqGain(double db)
{
    return Nearest(db, 48, [](int k) { return k / 2.0 - 12.0; });
}

std::optional<int16_t> QToIndex(double q)
{
    const double code = std::nearbyint((q - 0.3) / 0.1);
    if (!(code >= std::numeric_limits<int16_t>::min() && code <= std::numeric_limits<int16_t>::max()))
        return std::nullopt;
    if (code < 0)
        return int16_t{0};
    if (code > 197)
        return int16_t{197};
    return static_cast<int16_t>(code);
}

int32_t BytesToLong(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3)
{
    return (static_cast<int32_t>(b0 & 0x7F) << 24) | (static_cast<int32_t>(b1) << 16) |
           (static_cast<int32_t>(b2) << 8) | static_cast<int32_t>(b3);
}

double CalcLog10(double x)
{
    return std::log(x) / std::log(10.0);
}

}  // namespace qz
