// Saving and loading preset files on the PC, off line and into a connected mixer.

#include "SetupFixture.h"

#include "setup/PresetOperations.h"
#include "state/StatePacking.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace qz::test {
namespace {

namespace fs = std::filesystem;

// Truncating leaves the file holding exactly the given bytes, whatever it held before, and binary
// mode keeps byte values such as 10 from being translated. An empty vector gives an empty file,
// which the length 0 case needs.
void WriteBytes(const fs::path& file, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The values run from 0 to 199 and repeat only after 200 bytes, since 7 and 200 share no factor,
// so bytes loaded to a wrong offset show up. Two different seeds below 200 differ at each offset:
// seed 3 starts 3, 10, 17 and seed 9 starts 9, 16, 23.
std::vector<uint8_t> Pattern(std::size_t size, uint8_t seed)
{
    std::vector<uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<uint8_t>((i * 7 + seed) % 200);
    return bytes;
}

template <typename Record>
std::vector<uint8_t> BytesOf(const Record& record)
{
    const auto* p = reinterpret_cast<const uint8_t*>(&record);
    return {p, p + sizeof(Record)};
}

template <typename Record>
void Fill(Record& record, uint8_t seed)
{
    const auto bytes = Pattern(sizeof(Record), seed);
    std::memcpy(&record, bytes.data(), sizeof(Record));
}

// The parameter is the family number, 16 or 28. It picks the slot record, the expected sizes and
// the mixer that the simulator plays, so these have to agree within a test.
class PresetFileTest : public SetupTest, public testing::WithParamInterface<int> {
protected:
    bool Is28() const { return GetParam() == 28; }
    // Written as numbers, while BytesOf uses sizeof, so a record struct that grows or shrinks no
    // longer matches the file format and the tests fail.
    std::size_t RecordSize() const { return Is28() ? 3104 : 1792; }
    fs::path File(const char* name) const { return fs::path(folder.path().toStdString()) / name; }
    void SelectFamily() { image.SelectedFamily = Is28() ? MixerFamily::Family28 : MixerFamily::Family16; }
    std::vector<uint8_t> SlotRecord() const
    {
        return Is28() ? BytesOf(image.DeviceState28[0]) : BytesOf(image.DeviceState16[0]);
    }
    void FillSlot(uint8_t seed)
    {
        if (Is28())
            Fill(image.DeviceState28[0], seed);
        else
            Fill(image.DeviceState16[0], seed);
    }
    // Takes the whole field without stopping at a zero byte, so the result can be copied back over
    // the same bytes of an expected record.
    std::string CurPresetName() const
    {
        const auto& field = Is28() ? image.DeviceState28[0].CurPresetName : image.DeviceState16[0].CurPresetName;
        return {field.begin(), field.end()};
    }
};

TEST_P(PresetFileTest, SavedFileHoldsExactlyTheRecordEvenOverALongerFileAndLoadsBackEqual)
{
    SelectFamily();
    FillSlot(3);
    const auto saved = SlotRecord();
    const fs::path file = File("show.preset");
    // 5000 bytes is longer than either record, so a save that did not cut the old file would leave
    // a tail of 0xAA and the wrong size.
    WriteBytes(file, std::vector<uint8_t>(5000, 0xAA));

    ASSERT_TRUE(SavePresetToFile(ctx, file));
    EXPECT_EQ(fs::file_size(file), RecordSize());

    // A different fill makes sure that the bytes compared below come from the file and are not
    // just left over in the slot.
    FillSlot(9);
    const std::string keptName = CurPresetName();
    ASSERT_TRUE(LoadPresetFromFile(ctx, file));
    auto expected = saved;
    // The slot keeps the name of its current settings.
    const std::size_t nameOffset = Is28() ? 2987 : 1623;
    // For family 28 the file's first name byte is (2987 x 7 + 3) % 200 = 112, but the slot must
    // still hold 118 from seed 9.
    std::copy(keptName.begin(), keptName.end(), expected.begin() + static_cast<std::ptrdiff_t>(nameOffset));
    EXPECT_EQ(SlotRecord(), expected);
}

TEST_P(PresetFileTest, FilesOfOtherLengthsAreRefusedAndChangeNothing)
{
    SelectFamily();
    FillSlot(5);
    const auto before = SlotRecord();
    // 3056 is left out on purpose: it is the length of the old map, which loads. Its neighbours
    // 3055 and 3057 must be refused, as must 3105, one byte more than the current record.
    const std::vector<std::size_t> lengths =
        Is28() ? std::vector<std::size_t>{0, 9, 3055, 3057, 3100, 3105} : std::vector<std::size_t>{0, 9, 1791};
    for (std::size_t length : lengths) {
        // Without this the message for an earlier length would satisfy the check for the next one.
        ui::PromptService::instance().clearHistory();
        const fs::path file = File("odd.preset");
        WriteBytes(file, Pattern(length, 1));
        EXPECT_FALSE(LoadPresetFromFile(ctx, file)) << length;
        EXPECT_TRUE(Prompted(QStringLiteral("Can't Load file. Format wrong"))) << length;
        EXPECT_EQ(SlotRecord(), before) << length;
    }
    EXPECT_FALSE(LoadPresetFromFile(ctx, File("missing.preset")));
    EXPECT_TRUE(Prompted(QStringLiteral(" File not found. Try again.")));
    // Nothing clears the calls during the test, so this covers each refused length as well as the
    // missing file.
    EXPECT_EQ(screens.calls.size(), 0u);
}

TEST_P(PresetFileTest, AnOffLineLoadChangesTheSlotAndScreensButSendsNothing)
{
    StartMixer(GetParam());
    ASSERT_EQ(client.OpenLink(0, kMixerHost, 1001, 2000), 0);
    SelectFamily();
    // The simulator runs and the link is open, so it is this flag that has to keep the load from
    // sending, not the lack of a mixer.
    image.DeviceTable[0].Connected = 0;
    const fs::path file = File("offline.preset");
    WriteBytes(file, Pattern(RecordSize(), 11));

    ASSERT_TRUE(LoadPresetFromFile(ctx, file));

    EXPECT_NE(SlotRecord(), std::vector<uint8_t>(RecordSize(), 0));
    const std::vector<std::string> tail{"InitFrmBus", "LoadBusButton 0", "LoadEditButton 16"};
    ASSERT_GE(screens.calls.size(), tail.size());
    // Only the last three calls are compared, as the load may refresh other screens first. The
    // size check above keeps end() - 3 inside the vector.
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), screens.calls.end() - 3));
    EXPECT_EQ(sim->CountOf(qzsim::LogEntry::Kind::Frame), 0);
}

TEST_P(PresetFileTest, AConnectedLoadWritesTheMixBlockAndApplies)
{
    ConnectMixer(GetParam());
    const fs::path file = File("live.preset");
    WriteBytes(file, Pattern(RecordSize(), 13));

    ASSERT_TRUE(LoadPresetFromFile(ctx, file));

    EXPECT_EQ(FramesOf(22), 1);
    // Packing the slot again fills MemoryBuffer from the settings just loaded, so the mixer's
    // memory is compared with the record and not with whatever the load left in the buffer. The
    // first 256 bytes stay out of the comparison.
    if (Is28())
        PackState28(image, 0);
    else
        PackState16(image, 0);
    const auto memory = sim->MemorySnapshot();
    EXPECT_TRUE(std::equal(memory.begin() + 256, memory.end(), image.MemoryBuffer.begin() + 256));
}

TEST_P(PresetFileTest, AFailedWriteStopsBeforeTheMixerTakesTheImageOver)
{
    ConnectMixer(GetParam());
    const fs::path file = File("live.preset");
    WriteBytes(file, Pattern(RecordSize(), 13));
    // The link is lost on the first block and cannot be opened again.
    link.IsAltKeyDown = [] { return true; };
    // Set only after ConnectMixer, which needs a connection itself. From here on a dropped link
    // stays down.
    sim->SetRefuseConnections(true);
    sim->SetFault(17, {qzsim::FaultKind::CloseConnection});

    EXPECT_FALSE(LoadPresetFromFile(ctx, file));
    // One write frame means that the load gave up at the first block. An apply (code 22) after
    // that would make the mixer take over a half-written image.
    EXPECT_EQ(FramesOf(17), 1);
    EXPECT_EQ(FramesOf(22), 0);
    EXPECT_TRUE(Prompted(QStringLiteral("Connection lost.")));
}

// A write or apply answered without its end byte reached the mixer: the load goes on.
TEST_P(PresetFileTest, AGarbledWriteOrApplyAnswerStillLoadsTheWholeFile)
{
    // The first pass garbles a block write (17), the second the apply (22). Each pass connects
    // anew, and the device entry is emptied at its end.
    for (int code : {17, 22}) {
        ConnectMixer(GetParam());
        const fs::path file = File("live.preset");
        WriteBytes(file, Pattern(RecordSize(), 13));
        sim->SetFault(code, {qzsim::FaultKind::NoEndByte, 1});

        EXPECT_TRUE(LoadPresetFromFile(ctx, file)) << code;
        // The count is the same whether a write or the apply is garbled, so a garbled write is
        // neither sent twice nor the end of the load.
        EXPECT_EQ(FramesOf(17), Is28() ? 13 : 7) << code;
        EXPECT_EQ(FramesOf(22), 1) << code;
        const auto memory = sim->MemorySnapshot();
        EXPECT_TRUE(std::equal(memory.begin() + 256, memory.end(), image.MemoryBuffer.begin() + 256)) << code;
        EXPECT_TRUE(PromptTexts().empty()) << code;
        image.DeviceTable[0] = {};
    }
}

INSTANTIATE_TEST_SUITE_P(BothFamilies, PresetFileTest, testing::Values(16, 28));

TEST_F(SetupTest, AnOldMapFileIsConvertedIntoTheCurrentRecord)
{
    image.SelectedFamily = MixerFamily::Family28;
    const std::string keptName = "Evening show    ";
    std::copy(keptName.begin(), keptName.end(), image.DeviceState28[0].CurPresetName.begin());
    const auto oldBytes = Pattern(3056, 17);
    // These checks guard the test's own data: the pattern gives 139 and 146 here and 2 at offset
    // 3055. With smaller indexes or a zero last byte, the capping and the dropped byte would go
    // untested.
    ASSERT_GT(oldBytes[2846], 31);  // both reverb decay indexes out of range
    ASSERT_GT(oldBytes[2847], 31);
    ASSERT_NE(oldBytes[3055], 0);   // the old map's last byte, which goes nowhere
    const fs::path file = fs::path(folder.path().toStdString()) / "old.q28";
    WriteBytes(file, oldBytes);

    ASSERT_TRUE(LoadPresetFromFile(ctx, file));

    // Record bytes 0..3054 are the file's, the fields only the current map has hold their
    // defaults, and these bytes differ:
    std::vector<uint8_t> expected(oldBytes.begin(), oldBytes.begin() + 3055);
    // Adds 49 zero bytes, offsets 3055 to 3103. Offset 3055 is therefore expected to be 0,
    // although the old file holds 2 there.
    expected.resize(3104, 0);
    const struct {
        std::size_t offset;
        uint8_t value;
    } changed[] = {
        {2846, 31}, {2847, 31},    // reverb decay index of both members, capped
        {3093, 1},  {3094, 1},     // FX1 / FX5 low-pass type
        {3095, 15}, {3096, 15},    // low-pass frequency, high byte
        {3097, 150}, {3098, 150},  // low byte: 15 x 256 + 150 = 3990 Hz
    };
    for (const auto& c : changed)
        expected[c.offset] = c.value;
    // The slot keeps the name of its current settings.
    std::copy(keptName.begin(), keptName.end(), expected.begin() + 2987);
    EXPECT_EQ(BytesOf(image.DeviceState28[0]), expected);
}

}  // namespace
}  // namespace qz::test
