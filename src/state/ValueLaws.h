#pragma once
// Shared conversions between one-byte codes and the values the screens show or the user
// types. Pure functions; numbers are written with "." as decimal point whatever the locale.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace qz {

// Level of a FaderCode: 0 counts as -90.5 dB (shown "-00"); 1..10 give 3c - 93, 11..40 give
// c - 71, 41..80 give (c - 41)/2 - 30, 81 and above give (c - 81)/5 - 10. Defined for 0..255.
double FaderCodeToDb(int code);

// "-00" for code 0; whole values without decimals ("-90", "0", "12"), others with one ("-29.5").
std::string FaderCodeToText(uint8_t code);

// The code 0..highestCode whose level lies nearest to the typed dB value, as a whole number.
// Callers pass 191 for faders, 131 for sends and effect returns, and clamp the value first.
double SearchFaderCode(double value, int highestCode);

// Nearest-value searches: the code whose value lies nearest to the typed one; a value exactly
// midway gives the lower code, a value below the lowest gives code 0, a value above the
// highest gives the highest code.
int16_t SearchFreqFeedback(double hz);       // 0..12: 2.0 + 0.5k Hz
int16_t SearchNGThreshold(double db);        // 0..6: 5k - 80 dB
int16_t SearchInGainSens(double db);         // 0..72: k/2 - 18 dB (line scale)
int16_t SearchInGainSensMic(double db);      // 0..72: k/2 + 10 dB (mic scale)
int16_t SearchAtkRel(double ms);             // 0..28: kAtkRelMs
int16_t SearchNGHold(double ms);             // 0..200: 50k ms
int16_t SearchCmpThreshold(double db);       // 0..150: k/5 - 30 dB
int16_t SearchCmpRatio(double ratio);        // 0..31: k + 1 (label "k+1:1")
int16_t SearchCmpRelease(double seconds);    // 0..29: kCmpReleaseSec
int16_t SearchCmpAttack(double ms);          // 0..50: kCmpAttackMs
int16_t SearchDuckerThreshold(double db);    // 0..44: k - 56 dB
int16_t SearchDuckerAtt(double db);          // 0..80: k - 80 dB
int16_t SearchDuckerHold(double ms);         // 0..99: 10k + 10 ms
int16_t SearchEqGain(double db);             // 0..48: k/2 - 12 dB

// Up-down code of an EQ Q value: (q - 0.3)/0.1 rounded half to even, limited to 0..197.
// Empty when the value leaves the 16-bit range (the value box reports it as invalid).
std::optional<int16_t> QToIndex(double q);

// A SwitchMask stored high byte first: (b0 mod 128)*2^24 + b1*2^16 + b2*2^8 + b3.
// Two-byte masks are read as (0, 0, high, low).
int32_t BytesToLong(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3);

// ln(x) / ln(10), for x > 0.
double CalcLog10(double x);

// Value lists, indexed by code.
inline constexpr std::array<double, 29> kAtkRelMs = {
    1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 30, 40, 50, 60, 70, 80, 90, 100,
    200, 300, 400, 500, 600, 700, 800, 900, 1000};
inline constexpr std::array<double, 30> kCmpReleaseSec = {
    0.1, 0.15, 0.2, 0.25, 0.3, 0.35, 0.4, 0.45, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.2,
    1.4, 1.6, 1.8, 2.0, 2.5, 3.0, 3.5, 4.0, 4.5, 5, 6, 7.5, 10, 12.5, 15};
inline constexpr std::array<double, 51> kCmpAttackMs = {
    0.1, 0.3, 0.5, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
    22, 24, 26, 28, 30, 35, 40, 45, 50, 60, 70, 80, 90, 100, 120, 140, 160, 180, 200,
    250, 300, 400, 500, 600, 700, 800, 900, 1000};
inline constexpr std::array<const char*, 32> kCmpRatioText = {
    "1:1 ", "2:1 ", "3:1 ", "4:1 ", "5:1 ", "6:1 ", "7:1 ", "8:1 ", "9:1 ", "10:1", "11:1",
    "12:1", "13:1", "14:1", "15:1", "16:1", "17:1", "18:1", "19:1", "20:1", "21:1", "22:1",
    "23:1", "24:1", "25:1", "26:1", "27:1", "28:1", "29:1", "30:1", "31:1", "32:1"};

// The frequency range of every filter and EQ band, in Hz.
inline constexpr int kLowestHz = 20;
inline constexpr int kHighestHz = 20000;

// Centre frequencies in Hz of the graphic EQ's 31 bands (31 and 63, not 31.5 and 63.5),
// which are also the analyser's bands.
inline constexpr std::array<int, 31> kGeqFreq = {
    20,  25,   31,   40,   50,   63,   80,   100,  125,  160,   200,   250,   315,   400,   500,  630,
    800, 1000, 1250, 1600, 2000, 2500, 3150, 4000, 5000, 6300, 8000, 10000, 12500, 16000, 20000};

}  // namespace qz
