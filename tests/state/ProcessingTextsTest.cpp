#include "state/ProcessingTexts.h"

#include <gtest/gtest.h>

namespace qz {
namespace {

// The texts the compressor, delay and eliminator fields show for their codes, as the screens
// list them: shortest decimal text, no trailing zeros.
TEST(ProcessingTexts, FieldTextsOfCodes)
{
    struct Case {
        CmpField field;
        int code;
        const char* text;
    };
    const Case cases[] = {
        {CmpField::Threshold, 0, "-30"},   {CmpField::Threshold, 1, "-29.8"}, {CmpField::Threshold, 88, "-12.4"},
        {CmpField::Threshold, 90, "-12"},  {CmpField::Threshold, 150, "0"},   {CmpField::Ratio, 0, "1:1 "},
        {CmpField::Ratio, 8, "9:1 "},      {CmpField::Ratio, 9, "10:1"},      {CmpField::Ratio, 31, "32:1"},
        {CmpField::Knee, 0, "0"},          {CmpField::Knee, 100, "100"},      {CmpField::Release, 0, "0.1"},
        {CmpField::Release, 1, "0.15"},    {CmpField::Release, 13, "1"},      {CmpField::Release, 26, "7.5"},
        {CmpField::Release, 29, "15"},     {CmpField::Attack, 0, "0.1"},      {CmpField::Attack, 3, "1"},
        {CmpField::Attack, 36, "100"},     {CmpField::Attack, 50, "1000"},
        // Codes outside a field's range show its nearest end and never read past a table.
        {CmpField::Ratio, 127, "32:1"},    {CmpField::Release, 200, "15"},    {CmpField::Attack, -3, "0.1"},
        {CmpField::Threshold, 255, "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CmpFieldText(c.field, c.code), c.text) << static_cast<int>(c.field) << " " << c.code;
}

TEST(ProcessingTexts, DelayAndDisplacementTexts)
{
    EXPECT_EQ(DelayText(0), "0");
    EXPECT_EQ(DelayText(1), "0.05");
    EXPECT_EQ(DelayText(3), "0.15");
    EXPECT_EQ(DelayText(20), "1");
    EXPECT_EQ(DelayText(247), "12.35");
    EXPECT_EQ(DelayText(319), "15.95");
    EXPECT_EQ(DelayText(2990), "149.5");
    EXPECT_EQ(DelayText(3000), "150");
    // The largest delay three bytes can hold.
    EXPECT_EQ(DelayText(65535 * 20 + 255), "65547.75");
    EXPECT_EQ(FeedbackDisplacementText(0), "2");
    EXPECT_EQ(FeedbackDisplacementText(1), "2.5");
    EXPECT_EQ(FeedbackDisplacementText(12), "8");
}

} // namespace
} // namespace qz
