/*
 * Checks how a table of twelve device entries becomes bytes, goes to a file and comes back.
 * Entries are stored one after another without an index, and their strings vary in length, so an
 * entry can be located only by reading those before it. That is why decoding stops at the first
 * entry that is not whole and leaves the rest blank. The encoder also serves as the measure for
 * the decoder in the tests of cut and random input.
 */
#include "state/DeviceTable.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace qz {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

// Entry 3 has a value in all the fields set here and entry 11 has two, with blank entries between
// them, so a field or slot that gets shifted shows up in the comparison.
DeviceEntries SampleTable()
{
    DeviceEntries table{};
    DeviceEntry& e = table[3];
    e.Connected = -1;
    e.Reserved = -1;
    e.InUse = -1;
    e.Name = "Bühne";
    e.Host = "192.168.0.20";
    e.Mask = "255.255.255.0";
    e.Gateway = "192.168.0.1";
    e.UniqueId = "0A1B2C3D4E5F";
    e.Mode = "WLAN";
    e.ModelName = "QZ28D";
    e.Family = 1;
    table[11].InUse = -1;
    table[11].Name = "Default";
    return table;
}

TEST(DeviceList, GoldenBytes)
{
    DeviceEntries table{};
    // A blank entry takes 22 bytes: three 16-bit flags, seven 16-bit string lengths of zero and a
    // 16-bit family. Twelve of them make 264.
    EXPECT_EQ(EncodeDeviceList(table), std::vector<uint8_t>(264, 0));

    table[0].InUse = -1;
    // InUse is the third flag, at bytes 4 and 5; -1 in 16 bits is 0xFF 0xFF.
    std::vector<uint8_t> expected = {0, 0, 0, 0, 0xFF, 0xFF};
    expected.resize(22, 0);
    expected.resize(264, 0);
    EXPECT_EQ(EncodeDeviceList(table), expected);

    table[0].Name = "Default";
    // The name's length follows the flags, low byte first, and its characters come right after it,
    // so this entry grows from 22 to 29 bytes and all later ones move by 7.
    std::vector<uint8_t> named = {0, 0, 0, 0, 0xFF, 0xFF, 0x07, 0x00, 0x44, 0x65, 0x66, 0x61, 0x75, 0x6C, 0x74};
    named.resize(22 + 7, 0);
    named.resize(264 + 7, 0);
    EXPECT_EQ(EncodeDeviceList(table), named);

    // Names travel as Windows-1252: "ü" is one byte 0xFC.
    table[0].Name = "\xC3\xBC";
    ASSERT_GT(EncodeDeviceList(table).size(), 8u);
    EXPECT_EQ(EncodeDeviceList(table)[6], 1);
    EXPECT_EQ(EncodeDeviceList(table)[8], 0xFC);
}

TEST(DeviceList, SaveAndLoadGiveBackTheTable)
{
    TempFolder dir;
    const DeviceEntries table = SampleTable();
    ASSERT_EQ(SaveDeviceList(dir / kDeviceListFileName, table), DeviceListResult::Ok);
    DeviceEntries loaded{};
    // Loading must overwrite what the table held, so a leftover name in a slot that is blank in
    // the file would fail the comparison.
    loaded[0].Name = "stale";
    ASSERT_EQ(LoadDeviceList(dir / kDeviceListFileName, loaded), DeviceListResult::Ok);
    EXPECT_EQ(loaded, table);
}

// The file ends with the twelfth entry even where an earlier file was longer.
TEST(DeviceList, SaveReplacesALongerFileWhole)
{
    TempFolder dir;
    const auto file = dir / kDeviceListFileName;
    WriteBytes(file, std::vector<uint8_t>(5000, 0x41));
    DeviceEntries empty{};
    ASSERT_EQ(SaveDeviceList(file, empty), DeviceListResult::Ok);
    EXPECT_EQ(ReadBytes(file), std::vector<uint8_t>(264, 0));
    // No file with the added .tmp ending may remain beside the saved list.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
}

TEST(DeviceList, MissingFileGivesFreeEntriesAndIsCreatedEmpty)
{
    TempFolder dir;
    DeviceEntries table = SampleTable();
    ASSERT_EQ(LoadDeviceList(dir / kDeviceListFileName, table), DeviceListResult::Ok);
    EXPECT_EQ(table, DeviceEntries{});
    EXPECT_TRUE(std::filesystem::exists(dir / kDeviceListFileName));
    EXPECT_EQ(std::filesystem::file_size(dir / kDeviceListFileName), 0u);
}

// A file cut anywhere loads the entries it holds whole; the rest stay free and empty.
TEST(DeviceList, TruncatedFileLoadsItsWholeEntriesOnly)
{
    const DeviceEntries table = SampleTable();
    const std::vector<uint8_t> full = EncodeDeviceList(table);
    // Where each entry ends in the file.
    std::vector<std::size_t> ends;
    for (std::size_t i = 0, end = 0; i < table.size(); ++i) {
        DeviceEntries only{};
        only[i] = table[i];
        // Encoding one entry among eleven blank ones and taking off their 11 * 22 bytes leaves its
        // own size. The first three end at 22, 44 and 66; entry 3 has 62 bytes of text and ends at
        // 150.
        end += EncodeDeviceList(only).size() - 11 * 22;
        ends.push_back(end);
    }
    ASSERT_EQ(ends.back(), full.size());
    for (std::size_t cut = 0; cut <= full.size(); ++cut) {
        // The table starts filled, so slots beyond the cut pass only if decoding blanks them.
        DeviceEntries loaded = SampleTable();
        const int read = DecodeDeviceList(std::span(full).first(cut), loaded);
        // Counts the ends at or before the cut: 43 bytes hold one whole entry, 44 hold two.
        const int wholeEntries =
            static_cast<int>(std::upper_bound(ends.begin(), ends.end(), cut) - ends.begin());
        ASSERT_EQ(read, wholeEntries) << cut;
        for (int i = 0; i < 12; ++i) {
            const DeviceEntry expected = i < read ? table[static_cast<std::size_t>(i)] : DeviceEntry{};
            ASSERT_EQ(loaded[static_cast<std::size_t>(i)], expected) << "cut " << cut << " slot " << i;
        }
    }
}

TEST(DeviceList, CorruptStringLengthStopsAtThatEntry)
{
    std::vector<uint8_t> bytes = EncodeDeviceList(SampleTable());
    // Entry 0 is blank and takes 22 bytes, and a name's length sits 6 bytes into its entry.
    bytes[22 + 6] = 0xFF;  // entry 1's name claims 65535 bytes
    bytes[22 + 7] = 0xFF;
    DeviceEntries loaded{};
    EXPECT_EQ(DecodeDeviceList(bytes, loaded), 1);
    EXPECT_EQ(loaded[1], DeviceEntry{});
    // Entry 3 is intact in the bytes but stays blank, because its start is unknown once entry 1
    // fails.
    EXPECT_EQ(loaded[3], DeviceEntry{});

    TempFolder dir;
    WriteBytes(dir / kDeviceListFileName, bytes);
    EXPECT_EQ(LoadDeviceList(dir / kDeviceListFileName, loaded), DeviceListResult::Ok);
    EXPECT_EQ(loaded[0], DeviceEntry{});
}

// Arbitrary bytes never fail the load; whatever is read re-encodes to the bytes it came from.
TEST(DeviceList, ArbitraryBytesLoadAsFarAsTheyHoldWholeEntries)
{
    // The fixed seed makes a failing round repeatable.
    std::mt19937 gen(1234);
    for (int round = 0; round < 2000; ++round) {
        std::vector<uint8_t> bytes(gen() % 400);
        for (auto& b : bytes)
            b = static_cast<uint8_t>(gen() % 4 == 0 ? gen() : gen() % 6);  // mostly short counts
        DeviceEntries loaded{};
        const int read = DecodeDeviceList(bytes, loaded);
        DeviceEntries firstOnes{};
        std::copy_n(loaded.begin(), read, firstOnes.begin());
        const std::vector<uint8_t> again = EncodeDeviceList(firstOnes);
        // Entries that were not read encode as 22 bytes each and are taken off, leaving what the
        // decoded ones used. With 2 read, that is 220 bytes less.
        const std::size_t used = again.size() - static_cast<std::size_t>(12 - read) * 22;
        ASSERT_LE(used, bytes.size());
        ASSERT_TRUE(std::equal(again.begin(), again.begin() + static_cast<std::ptrdiff_t>(used), bytes.begin()))
            << "round " << round;
        for (int i = read; i < 12; ++i)
            ASSERT_EQ(loaded[static_cast<std::size_t>(i)], DeviceEntry{});
    }
}

TEST(DeviceList, ConnectedFlagIsStoredAsItStands)
{
    DeviceEntries table{};
    table[3].Connected = -1;
    const auto bytes = EncodeDeviceList(table);
    ASSERT_GT(bytes.size(), 67u);
    // Three blank entries of 22 bytes put entry 3 at byte 66, and Connected is its first field.
    EXPECT_EQ(bytes[66], 0xFF);
    EXPECT_EQ(bytes[67], 0xFF);
}

TEST(DeviceList, UnwritableTargetIsReported)
{
    TempFolder dir;
    EXPECT_EQ(SaveDeviceList(dir / "no-such-folder" / kDeviceListFileName, DeviceEntries{}),
              DeviceListResult::CannotWrite);
}

TEST(DeviceList, ByteToHexGivesTwoUpperCaseDigits)
{
    EXPECT_EQ(ByteToHex(0), "00");
    EXPECT_EQ(ByteToHex(9), "09");
    EXPECT_EQ(ByteToHex(10), "0A");
    EXPECT_EQ(ByteToHex(16), "10");
    EXPECT_EQ(ByteToHex(171), "AB");
    EXPECT_EQ(ByteToHex(255), "FF");
}

}  // namespace
}  // namespace qz
