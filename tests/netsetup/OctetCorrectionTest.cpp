// The octet correction of the network pages' address boxes and the byte a box stands for.

#include "setup/OctetCorrection.h"

#include <gtest/gtest.h>

namespace qz {
namespace {

struct CorrectionCase {
    OctetBox box;
    int index;
    const char* typed;
    const char* shown;
};

class OctetCorrectionTest : public testing::TestWithParam<CorrectionCase> {};

TEST_P(OctetCorrectionTest, EditedBoxShowsTheBoundItCrossedOrTheTextAsTyped)
{
    const CorrectionCase& c = GetParam();
    EXPECT_EQ(CorrectOctet(c.box, c.index, c.typed), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OctetCorrectionTest,
    testing::Values(
        // First octet of an address: 1..223.
        CorrectionCase{OctetBox::Address, 0, "0", "1"}, CorrectionCase{OctetBox::Address, 0, "224", "223"},
        CorrectionCase{OctetBox::Address, 0, "-1", "1"}, CorrectionCase{OctetBox::Address, 0, "223", "223"},
        CorrectionCase{OctetBox::Address, 0, "0.4", "1"},
        // Middle octets: 0..254.
        CorrectionCase{OctetBox::Address, 1, "255", "254"}, CorrectionCase{OctetBox::Address, 2, "-1", "0"},
        CorrectionCase{OctetBox::Address, 2, "0", "0"},
        // Last octet: 1..254.
        CorrectionCase{OctetBox::Address, 3, "255", "254"}, CorrectionCase{OctetBox::Address, 3, "-1", "1"},
        CorrectionCase{OctetBox::Address, 3, "254.5", "254.5"}, CorrectionCase{OctetBox::Address, 3, "254.6", "254"},
        // Masks: 0..255 in every box.
        CorrectionCase{OctetBox::Mask, 0, "256", "255"}, CorrectionCase{OctetBox::Mask, 3, "999", "255"},
        CorrectionCase{OctetBox::Mask, 1, "-1", "0"}, CorrectionCase{OctetBox::Mask, 0, "0", "0"},
        // In range: the text stays as typed, leading zeros, sign, point and blanks included.
        CorrectionCase{OctetBox::Address, 1, "007", "007"}, CorrectionCase{OctetBox::Mask, 2, "+12", "+12"},
        CorrectionCase{OctetBox::Address, 2, " 9 ", " 9 "}, CorrectionCase{OctetBox::Mask, 2, "1.5", "1.5"},
        // Not a number: the box is emptied.
        CorrectionCase{OctetBox::Address, 1, "19a", ""}, CorrectionCase{OctetBox::Mask, 0, "-", ""},
        CorrectionCase{OctetBox::Address, 0, ".", ""}, CorrectionCase{OctetBox::Mask, 0, "1e2", ""},
        CorrectionCase{OctetBox::Mask, 0, "0x1", ""}, CorrectionCase{OctetBox::Address, 0, "", ""},
        CorrectionCase{OctetBox::Address, 0, "1.2.3", ""}));

TEST(OctetByteTest, ABoxStandsForItsRoundedNumber)
{
    EXPECT_EQ(OctetByte("007"), 7);
    EXPECT_EQ(OctetByte(" 255 "), 255);
    EXPECT_EQ(OctetByte("2.5"), 2);  // halves go to the even neighbour
    EXPECT_EQ(OctetByte("3.5"), 4);
    EXPECT_EQ(OctetByte("-0.4"), 0);
    EXPECT_EQ(OctetByte("256"), std::nullopt);
    EXPECT_EQ(OctetByte("-1"), std::nullopt);
    EXPECT_EQ(OctetByte(""), std::nullopt);
    EXPECT_EQ(OctetByte("1a"), std::nullopt);
}

}  // namespace
}  // namespace qz
