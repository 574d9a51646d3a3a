#include "screens/strips/TypedLevel.h"

#include "state/ValueLaws.h"

#include <gtest/gtest.h>

using namespace qz::strips;

namespace {

TEST(TypedLevel, KeyFilter)
{
    for (char32_t k : {U'0', U'9', U'+', U'-', char32_t{8}, char32_t{3}, char32_t{22}, char32_t{24}, char32_t{26}})
        EXPECT_EQ(ClassifyLevelKey(k), LevelKey::Pass) << static_cast<int>(k);
    EXPECT_EQ(ClassifyLevelKey(U','), LevelKey::Dot);
    EXPECT_EQ(ClassifyLevelKey(U'.'), LevelKey::Dot);
    EXPECT_EQ(ClassifyLevelKey(char32_t{13}), LevelKey::Apply);
    for (char32_t k : {U'a', U'e', U' ', U'?', char32_t{27}})
        EXPECT_EQ(ClassifyLevelKey(k), LevelKey::Reject) << static_cast<int>(k);
}

TEST(TypedLevel, ParsesOnlyWholeNumbers)
{
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"5.5", 5.5},   {"-12.4", -12.4}, {"+3", 3.0},         {" 13 ", 13.0},
        {".5", 0.5},    {"-90.25", -90.25}, {"", std::nullopt}, {"abc", std::nullopt},
        {"5?", std::nullopt}, {"-", std::nullopt}, {"--3", std::nullopt}, {"1e3", std::nullopt},
        {"nan", std::nullopt}, {"5,5", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseTypedLevel(c.text), c.value) << c.text;
}

TEST(TypedLevel, CodesOfTypedLevels)
{
    struct Case {
        double typed;
        int range;
        int code;
        const char* text;
    };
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
