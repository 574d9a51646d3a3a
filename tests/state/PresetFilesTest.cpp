/*
 * Exercises loading, saving and error messages of mixer preset files, using real files in a folder
 * made for each test. Records are compared as raw bytes, with contents from fixed seeds or fill
 * patterns. Family28 loads also take the device image and a slot number, because converting an old
 * file reads that slot's name and updates the image.
 */
#include "state/PresetFiles.h"
#include "state/StatePacking.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>

namespace qz {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

// The standard fixes mt19937's output, so a seed gives the same bytes on each run. `below` bounds
// the values (32 gives 0 to 31) and must lie in 1 to 256: zero would divide by zero, and the cast
// would cut larger values.
std::vector<uint8_t> RandomBytes(std::size_t n, unsigned seed, int below = 256)
{
    std::mt19937 gen(seed);
    std::vector<uint8_t> bytes(n);
    for (auto& b : bytes)
        b = static_cast<uint8_t>(gen() % static_cast<unsigned>(below));
    return bytes;
}

// Each call returns a new vector, so keep the result in a variable when both its begin and end are
// needed.
template <typename Record>
std::vector<uint8_t> BytesOf(const Record& r)
{
    auto s = RecordBytes(r);
    return {s.begin(), s.end()};
}

struct PresetFiles : testing::Test {
    TempFolder dir;
    std::unique_ptr<DeviceImage> image = std::make_unique<DeviceImage>();
};

// Too short for the record: refused with the message, and nothing changes.
TEST_F(PresetFiles, FilesOfTheWrongLengthAreRefusedAndChangeNothing)
{
    struct Case {
        MixerFamily family;
        std::size_t length;
    };
    // The Family28 lengths close in on 3056 and 3104 from both sides and leave those two out; 3104
    // is the full record, which loads. One byte too many is refused for Family28, while a longer
    // Family16 file loads, so Family16 has only short lengths here.
    const Case cases[] = {
        {MixerFamily::Family16, 0},    {MixerFamily::Family16, 5},    {MixerFamily::Family16, 10},
        {MixerFamily::Family16, 1791}, {MixerFamily::Family28, 0},    {MixerFamily::Family28, 10},
        {MixerFamily::Family28, 3055}, {MixerFamily::Family28, 3057}, {MixerFamily::Family28, 3100},
        {MixerFamily::Family28, 3103}, {MixerFamily::Family28, 3105},
    };
    image->MemoryBuffer.fill(0x5A);
    image->PresetNames[2].Current = "Mine";
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "family " << int(c.family) << " length " << c.length);
        const auto file = dir / "preset";
        WriteBytes(file, RandomBytes(c.length, 1));
        // Both records get a known fill, so a refused load that wrote to either of them shows up
        // below.
        StateRecord16 r16;
        std::memset(&r16, 0x11, sizeof r16);
        StateRecord28 r28;
        std::memset(&r28, 0x22, sizeof r28);
        const PresetFileStatus status = c.family == MixerFamily::Family16
                                            ? LoadPresetFile16(file, r16)
                                            : LoadPresetFile28(file, *image, 2, r28);
        EXPECT_EQ(status, PresetFileStatus::FormatWrong);
        EXPECT_EQ(BytesOf(r16), std::vector<uint8_t>(sizeof r16, 0x11));
        EXPECT_EQ(BytesOf(r28), std::vector<uint8_t>(sizeof r28, 0x22));
        EXPECT_TRUE(std::all_of(image->MemoryBuffer.begin(), image->MemoryBuffer.end(),
                                [](uint8_t b) { return b == 0x5A; }));
        EXPECT_EQ(image->PresetNames[2].Current, "Mine");

        // The same refusal for the factory files.
        WriteBytes(dir / (c.family == MixerFamily::Family16 ? kFactoryPresetFile16 : kFactoryPresetFile28),
                   RandomBytes(std::min<std::size_t>(c.length, 3103), 1));
        // The factory loader fills the image itself, so its slots are compared with a copy taken
        // just before the call. The length written above is capped, turning 3105 into 3103, so
        // only files shorter than the record are tried here.
        const DeviceImage before = *image;
        EXPECT_EQ(LoadFactoryPreset(*image, c.family, 2, dir.path()), PresetFileStatus::FormatWrong);
        EXPECT_EQ(BytesOf(image->DeviceState16[2]), BytesOf(before.DeviceState16[2]));
        EXPECT_EQ(BytesOf(image->DeviceState28[2]), BytesOf(before.DeviceState28[2]));
    }
    const auto message = MessageForPresetFile(PresetFileStatus::FormatWrong);
    ASSERT_TRUE(message.has_value());
    EXPECT_STREQ(message->text, "Can't Load file. Format wrong");
    EXPECT_STREQ(message->title, "Load Preset");
}

TEST_F(PresetFiles, SavedFileHoldsExactlyTheRecordAndLoadsBack)
{
    const auto file16 = dir / "live.q16";
    const auto file28 = dir / "live.q28";
    // If saving wrote over the front without truncating, the file would stay 9000 bytes long and
    // the comparison below would fail.
    WriteBytes(file16, std::vector<uint8_t>(9000, 1));  // a longer earlier file
    StateRecord16 r16;
    auto bytes16 = RandomBytes(sizeof r16, 2);
    std::memcpy(&r16, bytes16.data(), sizeof r16);
    StateRecord28 r28;
    auto bytes28 = RandomBytes(sizeof r28, 3);
    std::memcpy(&r28, bytes28.data(), sizeof r28);

    ASSERT_EQ(SavePresetFile16(file16, r16), PresetFileStatus::Ok);
    ASSERT_EQ(SavePresetFile28(file28, r28), PresetFileStatus::Ok);
    EXPECT_EQ(ReadBytes(file16), bytes16);
    EXPECT_EQ(ReadBytes(file28), bytes28);

    StateRecord16 back16;
    StateRecord28 back28;
    ASSERT_EQ(LoadPresetFile16(file16, back16), PresetFileStatus::Ok);
    ASSERT_EQ(LoadPresetFile28(file28, *image, 0, back28), PresetFileStatus::Ok);
    EXPECT_EQ(BytesOf(back16), bytes16);
    EXPECT_EQ(BytesOf(back28), bytes28);  // a 3104-byte file is taken as it is
}

TEST_F(PresetFiles, OldMapFileIsConverted)
{
    // Values stay in 0 to 31, so neither a space (32) nor 'X' (88) can come from the file; the
    // name checked at the end has to come from slot 6 of the image.
    auto bytes = RandomBytes(kOldStateRecord28Size, 4, 32);
    const auto file = dir / "old.q28";
    WriteBytes(file, bytes);
    image->DeviceState28[6].CurPresetName.fill(' ');
    image->DeviceState28[6].CurPresetName[3] = 'X';
    StateRecord28 record;
    ASSERT_EQ(LoadPresetFile28(file, *image, 6, record), PresetFileStatus::Ok);
    auto out = BytesOf(record);
    // The first 3055 bytes carry over unchanged; the other 49 of the 3104 must equal those of a
    // fresh record after SetCurrentMapDefaults.
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.begin() + 3055, out.begin()));
    StateRecord28 defaults{};
    SetCurrentMapDefaults(defaults);
    EXPECT_TRUE(std::equal(out.begin() + 3055, out.end(), BytesOf(defaults).begin() + 3055));
    EXPECT_EQ(image->PresetNames[6].Current, "X");
}

TEST_F(PresetFiles, LongerSixteenChannelFileLoadsItsFirstRecord)
{
    // One record of 1792 bytes plus 208 more that the loader ignores.
    auto bytes = RandomBytes(2000, 5);
    WriteBytes(dir / "long.q16", bytes);
    StateRecord16 record;
    ASSERT_EQ(LoadPresetFile16(dir / "long.q16", record), PresetFileStatus::Ok);
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.begin() + 1792, BytesOf(record).begin()));
}

TEST_F(PresetFiles, MissingFileAndFailedSaveAreReported)
{
    StateRecord16 record{};
    EXPECT_EQ(LoadPresetFile16(dir / "none.q16", record), PresetFileStatus::FileNotFound);
    EXPECT_STREQ(MessageForPresetFile(PresetFileStatus::FileNotFound)->text, " File not found. Try again.");
    EXPECT_STREQ(MessageForPresetFile(PresetFileStatus::FileNotFound)->title, " Error");

    // The parent folder does not exist, and saving must fail rather than create it.
    EXPECT_EQ(SavePresetFile16(dir / "no-folder" / "x.q16", record), PresetFileStatus::CannotSave);
    EXPECT_STREQ(MessageForPresetFile(PresetFileStatus::CannotSave)->text,
                 "Can't save file. Please change file name");
    EXPECT_FALSE(MessageForPresetFile(PresetFileStatus::Ok).has_value());
}

TEST_F(PresetFiles, FactoryFileFillsTheSlotAndNamesTheState)
{
    StateRecord28 factory{};
    std::memset(&factory, 7, sizeof factory);
    // One space, seven letters and eight spaces fill the 16 bytes of the name; the copy leaves out
    // the literal's closing null. The image's name is expected without the spaces at either end.
    const char name[] = " Factory        ";
    std::memcpy(factory.CurPresetName.data(), name, 16);
    ASSERT_EQ(SavePresetFile28(dir / kFactoryPresetFile28, factory), PresetFileStatus::Ok);

    ASSERT_EQ(LoadFactoryPreset(*image, MixerFamily::Family28, 9, dir.path()), PresetFileStatus::Ok);
    EXPECT_EQ(BytesOf(image->DeviceState28[9]), BytesOf(factory));
    EXPECT_EQ(image->PresetNames[9].Current, "Factory");

    // A missing factory file is refused and stays missing.
    EXPECT_EQ(LoadFactoryPreset(*image, MixerFamily::Family16, 0, dir.path()), PresetFileStatus::FileNotFound);
    EXPECT_FALSE(std::filesystem::exists(dir / kFactoryPresetFile16));
}

}  // namespace
}  // namespace qz
