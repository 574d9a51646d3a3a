/*
 * Turns typed levels into fader codes and the codes back into text, which checks both the clamping
 * at the ends of the range and the rounding to the nearest step a code can show.
 */
#include "screens/strips/TypedLevel.h"

#include "state/ValueLaws.h"

#include <gtest/gtest.h>

using namespace qz::strips;

namespace {

TEST(TypedLevel, CodesOfTypedLevels)
{
    struct Case {
        double typed;
        int range;
        int code;
        const char* text;
    };
    // With range 191, 13.0 is held at code 191 and reads "12". The lowest step begins between the
    // two close cases: -90.25 gives code 0, -90.2 gives code 1.
    const Case cases[] = {
        {13.0, 191, 191, "12"},  {12.0, 191, 191, "12"},   {3.0, 131, 131, "0"},
        {-100.0, 191, 0, "-00"}, {-90.5, 191, 0, "-00"},   {-61.5, 191, 10, "-63"},
        {-90.25, 191, 0, "-00"}, {-90.2, 191, 1, "-90"},   {-12.4, 191, 76, "-12.5"},
        {6.0, 191, 161, "6"}  ,  {0.0, 131, 131, "0"},     {-90.2, 131, 1, "-90"},
    };
    for (const auto& c : cases) {
        const int code = TypedLevelCode(c.typed, c.range);
        EXPECT_EQ(code, c.code) << c.typed;
        EXPECT_EQ(qz::FaderCodeToText(static_cast<uint8_t>(code)), c.text) << c.typed;
    }
}

} // namespace
