// The simulator's output-equaliser addresses against the memory map: each frame, applied to an
// all-zero mix block, changes exactly the bytes where the mixer keeps its fields. Addresses are
// written as 256 + record base, and a two-dimensional field [bus][band] of B bands per bus as
// 256 + base + B x bus + band (device order keeps one bus's bands together).
#include "SimTestSupport.h"
#include "qzsim/params/ParameterCommands.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// One frame and its expected effect. The keys of changed are absolute image addresses, already
// including the 256 bytes before the mix block, and an empty map means that the command must leave
// the block untouched.
struct Case {
    const char* what;
    int family;
    std::vector<uint8_t> codeAndArgs;
    std::map<int, uint8_t> changed;
};

// Zeroes the mix block first, so that the mixer's initial settings can't show up as changes, then
// applies the frame and collects what is no longer zero. A field set to 0 therefore stays
// invisible: the 28-channel main high-pass at 80 sends 0, 80, and only the low byte at 256 + 2209
// is expected.
std::map<int, uint8_t> ChangedBytes(const Case& c)
{
    qzsim::DeviceMemory memory(simtest::Config(c.family));
    const std::vector<uint8_t> zeros(static_cast<size_t>(memory.ImageSize() - 256), 0);
    memory.Write(256, zeros.data(), zeros.size());
    qzsim::Frame frame{0xF0, 0x16, 9};
    frame.insert(frame.end(), c.codeAndArgs.begin(), c.codeAndArgs.end());
    // Start, code and arguments are padded to 12 bytes, and the end byte makes 13. More than nine
    // bytes of code and arguments would be cut off here.
    frame.resize(12, 0);
    frame.push_back(0xF7);
    qzsim::ApplyParameterCommand(memory, frame);
    std::map<int, uint8_t> changed;
    for (int a = 256; a < memory.ImageSize(); ++a) {
        if (memory.At(a) != 0)
            changed[a] = memory.At(a);
    }
    return changed;
}

// Expects one value in 31 bytes in a row, a whole graphic equaliser of one bus. For aux 2 the
// first address is 256 + 1233 + 31 = 1520 and the last 1550.
std::map<int, uint8_t> Run31(int first, uint8_t value)
{
    std::map<int, uint8_t> bytes;
    for (int band = 0; band < 31; ++band)
        bytes[first + band] = value;
    return bytes;
}

TEST(OutputEqAddresses, EachFrameChangesTheBytesOfTheMemoryMap)
{
    const std::map<int, uint8_t> flat16{{256 + 1068, 24}, {256 + 1069, 24}, {256 + 1070, 24}, {256 + 1071, 24},
                                        {256 + 1072, 24}, {256 + 1073, 24}, {256 + 1074, 24}, {256 + 1075, 24}};
    // Buses and bands are sent counting from 0. Aux 4 band 3 is bus 3, band 2, so with three bands
    // per bus its offset is 3 x 3 + 2 = 11 in each of its five fields. Aux switches set one bit
    // per bus: aux 3 gives 1 << 2 = 0x04. The out-of-range cases send non-zero values so that a
    // stray write would show; main band 9, for instance, would land at 1036 + 8 = 1044, the first
    // byte of the next field.
    const Case cases[] = {
        {"main PEQ off", 16, {8, 1, 0, 1}, {{256 + 1035, 3}}},
        {"aux 3 PEQ off", 16, {8, 2, 2, 1}, {{256 + 1171, 0x04}}},
        {"main PEQ flat", 16, {9, 1, 0}, flat16},
        {"main band 6",
         16,
         {10, 1, 0, 5, 2, 0x9E, 0x4E, 0x20, 197},
         {{256 + 1036 + 5, 2}, {256 + 1044 + 5, 0x4E}, {256 + 1052 + 5, 0x20}, {256 + 1060 + 5, 197}, {256 + 1068 + 5, 0x9E}}},
        {"aux 4 band 3",
         16,
         {10, 2, 3, 2, 1, 30, 0x03, 0xE8, 7},
         {{256 + 1172 + 11, 1}, {256 + 1184 + 11, 3}, {256 + 1196 + 11, 0xE8}, {256 + 1208 + 11, 7}, {256 + 1220 + 11, 30}}},
        {"main GEQ bypassed", 16, {11, 0, 0, 1}, {{256 + 1076, 3}}},
        {"aux 4 GEQ bypassed", 16, {11, 1, 3, 1}, {{256 + 1232, 0x08}}},
        {"main GEQ band 31", 16, {13, 0, 0, 30, 48}, {{256 + 1077 + 30, 48}}},
        {"aux 3 GEQ band 5", 16, {13, 1, 2, 4, 10}, {{256 + 1233 + 31 * 2 + 4, 10}}},
        {"aux 2 GEQ flat", 16, {12, 1, 1}, Run31(256 + 1233 + 31, 24)},
        {"main low-pass", 16, {36, 1, 0, 1, 6, 0x4E, 0x20}, {{256 + 1111, 6}, {256 + 1112, 0x4E}, {256 + 1113, 0x20}}},
        {"aux 4 high-pass", 16, {36, 2, 3, 0, 4, 1, 44}, {{256 + 1357 + 3, 4}, {256 + 1361 + 3, 1}, {256 + 1365 + 3, 44}}},
        {"aux 5 of four", 16, {10, 2, 4, 0, 1, 30, 3, 0xE8, 7}, {}},
        {"main band 9 of eight", 16, {10, 1, 0, 8, 1, 30, 3, 0xE8, 7}, {}},
        {"GEQ band 32 of 31", 16, {13, 0, 0, 31, 30}, {}},
        {"main PEQ off", 28, {8, 1, 0, 1}, {{256 + 2134, 3}}},
        {"aux 6 PEQ off", 28, {8, 2, 5, 1}, {{256 + 2290, 0x20}}},
        {"main band 8",
         28,
         {10, 1, 0, 7, 1, 0x90, 0x01, 0x2C, 3},
         {{256 + 2135 + 7, 1}, {256 + 2143 + 7, 1}, {256 + 2151 + 7, 0x2C}, {256 + 2159 + 7, 3}, {256 + 2167 + 7, 0x90}}},
        {"aux 6 band 2",
         28,
         {10, 2, 5, 1, 2, 12, 0x13, 0x88, 50},
         {{256 + 2291 + 16, 2}, {256 + 2309 + 16, 0x13}, {256 + 2327 + 16, 0x88}, {256 + 2345 + 16, 50}, {256 + 2363 + 16, 12}}},
        {"aux 6 GEQ bypassed", 28, {11, 1, 5, 1}, {{256 + 2381, 0x20}}},
        {"main GEQ band 1", 28, {13, 0, 0, 0, 5}, {{256 + 2176, 5}}},
        {"aux 6 GEQ band 31", 28, {13, 1, 5, 30, 40}, {{256 + 2382 + 31 * 5 + 30, 40}}},
        {"main high-pass", 28, {36, 1, 0, 0, 3, 0, 80}, {{256 + 2207, 3}, {256 + 2209, 80}}},
        {"aux 6 low-pass", 28, {36, 2, 5, 1, 5, 0x27, 0x10}, {{256 + 2586 + 5, 5}, {256 + 2592 + 5, 0x27}, {256 + 2598 + 5, 0x10}}},
        {"aux 7 of six", 28, {36, 2, 6, 1, 5, 0x27, 0x10}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.what << ", family " << c.family);
        // Comparing whole maps catches a missing byte, a wrong value and a write to some other
        // address alike.
        EXPECT_EQ(ChangedBytes(c), c.changed);
    }
}

} // namespace
