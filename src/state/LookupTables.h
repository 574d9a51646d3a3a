#pragma once
// Fixed vocabularies and value grids shared by every screen. Built once by the main window's
// load, before any screen exists, and only read afterwards. (The memory-poll block tables are
// constants of the link's poll.)

#include <array>
#include <cstdint>
#include <string>

namespace qz {

inline constexpr int GraphFreqPoints = 1584;

struct LookupTables {
    std::array<std::string, 61> PanText;
    std::array<int, 4> EqMorphQ{};
    std::array<int, 4> EqMorphFreq{};
    std::array<int, 4> EqMorphType{};
    // Bit 31 is never set by these: entry 31 is 0 / all of bits 0..30.
    std::array<int32_t, 32> SetBitMasks{};
    std::array<int32_t, 32> ClearBitMasks{};
    std::array<int, 8> SetBitMasks8{};
    std::array<int, 8> ClearBitMasks8{};
    std::array<std::string, 3> ModeNames;
    std::array<std::string, 4> ModelNames16;
    std::array<std::string, 4> ModelNames28;
    std::array<int, 4> NGMax{};
    std::array<int, 5> CmpMax{};
    std::array<int, 4> DuckerMax{};
    std::array<std::string, 29> AtkRelText;
    std::array<std::string, 32> CmpRatioText;
    std::array<double, 30> CmpReleaseSec{};
    std::array<double, 51> CmpAttackMs{};
    std::array<int, 30> CmpReleaseMs{};
    std::array<double, 32> RevDecay{};
    std::array<double, 12> SmallRoomDecay{};
    std::array<double, 12> MidRoomDecay{};
    std::array<double, 13> LargeRoomDecay{};
    std::array<std::string, 3> EqTypeName;
    // Frequencies (Hz) at which every response graph is evaluated and drawn.
    std::array<int16_t, GraphFreqPoints> GraphFreq{};
};

LookupTables BuildLookupTables();

} // namespace qz
