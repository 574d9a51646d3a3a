/*
 * Checks the connect rules that need neither mixer nor link: minimum firmware and refusal text,
 * typed octets, the scan range file and its expansion into hosts, and the eight address boxes. In
 * the range and in the boxes, indexes 0 to 3 are the first address and 4 to 7 the last. Families
 * are passed here as 0 and 1, not as 16 and 28.
 */
#include "link/connect/FirmwareRules.h"
#include "link/connect/ScanRange.h"
#include "link/connect/TypedNumber.h"

#include <gtest/gtest.h>

using namespace qz::connect;

TEST(FirmwareRules, MinimumPerFamily)
{
    struct Case { int16_t family; uint8_t major, minor, patch; bool accepted; };
    // Version 0.12.0 passes although its major number is below that of 1.1.9. The parts are
    // weighed into one number, where 0.12.0 counts 120 and 1.1.9 counts 119.
    const Case cases[] = {
        {0, 1, 1, 9, true},  {0, 1, 1, 8, false}, {0, 2, 0, 0, true}, {0, 0, 12, 0, true},
        {1, 0, 0, 7, false}, {1, 0, 0, 8, true},  {1, 0, 1, 0, true}, {1, 0, 0, 12, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FirmwareAccepted(c.family, c.major, c.minor, c.patch), c.accepted)
            << c.family << " " << int(c.major) << "." << int(c.minor) << "." << int(c.patch);
    // The largest parts give 255 * 111, which fits weights of 100, 10 and 1 and stays within a
    // signed 16-bit value.
    EXPECT_EQ(FirmwareValue(255, 255, 255), 28305);
}

TEST(FirmwareRules, RefusalTexts)
{
    EXPECT_EQ(FirmwareRefusalText(0, 1, 1, 8),
              "Detected Fw version 1.1.8.\r\nThe software supports version v1.1.9 or higher,\r\n"
              "please update the Fw.");
    EXPECT_EQ(FirmwareRefusalText(1, 0, 0, 7),
              "Detected Fw version 0.0.7.\r\nThe software supports version v0.0.8 or higher,\r\n"
              "please update the Fw.");
}

TEST(TypedNumber, AddressOctets)
{
    struct Case { const char* text; std::optional<int> octet; };
    // Halves round to the even neighbour, so 2.5 gives 2 while 3.5 gives 4. Outer spaces and
    // leading zeros are accepted; an exponent, trailing letters or a value outside 0 to 255 gives
    // no octet.
    const Case cases[] = {
        {"192", 192}, {"000", 0}, {"007", 7}, {" 12 ", 12}, {"2.5", 2}, {"3.5", 4},
        {"255", 255}, {"256", std::nullopt}, {"-1", std::nullopt}, {"", std::nullopt},
        {"abc", std::nullopt}, {"1e3", std::nullopt}, {"99999999999999999999", std::nullopt},
        {"12a", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadAddressOctet(c.text), c.octet) << c.text;
}

TEST(ScanRangeFile, RoundTripKeepsSpareBytes)
{
    std::vector<uint8_t> file(kScanRangeFileSize);
    for (std::size_t i = 0; i < 8; ++i)
        file[i] = static_cast<uint8_t>(0xA0 + i);
    const int16_t octets[8] = {192, 168, 0, 1, 192, 168, 0, 254};
    for (int i = 0; i < 8; ++i) {
        // Each octet takes two bytes, low byte first, after eight spare ones. The last octet, 254,
        // becomes FE 00 at offsets 22 and 23.
        file[8 + 2 * i] = static_cast<uint8_t>(octets[i] & 0xFF);
        file[9 + 2 * i] = static_cast<uint8_t>(octets[i] >> 8);
    }
    const auto range = ReadScanRange(file, {});
    EXPECT_EQ(range.octets[1], 168);
    EXPECT_EQ(range.octets[7], 254);
    const auto written = WriteScanRange(range);
    ASSERT_EQ(written.size(), file.size());
    EXPECT_TRUE(std::equal(written.begin(), written.end(), file.begin()));
}

TEST(ScanRangeFile, ShortFileLeavesRangeAsItWas)
{
    ScanRange current;
    current.octets = {10, 0, 0, 1, 10, 0, 0, 9};
    current.spare[0] = 7;
    // 23 is one byte short of a full file. The 0xFF filling would show in the result if a short
    // file were read in part.
    for (std::size_t size : {0u, 1u, 23u}) {
        const std::vector<uint8_t> file(size, 0xFF);
        const auto read = ReadScanRange(file, current);
        EXPECT_EQ(read.octets, current.octets) << size;
        EXPECT_EQ(read.spare, current.spare) << size;
    }
}

TEST(ScanRangeFile, Expansion)
{
    ScanRange range;
    range.octets = {192, 168, 0, 1, 192, 168, 0, 254};
    const auto hosts = ExpandScanRange(range);
    // Both ends belong to the range, so 1 to 254 gives 254 hosts.
    ASSERT_EQ(hosts.size(), 254u);
    EXPECT_EQ(hosts.front(), "192.168.0.1");
    EXPECT_EQ(hosts.back(), "192.168.0.254");

    range.octets = {127, 0, 0, 5, 127, 0, 0, 5};
    EXPECT_EQ(ExpandScanRange(range), std::vector<std::string>{"127.0.0.5"});
    // A last address below the first gives no hosts, and so does the octet of 300 further down.
    range.octets = {127, 0, 0, 5, 127, 0, 0, 4};
    EXPECT_TRUE(ExpandScanRange(range).empty());
    range.octets = {127, 0, 300, 5, 127, 0, 0, 6};
    EXPECT_TRUE(ExpandScanRange(range).empty());
}

TEST(ScanRangeBoxes, RulesClampAndFollow)
{
    ScanRangeBoxes boxes;
    boxes.Load(ScanRange{});  // a missing file: zeros become 1.0.0.1
    EXPECT_EQ(boxes.Text(0), "1");
    EXPECT_EQ(boxes.Text(1), "0");
    EXPECT_EQ(boxes.Text(3), "1");
    EXPECT_EQ(boxes.Text(7), "1");

    boxes.SetText(1, "300");
    EXPECT_EQ(boxes.Text(1), "255");
    // The box of the last address is pulled up with the first, so the range cannot end below its
    // start.
    EXPECT_EQ(boxes.Text(5), "255");
    boxes.SetText(0, "0");
    EXPECT_EQ(boxes.Text(0), "1");
    // The leading octet is held between 1 and 223, a narrower range than the 0 to 255 of box 1.
    boxes.SetText(0, "224");
    EXPECT_EQ(boxes.Text(0), "223");
    EXPECT_EQ(boxes.Text(4), "223");
    boxes.SetText(2, "letters");
    EXPECT_EQ(boxes.Text(2), "");
    // One empty box is enough for the boxes to give no range.
    EXPECT_FALSE(boxes.Range({}));
}

TEST(ScanRangeBoxes, LastNeverBelowFirst)
{
    ScanRangeBoxes boxes;
    boxes.Load(ScanRange{{}, {127, 0, 0, 10, 127, 0, 0, 20}});
    boxes.SetText(7, "9");
    EXPECT_EQ(boxes.Text(7), "10");

    boxes.SetText(7, "9");  // still 10
    // Lowering the first address to 9 is what lets the last one become 9 on the next line.
    boxes.SetText(3, "9");
    boxes.SetText(7, "9");
    EXPECT_EQ(boxes.Text(7), "9");
    boxes.SetText(3, "10");
    // Here the first address is held down to the last, 9, whereas boxes 0 and 1 in the test above
    // raised theirs.
    EXPECT_EQ(boxes.Text(3), "9");

    boxes.SetText(7, "10");  // 10 is not below 9: nothing changes
    EXPECT_EQ(boxes.Text(3), "9");
    EXPECT_EQ(boxes.Text(7), "10");

    ScanRange base;
    base.spare[3] = 0x55;
    // The octets come from the boxes and the spare bytes from the base, so saving an edited range
    // keeps them.
    const auto range = boxes.Range(base);
    ASSERT_TRUE(range);
    EXPECT_EQ(range->spare[3], 0x55);
    EXPECT_EQ(range->octets[3], 9);
    EXPECT_EQ(range->octets[7], 10);
}
