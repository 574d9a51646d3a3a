/*
 * Moves bytes both ways between a mixer's memory image and its state and setup records and checks
 * that none is lost, misplaced or written outside its block. Unpacking fills the record of one
 * slot from the shared MemoryBuffer and then calls the screens; packing writes that record back
 * over its own address range. The tests therefore change the buffer between the two steps, so that
 * what comes back can only have come through the record. Addresses 0 to 255 hold the setup block,
 * and the mix block starts at 256, ending at 2047 for the 16 family and 3359 for the 28 family.
 */
#include "state/SetupPacking.h"
#include "state/StatePacking.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace qz {
namespace {

// The seed alone determines the image, so a failing seed can be run again, and calling twice with
// different seeds gives buffers that tell stale bytes from restored ones.
MemoryImage RandomImage(unsigned seed)
{
    std::mt19937 gen(seed);
    // The distribution is over int because the standard does not allow uint8_t as its type; both
    // bounds are inclusive.
    std::uniform_int_distribution<int> byte(0, 255);
    MemoryImage image{};
    for (auto& b : image)
        b = static_cast<uint8_t>(byte(gen));
    return image;
}

// Device addresses of the reverb decay bytes, which unpacking caps at 31.
constexpr int kDecayAddress16 = 1789;
constexpr int kDecayAddress28[] = {3102, 3103};

// Stands in for the real screens and logs each call by name, so a test can compare the whole
// sequence with an expected list.
class RecordingScreens : public StateScreens {
public:
    std::vector<std::string> calls;
    // Holds the family of the latest call only. InitSetupPar takes no family and leaves this as it
    // was.
    MixerFamily lastFamily = MixerFamily::Family16;

    // Calls pile up across unpacks until a test clears the list.
    void Note(const char* name, MixerFamily family)
    {
        calls.emplace_back(name);
        lastFamily = family;
    }
    void InitFrmEditFeeback(MixerFamily f) override { Note("InitFrmEditFeeback", f); }
    void InitFrmInputMix(MixerFamily f) override { Note("InitFrmInputMix", f); }
    void InitFrmBusEfx(MixerFamily f) override { Note("InitFrmBusEfx", f); }
    void InitFrmBusGroup(MixerFamily f) override { Note("InitFrmBusGroup", f); }
    void InitFrmFaderSelect(MixerFamily f) override { Note("InitFrmFaderSelect", f); }
    void InitFrmOutput(MixerFamily f) override { Note("InitFrmOutput", f); }
    void InitFrmMainOut(MixerFamily f) override { Note("InitFrmMainOut", f); }
    void InitStatusInfo(MixerFamily f) override { Note("InitStatusInfo", f); }
    void InitInputParPageInputMix(MixerFamily f) override { Note("InitInputParPageInputMix", f); }
    void InitFrmMaster(MixerFamily f) override { Note("InitFrmMaster", f); }
    void InitFrmAux(MixerFamily f) override { Note("InitFrmAux", f); }
    void InitFrmDucker(MixerFamily f) override { Note("InitFrmDucker", f); }
    void InitFrmFaderMonitor(MixerFamily f) override { Note("InitFrmFaderMonitor", f); }
    void InitFrmEditEFX(MixerFamily f) override { Note("InitFrmEditEFX", f); }
    void InitFrmBus(MixerFamily f) override { Note("InitFrmBus", f); }
    void InitFrmInputPar(MixerFamily f) override { Note("InitFrmInputPar", f); }
    // The int argument is dropped, so no test here checks its value.
    void ApplyNames(MixerFamily f, int) override { Note("ApplyNames", f); }
    void InitSetupPar() override { calls.emplace_back("InitSetupPar"); }
};

// The calls each state unpack makes first. InitFrmInputPar is not listed because it depends on
// InputParShown; the order test appends it, when due, and then ApplyNames.
const std::vector<std::string> kScreenOrder = {
    "InitFrmEditFeeback", "InitFrmInputMix",  "InitFrmBusEfx",         "InitFrmBusGroup",
    "InitFrmFaderSelect", "InitFrmOutput",    "InitFrmMainOut",        "InitStatusInfo",
    "InitInputParPageInputMix", "InitFrmMaster", "InitFrmAux",         "InitFrmDucker",
    "InitFrmFaderMonitor", "InitFrmEditEFX",  "InitFrmBus",
};

// GoogleTest builds a new fixture for each test, so flags, records and logged calls never carry
// over from one test to the next.
struct Fixture : testing::Test {
    std::unique_ptr<DeviceImage> image = std::make_unique<DeviceImage>();
    RecordingScreens screens;
};

using StatePacking = Fixture;
using SetupPacking = Fixture;

// Unpack then pack gives back the mix block byte for byte (bar the decay cap) and leaves every
// other image byte alone.
TEST_F(StatePacking, RandomImageSurvivesUnpackAndPack)
{
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        const MemoryImage original = RandomImage(seed);
        for (MixerFamily family : {MixerFamily::Family16, MixerFamily::Family28}) {
            image->MemoryBuffer = original;
            // The slot changes with the seed, so the round trip does not rest on slot 0 alone.
            const int slot = static_cast<int>(seed % kSlotCount);
            MemoryImage expected = original;
            if (family == MixerFamily::Family16) {
                UnpackState16(*image, slot, screens);
                // A different image replaces the buffer before packing. Without this, a pack that
                // wrote nothing would still pass, as the original bytes would be there already.
                image->MemoryBuffer = RandomImage(seed + 1000);
                expected = image->MemoryBuffer;
                // The end is exclusive: 256 to 2047 must come back from the original, while
                // everything around it must stay as the second image has it.
                std::copy(original.begin() + 256, original.begin() + 2048, expected.begin() + 256);
                PackState16(*image, slot);
            } else {
                UnpackState28(*image, slot, screens);
                image->MemoryBuffer = RandomImage(seed + 1000);
                expected = image->MemoryBuffer;
                // The 28 family's block is longer, 256 to 3359, which is 3104 bytes against 1792.
                std::copy(original.begin() + 256, original.begin() + 3360, expected.begin() + 256);
                PackState28(*image, slot);
            }
            ASSERT_EQ(image->MemoryBuffer, expected);
        }
    }
}

// Probing one record byte at a time: packing moves each byte to one address in the mix block.
TEST_F(StatePacking, PackingIsAPermutationOntoTheMixBlock)
{
    // The ASSERT macros return from this lambda only, so a failure in the first record type does
    // not stop the second from being probed.
    auto probe = [](auto& record, auto pack, int lastAddress) {
        // This is a view onto the record, not a copy: setting bytes[k] below changes what pack
        // reads.
        auto bytes = RecordBytes(record);
        std::vector<int> hits(static_cast<std::size_t>(lastAddress + 1), 0);
        for (std::size_t k = 0; k < bytes.size(); ++k) {
            std::fill(bytes.begin(), bytes.end(), 0);
            // With a single nonzero byte in the record, any nonzero byte in the zeroed image shows
            // where byte k went.
            bytes[k] = 1;
            MemoryImage img{};
            pack(record, img);
            int found = -1, count = 0;
            for (int a = 0; a < kMemoryImageSize; ++a)
                if (img[static_cast<std::size_t>(a)] != 0) {
                    found = a;
                    ++count;
                }
            // A count of 0 would mean the byte is lost, and 2 or more that it is written to
            // several addresses.
            ASSERT_EQ(count, 1) << "record byte " << k;
            ASSERT_GE(found, 256);
            ASSERT_LE(found, lastAddress);
            ++hits[static_cast<std::size_t>(found)];
        }
        // One hit per address rules out both gaps and two record bytes sharing a place; together
        // with the check above it also proves that the record is exactly as long as the block.
        for (int a = 256; a <= lastAddress; ++a)
            ASSERT_EQ(hits[static_cast<std::size_t>(a)], 1) << "address " << a;
    };
    StateRecord16 r16{};
    probe(r16, PackStateRecord16, 2047);
    StateRecord28 r28{};
    probe(r28, PackStateRecord28, 3359);
}

// The record keeps the reverb decay the mixer holds, also beyond the decay table (the effects
// editor shows such an index clamped).
TEST_F(StatePacking, ReverbDecayIsKeptAsStored)
{
    struct Case {
        uint8_t stored, expected;
    };
    // 31 and 32 lie on either side of the table's end and 255 is the largest byte, so a clamp
    // during unpacking would show in the last two cases.
    for (Case c : {Case{0, 0}, Case{31, 31}, Case{32, 32}, Case{255, 255}}) {
        image->MemoryBuffer[kDecayAddress16] = c.stored;
        image->MemoryBuffer[kDecayAddress28[0]] = c.stored;
        image->MemoryBuffer[kDecayAddress28[1]] = c.stored;
        UnpackState16(*image, 0, screens);
        UnpackState28(*image, 0, screens);
        EXPECT_EQ(image->DeviceState16[0].RevDecayIdx, c.expected);
        EXPECT_EQ(image->DeviceState28[0].RevDecayIdx[0], c.expected);
        EXPECT_EQ(image->DeviceState28[0].RevDecayIdx[1], c.expected);
    }
}

TEST_F(StatePacking, OldMapUnpackGivesTheFixedTailWhateverTheImageHolds)
{
    // Random bytes make it all but certain that the image's own tail differs from the fixed one,
    // which the comparison with slot 5 confirms.
    image->MemoryBuffer = RandomImage(7);
    image->NewMemoryMap[4] = false;
    UnpackState28(*image, 4, screens);
    UnpackState28(*image, 5, screens);  // the same image on the current map
    const StateRecord28& r = image->DeviceState28[4];
    auto bytes = RecordBytes(r);
    auto current = RecordBytes(image->DeviceState28[5]);
    // Record byte 3055 corresponds to address 256 + 3055 = 3311, where the two maps part. Below it
    // both unpack alike.
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.begin() + 3055, current.begin()));
    EXPECT_FALSE(std::equal(bytes.begin() + 3055, bytes.end(), current.begin() + 3055));
    StateRecord28 defaults{};
    SetCurrentMapDefaults(defaults);
    EXPECT_TRUE(std::equal(bytes.begin() + 3055, bytes.end(), RecordBytes(defaults).begin() + 3055));
    EXPECT_EQ(r.Efx1LPType[0], 1);
    EXPECT_EQ(r.Efx1LPType[1], 1);
    // The frequency is split over two bytes: 15 * 256 + 150 = 3990.
    EXPECT_EQ(r.Efx1LPFreqHi[1] * 256 + r.Efx1LPFreqLo[1], 3990);
    EXPECT_EQ(r.ReservedH, 0);

    // Packing that record writes the fixed tail back into 3311..3359.
    PackState28(*image, 4);
    // Each field keeps its two entries side by side: both types, then both high bytes, then both
    // low bytes. With 38 zeros before and 5 after, these 6 fill the 49 bytes from 3311 to 3359.
    const uint8_t tail[] = {1, 1, 15, 15, 150, 150};
    for (int a = 3311; a <= 3348; ++a)
        EXPECT_EQ(image->MemoryBuffer[static_cast<std::size_t>(a)], 0) << a;
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(image->MemoryBuffer[static_cast<std::size_t>(3349 + k)], tail[k]);
    for (int a = 3355; a <= 3359; ++a)
        EXPECT_EQ(image->MemoryBuffer[static_cast<std::size_t>(a)], 0) << a;
}

TEST_F(StatePacking, UnpackCallsTheScreensInTheirFixedOrder)
{
    for (MixerFamily family : {MixerFamily::Family16, MixerFamily::Family28}) {
        for (bool inputParShown : {false, true}) {
            // The log must be emptied for each round, or the calls of earlier rounds would precede
            // the expected ones.
            screens.calls.clear();
            image->InputParShown[2] = inputParShown;
            if (family == MixerFamily::Family16)
                UnpackState16(*image, 2, screens);
            else
                UnpackState28(*image, 2, screens);
            std::vector<std::string> expected = kScreenOrder;
            if (inputParShown)
                expected.push_back("InitFrmInputPar");
            expected.push_back("ApplyNames");
            EXPECT_EQ(screens.calls, expected);
            // The last call is ApplyNames, so this checks the family passed to that call.
            EXPECT_EQ(screens.lastFamily, family);
        }
    }
}

// Unpacking names the slot's state and rebuilds the name tables before the screens run.
TEST_F(StatePacking, UnpackRebuildsNamesAndCurrentPresetName)
{
    // Copies the text without a terminator or a length check; the caller must keep it within its
    // field.
    auto put = [&](int address, std::string_view text) {
        std::copy(text.begin(), text.end(), image->MemoryBuffer.begin() + address);
    };
    // Blanks are the padding here, so a name field left untouched must come out empty, as
    // InputNames16[0] does.
    std::fill(image->MemoryBuffer.begin(), image->MemoryBuffer.end(), ' ');
    // Names take 8 bytes each, so channel 1 starts 8 bytes into the block.
    put(256 + 8, "Vox");           // InName channel 1
    put(1879, "  Live\xE9 set  ");  // CurPresetName, 16 bytes with blanks at both ends
    put(1383 + 8 * 3, "Wedge");   // AuxName aux 3
    // The device name comes from the slot's setup record, not from the image, so it has to be set
    // there before the state is unpacked.
    image->DeviceSetup16[5].DevName.fill(' ');
    image->DeviceSetup16[5].DevName[0] = 'Q';

    UnpackState16(*image, 5, screens);
    // The outer blanks go and the inner one stays; the single byte E9 becomes the two UTF-8 bytes
    // C3 A9.
    EXPECT_EQ(image->PresetNames[5].Current, "Live\xC3\xA9 set");
    EXPECT_EQ(image->InputNames16[1], "Vox");
    EXPECT_EQ(image->InputNames16[0], "");
    EXPECT_EQ(image->AuxNames16[3], "Wedge");
    EXPECT_EQ(image->DeviceName16, "Q");
}

TEST_F(StatePacking, PackingLeavesTheSetupBlockAlone)
{
    image->MemoryBuffer = RandomImage(3);
    const MemoryImage before = image->MemoryBuffer;
    PackState16(*image, 0);
    EXPECT_TRUE(std::equal(before.begin(), before.begin() + 256, image->MemoryBuffer.begin()));
    EXPECT_TRUE(std::equal(before.begin() + 2048, before.end(), image->MemoryBuffer.begin() + 2048));
    PackState28(*image, 0);
    // The first 256 bytes can still be compared with the first copy, because neither pack may
    // touch them.
    EXPECT_TRUE(std::equal(before.begin(), before.begin() + 256, image->MemoryBuffer.begin()));
    EXPECT_EQ(before[3360], image->MemoryBuffer[3360]);
}

// An old 3056-byte record converts into the current map: its bytes up to 3054 kept, the rest
// the defaults, its last byte nowhere.
TEST_F(StatePacking, OldRecordConversionKeepsItsBytesAndAddsTheDefaults)
{
    OldStateRecord28 old;
    std::mt19937 gen(11);
    for (auto& b : RecordBytes(old))
        b = static_cast<uint8_t>(gen() % 32);  // decay bytes stay in range
    // The other bytes, apart from the decay set next, are below 32, so 0xEE is easy to recognise
    // if it leaks into the new tail.
    old.OldReservedTail28 = 0xEE;
    // One value above the cap of 31 and one exactly on it: 40 must come out as 31, and 31
    // unchanged.
    old.RevDecayIdx = {40, 31};
    image->MemoryBuffer = RandomImage(5);
    const MemoryImage before = image->MemoryBuffer;
    image->DeviceState28[1].CurPresetName.fill('A');
    const StateRecord28 slotBefore = image->DeviceState28[1];

    // The slot's map flag must make no difference: an old record gets the default tail either way.
    for (bool newMap : {true, false}) {
        image->NewMemoryMap[1] = newMap;
        StateRecord28 converted;
        // The conversion goes through the image: the old record is packed into the mix block, then
        // unpacked into a separate record instead of the slot's own.
        PackOldState28(old, image->MemoryBuffer);
        UnpackPresetImage28(*image, 1, converted);
        auto c = RecordBytes(converted);
        auto o = RecordBytes(old);
        // Byte 2846 is the first decay byte, address 3102 - 256, and the only one whose value the
        // cap changes.
        for (int k = 0; k < 3055; ++k)
            if (k != 2846) {
                ASSERT_EQ(c[static_cast<std::size_t>(k)], o[static_cast<std::size_t>(k)]) << k;
            }
        EXPECT_EQ(converted.RevDecayIdx[0], 31);
        EXPECT_EQ(converted.RevDecayIdx[1], 31);
        StateRecord28 defaults{};
        SetCurrentMapDefaults(defaults);
        EXPECT_TRUE(std::equal(c.begin() + 3055, c.end(), RecordBytes(defaults).begin() + 3055));
        EXPECT_TRUE(std::find(c.begin() + 3055, c.end(), 0xEE) == c.end());
        EXPECT_TRUE(std::equal(before.begin(), before.begin() + 256, image->MemoryBuffer.begin()));
        EXPECT_EQ(before[3360], image->MemoryBuffer[3360]);
        // The current name still follows the slot's record, not the converted one.
        EXPECT_EQ(image->PresetNames[1].Current, "AAAAAAAAAAAAAAAA");
        EXPECT_EQ(std::memcmp(&slotBefore, &image->DeviceState28[1], sizeof(StateRecord28)), 0);
    }
}

TEST_F(SetupPacking, NewMemoryMapFollowsTheFirmwareVersion)
{
    struct Case {
        std::array<uint8_t, 3> fw;
        bool newMap;
    };
    // The three bytes compare as one version with the first most significant, and the new map
    // starts at 0.0.8. So 0.1.0 counts as newer although its last byte is below 8.
    const Case cases[] = {{{0, 0, 0}, false}, {{0, 0, 7}, false}, {{0, 0, 8}, true},
                          {{0, 1, 0}, true},  {{1, 0, 0}, true},  {{0, 0, 255}, true}};
    for (const Case& c : cases) {
        std::copy(c.fw.begin(), c.fw.end(), image->MemoryBuffer.begin() + 1);
        // Starting from the opposite value proves that unpacking sets the flag and does not merely
        // leave it right.
        image->NewMemoryMap[3] = !c.newMap;
        UnpackSetup28(*image, 3, screens);
        EXPECT_EQ(image->NewMemoryMap[3], c.newMap) << int(c.fw[0]) << "." << int(c.fw[1]) << "." << int(c.fw[2]);
    }
    // The 16-channel family has one map and leaves the flag alone.
    image->NewMemoryMap[3] = false;
    // Bytes 1 and 2 are still 0 from the last case, so this is 0.0.9, which would turn the flag on
    // in the 28 family.
    image->MemoryBuffer[3] = 9;
    UnpackSetup16(*image, 3, screens);
    EXPECT_FALSE(image->NewMemoryMap[3]);
    ASSERT_FALSE(screens.calls.empty());
    EXPECT_EQ(screens.calls.back(), "InitSetupPar");
}

TEST_F(SetupPacking, UsbInMaskIsStoredFirstIndexFastest)
{
    image->MemoryBuffer[209] = 0x12;
    image->MemoryBuffer[210] = 0x34;
    image->MemoryBuffer[211] = 0x56;
    image->MemoryBuffer[212] = 0x78;
    UnpackSetup16(*image, 0, screens);
    const SetupRecord16& r = image->DeviceSetup16[0];
    // The image holds both bytes of one mask together, while the record puts the first bytes of
    // both masks before the second ones. The middle two therefore change places: 12 34 56 78
    // becomes 12 56 34 78.
    auto bytes = RecordBytes(r);
    EXPECT_EQ((std::array<uint8_t, 4>{bytes[209], bytes[210], bytes[211], bytes[212]}),
              (std::array<uint8_t, 4>{0x12, 0x56, 0x34, 0x78}));
    EXPECT_EQ(r.UsbInMask(0, 0) << 8 | r.UsbInMask(0, 1), 0x1234);  // REC L
    EXPECT_EQ(r.UsbInMask(1, 0) << 8 | r.UsbInMask(1, 1), 0x5678);  // REC R
}

// Whatever the analyser index shows, the packed block is the unpacked one.
TEST_F(SetupPacking, RandomSetupBlockSurvivesUnpackAndPack)
{
    for (unsigned seed = 1; seed <= 10; ++seed) {
        const MemoryImage original = RandomImage(seed);
        image->MemoryBuffer = original;
        // Both families read the same setup block, each into a slot of its own, so one original
        // serves as the expected result for both packs.
        UnpackSetup16(*image, 1, screens);
        UnpackSetup28(*image, 2, screens);
        for (auto pack : {PackSetup16, PackSetup28}) {
            image->MemoryBuffer = RandomImage(seed + 50);
            MemoryImage expected = original;
            std::copy(image->MemoryBuffer.begin() + 256, image->MemoryBuffer.end(), expected.begin() + 256);
            // An index that need not match the record shows that packing takes byte 204 from the
            // record and not from this field.
            image->RtaSamplesIndex = 3;
            pack(*image, pack == PackSetup16 ? 1 : 2);
            ASSERT_EQ(image->MemoryBuffer, expected) << seed;
        }
    }
}

TEST_F(SetupPacking, AnalyserIndexIsTakenFromTheRecordWithinItsRange)
{
    image->MemoryBuffer[204] = 2;
    UnpackSetup28(*image, 0, screens);
    EXPECT_EQ(image->RtaSamplesIndex, 2);
    image->MemoryBuffer[204] = 200;
    UnpackSetup28(*image, 0, screens);
    // The index used by the program stops at 4, so 200 becomes 4, while 2 above passes unchanged.
    EXPECT_EQ(image->RtaSamplesIndex, 4);
    EXPECT_EQ(image->DeviceSetup28[0].RtaSamples, 200);  // the record keeps what the mixer holds
    PackSetup28(*image, 0);
    EXPECT_EQ(image->MemoryBuffer[204], 200);
    // 0x82 is 128 + 2, and the expected number is 2: the top bit does not count towards it.
    EXPECT_EQ(PresetNumberOf(0x82), 2);
}

}  // namespace
}  // namespace qz
