#pragma once
// The fixed vocabulary of the effects editor: its eleven parameters, six filters and six EQ
// bands with their captions, owners and step laws, the selector lists, what each modulation
// type shows, and the questions of the pair link.

#include <array>
#include <optional>

namespace qz::effects {

inline constexpr int kEfxParCount = 11;
inline constexpr int kEfxFilterCount = 6;
inline constexpr int kEfxEqBandCount = 6;
inline constexpr int kEfxPairCount = 4;

// Pairs (and, in the 16-channel family, effects) by engine.
inline constexpr int kReverbPair = 0;
inline constexpr int kDelayPair = 1;
inline constexpr int kModulationPair = 2;
inline constexpr int kRoomPair = 3;

// Parameter indices the operations name.
inline constexpr int kParDensity = 0;
inline constexpr int kParRevDecay = 1;
inline constexpr int kParPreDelay = 2;
inline constexpr int kParDelay = 3;
inline constexpr int kParDelayFeedback = 4;
inline constexpr int kParModRate = 5;
inline constexpr int kParModFeedback = 6;
inline constexpr int kParTremoloRate = 7;
inline constexpr int kParWaveShaping = 8;
inline constexpr int kParRoomDecay = 9;
inline constexpr int kParModAmp = 10;

// The largest step of each parameter (the smallest is 0).
inline constexpr std::array<int, kEfxParCount> kEfxParMax = {100, 31, 2500, 13600, 100, 799, 100, 799, 2, 11, 100};

// How a parameter's step turns into its value.
enum class ParLaw {
    Percent,       // s percent
    RevDecay,      // entry s of the reverb decay table, seconds
    Twentieths,    // 0.05 x s milliseconds
    Rate,          // 0.01 + 0.01 x s hertz
    RoomDecay,     // entry s of the room type's decay table, seconds
    None,          // the wave shaping field: no value
};

struct EfxParInfo {
    const char* caption;
    int pair;        // owning pair (effect in the 16-channel family); -1 none
    ParLaw law;
    int dragStep;    // steps per drag move
    double typedLow; // typed range; the room decay takes its range from its table
    double typedHigh;
};

inline constexpr std::array<EfxParInfo, kEfxParCount> kEfxPars = {{
    {"Density [%]", kReverbPair, ParLaw::Percent, 1, 0, 100},
    {"Decay [sec]", kReverbPair, ParLaw::RevDecay, 1, 0.5, 8},
    {"Pre Delay [ms]", kReverbPair, ParLaw::Twentieths, 20, 0, 125},
    {"Delay [ms]", kDelayPair, ParLaw::Twentieths, 20, 0, 680},
    {"Feedback [%]", kDelayPair, ParLaw::Percent, 1, 0, 100},
    {"Rate [Hz]", kModulationPair, ParLaw::Rate, 10, 0.01, 8},
    {"Feedback [%]", kModulationPair, ParLaw::Percent, 1, 0, 100},
    {"Rate [Hz]", kModulationPair, ParLaw::Rate, 10, 0.01, 8},
    {"Wave Shaping Type", -1, ParLaw::None, 1, 0, 0},
    {"Decay [sec]", kRoomPair, ParLaw::RoomDecay, 1, 0, 0},
    {"Mod Amp [%]", kModulationPair, ParLaw::Percent, 1, 0, 100},
}};

struct EfxFilterInfo {
    const char* caption;
    int pair;
    int kind; // 0 high-pass, 1 low-pass (a3 of the filter command)
};

inline constexpr std::array<EfxFilterInfo, kEfxFilterCount> kEfxFilters = {{
    {"HP Filter", kReverbPair, 0},
    {"HP Filter", kDelayPair, 0},
    {"LP Filter", kDelayPair, 1},
    {"HP Filter", kModulationPair, 0},
    {"LP Filter", kModulationPair, 1},
    {"LP Filter", kReverbPair, 1},
}};

struct EfxEqBandInfo {
    const char* caption;
    int pair;
    int band; // band number sent (a3 of the band command)
};

inline constexpr std::array<EfxEqBandInfo, kEfxEqBandCount> kEfxEqBands = {{
    {"EQ1 Peak", kReverbPair, 0},
    {"EQ2 Peak", kReverbPair, 1},
    {"EQ3 Peak", kReverbPair, 2},
    {"EQ4 Peak", kReverbPair, 3},
    {"EQ Peak", kDelayPair, 0},
    {"EQ Peak", kModulationPair, 0},
}};

inline constexpr int kReverbBands = 4;

// Codes of the EQ up-down controls: gain 0..48 (code / 2 - 12 dB), Q 0..197 (0.3 + 0.1 x code).
inline constexpr int kEqGainCodes = 49;
inline constexpr int kEqQCodes = 198;

// Selector lists; the list index is the stored code.
inline constexpr std::array<const char*, 3> kFilterTypeItems = {"Bypass", "-6dB/Oct", "-12dB/Oct"};
inline constexpr std::array<const char*, 3> kRoomTypeItems = {"Small Room", "Mid Room", "Large Room"};
inline constexpr std::array<const char*, 2> kLfoTableItems = {"Sine", "Look-Up Table"};
inline constexpr std::array<const char*, 7> kModTypeItems = {
    "CHORUS", "FLANGER", "PHASER", "TREMOLO", "CHORUS + TREMOLO", "FLANGER + TREMOLO", "PHASER + TREMOLO"};
// The modulation type's name on its effect-return strip.
inline constexpr std::array<const char*, 7> kModTypeReturnNames = {
    "Chorus", "Flanger", "Phaser", "Tremolo", "Chorus + Tremolo", "Flanger + Tremolo", "Phaser + Tremolo"};

// What a modulation type uses: the modulation half (rate and LFO table), the feedback field,
// the phaser's rate and table instead of the chorus/flanger ones, and the tremolo half.
struct ModTypeUse {
    bool modulation;
    bool feedback;
    bool phaser;
    bool tremolo;
};

inline constexpr std::array<ModTypeUse, 7> kModTypeUses = {{
    {true, false, false, false},
    {true, true, false, false},
    {true, false, true, false},
    {false, false, false, true},
    {true, false, false, true},
    {true, true, false, true},
    {true, false, true, true},
}};

// The use of a stored type; none beyond the list.
std::optional<ModTypeUse> ModTypeUseOf(int modType);

// The link question of pair Index (0..3) and its title.
const char* LinkQuestion(int pair);
const char* LinkTitle(int pair);

} // namespace qz::effects
