// What the SOURCE section offers and what the strips show, by family, channel and model code.
#include "screens/channel/SourceChoices.h"

#include <gtest/gtest.h>

using namespace qz::channel;

// Checks labels and shapes separately, because they do not go together: channel 13 with model 2
// has no label, yet its first shape is shown.
TEST(SourceChoices, ChoicesByClassAndModel)
{
    struct Case {
        int family;
        int channel; // index
        int model;
        const char* first;  // "" = label hidden
        const char* second;
        bool firstShape;
        bool secondShape;
    };
    // The rows pick channels on both sides of each change in the offer. Channel 12 turns from LINE
    // to DANTE between models 0 and 1, while channel 9 with model 1 still has LINE.
    const Case cases[] = {
        {0, 0, 0, "LINE", "MIC", true, true},       {0, 9, 1, "LINE", "", true, false},
        {0, 12, 0, "LINE", "", true, false},        {0, 12, 1, "DANTE", "", true, false},
        {0, 13, 2, "", "", true, false},            {0, 14, 0, "LINE", "USB", true, true},
        {0, 15, 1, "DANTE", "USB", true, true},     {0, 15, 2, "", "", true, true},
        {1, 15, 16, "LINE", "MIC", true, true},     {1, 20, 17, "LINE", "", true, false},
        {1, 24, 16, "LINE", "", true, false},       {1, 26, 17, "DANTE", "", true, false},
        {1, 27, 1, "DANTE", "", true, false},       {1, 25, 18, "", "", false, false},
        {1, 28, 16, "USB L", "", true, false},      {1, 29, 18, "USB R", "", true, false},
        // A model code no row lists (a mixer in firmware-update mode) offers nothing.
        {0, 12, 255, "", "", true, false},          {0, 14, 255, "", "", true, true},
        {1, 24, 255, "", "", false, false},
    };
    for (const Case& c : cases) {
        const SourceChoices s = SourceChoicesOf(InputParFamilyOf(c.family), c.channel, c.model);
        SCOPED_TRACE(testing::Message() << "family " << c.family << " channel " << c.channel << " model " << c.model);
        // A hidden label counts as "", whatever caption it may still carry, so the table needs no
        // extra column for visibility.
        EXPECT_EQ(s.labelShown[0] ? s.caption[0] : "", c.first);
        EXPECT_EQ(s.labelShown[1] ? s.caption[1] : "", c.second);
        EXPECT_EQ(s.shapeShown[0], c.firstShape);
        EXPECT_EQ(s.shapeShown[1], c.secondShape);
    }
}

// Covers the caption on the strip for both states of the source bit. Channel 14 with model 2 reads
// USB when clear and USB L when set, whereas channels 28 and 29 of family 1 read the same either
// way.
TEST(SourceChoices, StripCaptionsWithTheBitClearAndSet)
{
    struct Case {
        int family;
        int channel;
        int model;
        const char* clear; // nullptr: the strip keeps its caption
        const char* set;
    };
    const Case cases[] = {
        {0, 3, 0, "LINE", "MIC"},        {0, 10, 2, "LINE", "LINE"},     {0, 12, 1, "DANTE", "DANTE"},
        {0, 13, 2, nullptr, nullptr},    {0, 14, 2, "USB", "USB L"},     {0, 15, 0, "LINE", "USB R"},
        {0, 14, 1, "DANTE", "USB L"},    {1, 15, 16, "LINE", "MIC"},     {1, 23, 17, "LINE", "LINE"},
        {1, 25, 17, "DANTE", "DANTE"},   {1, 25, 18, nullptr, nullptr},  {1, 28, 18, "USB L", "USB L"},
        {1, 29, 16, "USB R", "USB R"},
    };
    for (const Case& c : cases) {
        const InputParFamily& f = InputParFamilyOf(c.family);
        SCOPED_TRACE(testing::Message() << "family " << c.family << " channel " << c.channel << " model " << c.model);
        const auto clear = StripSourceCaptionOf(f, c.channel, false, c.model);
        const auto set = StripSourceCaptionOf(f, c.channel, true, c.model);
        // "-" stands for no caption on both sides, so an empty optional matches nullptr and
        // differs from an empty string.
        EXPECT_EQ(clear.value_or("-"), c.clear ? c.clear : "-");
        EXPECT_EQ(set.value_or("-"), c.set ? c.set : "-");
    }
}
