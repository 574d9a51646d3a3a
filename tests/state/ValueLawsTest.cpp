/*
 * Checks the conversions between control values and their integer codes, mostly through tables of
 * inputs and expected results. The searches go from value to code and the fader functions from
 * code to decibels and text, so the fader rows of the two tables can be read against each other.
 * Results are compared exactly, except for the logarithm.
 */
#include "state/ValueLaws.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

namespace qz {
namespace {

using Search = double (*)(double);

// Widens the int16_t result to double, which is exact, so the one-argument searches share the
// Search pointer type with the fader wrappers.
template <int16_t (*F)(double)>
double Code(double x)
{
    return F(x);
}
// Fixes the highest code, since Search takes one argument: the range ends at 12 dB with 191 and at
// 0 dB with 131.
double Fader191(double x) { return SearchFaderCode(x, 191); }
double Fader131(double x) { return SearchFaderCode(x, 131); }

// Midway values go to the lower code, values below the lowest to 0, above the highest to the top.
TEST(ValueLaws, NearestValueSearches)
{
    struct Case {
        const char* search;
        Search f;
        double value;
        double code;
    };
    // Fader codes 10 and 11 stand for -63 and -60, so the midpoint -61.5 gives 10 and -61.4 gives
    // 11. InGainSens spans -18 to 18 in 72 steps of 0.5: 3.25 lies midway between codes 42 and 43
    // and gives 42, while 3.3 gives 43.
    const Case cases[] = {
        {"Fader", Fader191, -90.25, 0},  {"Fader", Fader191, -90.2, 1},   {"Fader", Fader191, -95, 0},
        {"Fader", Fader191, 12, 191},    {"Fader", Fader131, 0, 131},     {"Fader", Fader191, -10.25, 80},
        {"Fader", Fader191, -9.8, 82},   {"Fader", Fader191, -61.5, 10},  {"Fader", Fader191, -61.4, 11},
        {"Fader", Fader191, 13, 191},
        {"EqGain", Code<SearchEqGain>, 0, 24},      {"EqGain", Code<SearchEqGain>, 0.25, 24},
        {"EqGain", Code<SearchEqGain>, 0.26, 25},   {"EqGain", Code<SearchEqGain>, 12, 48},
        {"EqGain", Code<SearchEqGain>, 15, 48},     {"EqGain", Code<SearchEqGain>, -15, 0},
        {"AtkRel", Code<SearchAtkRel>, 12.5, 9},    {"AtkRel", Code<SearchAtkRel>, 13, 10},
        {"AtkRel", Code<SearchAtkRel>, 0, 0},       {"AtkRel", Code<SearchAtkRel>, 5000, 28},
        {"CmpRatio", Code<SearchCmpRatio>, 1, 0},   {"CmpRatio", Code<SearchCmpRatio>, 4, 3},
        {"CmpRatio", Code<SearchCmpRatio>, 4.5, 3}, {"CmpRatio", Code<SearchCmpRatio>, 40, 31},
        {"CmpRatio", Code<SearchCmpRatio>, 0.5, 0},
        {"CmpRelease", Code<SearchCmpRelease>, 0.125, 0}, {"CmpRelease", Code<SearchCmpRelease>, 20, 29},
        {"CmpRelease", Code<SearchCmpRelease>, 7.5, 26},
        {"CmpAttack", Code<SearchCmpAttack>, 21, 22},     {"CmpAttack", Code<SearchCmpAttack>, 1000, 50},
        {"CmpAttack", Code<SearchCmpAttack>, 0.05, 0},   
        {"NGHold", Code<SearchNGHold>, 75, 1},      {"NGHold", Code<SearchNGHold>, 76, 2},
        {"NGHold", Code<SearchNGHold>, 10000, 200},
        {"NGThreshold", Code<SearchNGThreshold>, -70, 2},   {"NGThreshold", Code<SearchNGThreshold>, -72.5, 1},
        {"NGThreshold", Code<SearchNGThreshold>, -72.4, 2}, {"NGThreshold", Code<SearchNGThreshold>, -90, 0},
        {"NGThreshold", Code<SearchNGThreshold>, -50, 6},   {"NGThreshold", Code<SearchNGThreshold>, -40, 6},
        {"InGainSens", Code<SearchInGainSens>, 3.25, 42},   {"InGainSens", Code<SearchInGainSens>, 3.3, 43},
        {"InGainSens", Code<SearchInGainSens>, -18, 0},     {"InGainSens", Code<SearchInGainSens>, 18, 72},
        {"InGainSens", Code<SearchInGainSens>, -12, 12},    {"InGainSens", Code<SearchInGainSens>, 0, 36},
        {"InGainSensMic", Code<SearchInGainSensMic>, 10.25, 0}, {"InGainSensMic", Code<SearchInGainSensMic>, 46, 72},
        {"InGainSensMic", Code<SearchInGainSensMic>, 50, 72},   {"InGainSensMic", Code<SearchInGainSensMic>, 28, 36},
        {"FreqFeedback", Code<SearchFreqFeedback>, 2.25, 0}, {"FreqFeedback", Code<SearchFreqFeedback>, 2.26, 1},
        {"FreqFeedback", Code<SearchFreqFeedback>, 9, 12},
        {"CmpThreshold", Code<SearchCmpThreshold>, -30, 0}, {"CmpThreshold", Code<SearchCmpThreshold>, -29.95, 0},
        {"CmpThreshold", Code<SearchCmpThreshold>, -29.8, 1}, {"CmpThreshold", Code<SearchCmpThreshold>, 5, 150},
        {"DuckerThreshold", Code<SearchDuckerThreshold>, -34.5, 21},
        {"DuckerThreshold", Code<SearchDuckerThreshold>, -12, 44},
        {"DuckerAtt", Code<SearchDuckerAtt>, -0.5, 79}, {"DuckerAtt", Code<SearchDuckerAtt>, -80, 0},
        {"DuckerHold", Code<SearchDuckerHold>, 15, 0},  {"DuckerHold", Code<SearchDuckerHold>, 1000, 99},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.f(c.value), c.code) << c.search << "(" << c.value << ")";
}

TEST(ValueLaws, FaderLawAndTextUseAPointWhateverTheLocale)
{
    struct Case {
        uint8_t code;
        double db;
        const char* text;
    };
    // Most rows sit where the step size changes: 3 dB from code 1 to 11, 1 dB to 41, 0.5 dB to 81,
    // then 0.2 dB. Code 82 is -10 + 0.2 = -9.8. Code 0 stands apart, at -90.5 with its own text.
    const Case cases[] = {
        {0, -90.5, "-00"}, {1, -90, "-90"},   {10, -63, "-63"},   {11, -60, "-60"},   {40, -31, "-31"},
        {41, -30, "-30"},  {42, -29.5, "-29.5"}, {80, -10.5, "-10.5"}, {81, -10, "-10"}, {82, -9.8, "-9.8"},
        {130, -0.2, "-0.2"}, {131, 0, "0"},   {132, 0.2, "0.2"},  {191, 12, "12"},    {255, 24.8, "24.8"},
    };
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // Copied, because a later setlocale call may overwrite the string behind the returned pointer.
    const std::string saved = previous ? previous : "C";
    std::setlocale(LC_ALL, "de_DE.UTF-8");  // a decimal comma where installed
    // EXPECT lets a failed row continue, so the locale is still restored after the loop; ASSERT
    // would return before that.
    for (const Case& c : cases) {
        EXPECT_EQ(FaderCodeToDb(c.code), c.db) << int(c.code);
        EXPECT_EQ(FaderCodeToText(c.code), c.text) << int(c.code);
    }
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(ValueLaws, QToIndexRoundsHalfToEvenAndLimits)
{
    struct Case {
        double q;
        int16_t code;
    };
    // The index counts steps of 0.1 from 0.3: 1.0 gives 7 and 20 gives 197, the top. 0.35 is half
    // a step and goes to 0; 0.45 is one and a half and goes to 2. For -1000 the count is about
    // -10000, which fits int16_t and is limited to 0.
    for (Case c : {Case{0.3, 0}, Case{1.0, 7}, Case{20, 197}, Case{25, 197}, Case{0.1, 0}, Case{0.35, 0},
                   Case{0.45, 2}, Case{-1000, 0}}) {
        ASSERT_TRUE(QToIndex(c.q).has_value()) << c.q;
        EXPECT_EQ(*QToIndex(c.q), c.code) << c.q;
    }
    // About ten million steps do not fit int16_t, so there is no value at all instead of the
    // nearest end.
    EXPECT_FALSE(QToIndex(1e6).has_value());
    EXPECT_FALSE(QToIndex(-1e6).has_value());
    EXPECT_FALSE(QToIndex(std::nan("")).has_value());
}

TEST(ValueLaws, BytesToLongIgnoresTheTopBit)
{
    // Bytes come most significant first: 0x80 * 256 + 1 = 32769. Only the first byte's top bit is
    // dropped, which keeps four 0xFF bytes from giving a negative number.
    EXPECT_EQ(BytesToLong(0, 0, 0x80, 0x01), 32769);
    EXPECT_EQ(BytesToLong(0xFF, 0xFF, 0xFF, 0xFF), 0x7FFFFFFF);
    EXPECT_EQ(BytesToLong(0x80, 0, 0, 0), 0);
    EXPECT_EQ(BytesToLong(0x01, 0x02, 0x03, 0x04), 0x01020304);
    EXPECT_DOUBLE_EQ(CalcLog10(1000), 3.0);
}

}  // namespace
}  // namespace qz
