/*
 * Checks which two meters a strip paints and how a level sets the height, visibility and position
 * of the cover over a meter column. The first test runs its cases through RecordMapFor and
 * StripMeterSourcesOf, with a record holding just the bytes a case names. The second passes the
 * result of CalcValScalaBusVum to NextCoverLook together with an earlier look.
 */
#include "screens/strips/StripMeterPlan.h"
#include "state/MeterScales.h"

#include <gtest/gtest.h>

#include <vector>

using namespace qz::strips;

namespace {

struct SourceCase {
    const char* name;
    int family;
    int view;
    int strip;
    std::vector<std::pair<int, uint8_t>> recordBytes;
    std::optional<std::pair<int, int>> meters;
};

TEST(StripMeterPlan, MeterIndicesPerView)
{
    // Left is 4 * strip + 2, or + 3 once the strip's pick bit is set: strip 5 gives 22 or 23. In
    // "28 aux6", strip 29 is bit 5 of its byte, hence 0x20, and 4 * 29 + 3 = 119.
    const SourceCase cases[] = {
        {"main", 0, 0, 7, {}, std::pair{30, 31}},
        {"aux2 pick after fader", 0, 2, 5, {{882, 0x20}}, std::pair{23, 121}},
        {"aux2 pick before fader", 0, 2, 5, {}, std::pair{22, 121}},
        {"fx4", 0, 8, 15, {}, std::pair{62, 164 + 48 + 15}},
        {"mix view paints nothing", 0, 9, 0, {}, std::nullopt},
        {"28 aux6", 1, 6, 29, {{1749 + 5, 0x20}}, std::pair{119, 182 + 160 + 29}},
        {"fx1 unlinked leaves 16 alone", 1, 7, 16, {}, std::nullopt},
        {"fx1 linked paints 16 from fx5", 1, 7, 16, {{2046, 0x01}, {1605 + 4 + 8, 0x01}}, std::pair{67, 390}},
        {"fx1 linked strip 0 from fx1", 1, 7, 0, {{2046, 0x01}, {1605 + 4 + 8, 0x01}}, std::pair{2, 374}},
        {"fx5 linked paints nothing", 1, 11, 16, {{2046, 0x01}}, std::nullopt},
        {"fx5 unlinked", 1, 11, 16, {{1605 + 4 + 8, 0x01}}, std::pair{67, 390}},
        {"fx5 leaves 0..15 alone", 1, 11, 0, {}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto& map = RecordMapFor(c.family);
        std::vector<uint8_t> record(static_cast<size_t>(map.recordSize), 0);
        for (auto [offset, value] : c.recordBytes)
            record[static_cast<size_t>(offset)] = value;
        const auto sources = StripMeterSourcesOf(map, c.view, c.strip, record);
        // An empty result means the strip isn't painted. Equality is asserted first, so both sides
        // hold a value when they are read below.
        ASSERT_EQ(sources.has_value(), c.meters.has_value());
        if (!sources)
            continue;
        EXPECT_EQ(sources->left, c.meters->first);
        EXPECT_EQ(sources->right, c.meters->second);
        EXPECT_EQ(sources->scaleMode, c.view == 0 ? 0 : 1);
        EXPECT_EQ(sources->restHeight, c.view == 0 ? 1510.0f : 2235.0f);
    }
}

TEST(StripMeterPlan, CoverFollowsTheLevel)
{
    // The next look builds on this one: in the cases top stays at 40 unless the level is at or
    // below the floor, which puts it back to 0.
    const CoverLook lowered{500.0f, false, 40.0f};
    struct Case {
        float db;
        float rest;
        CoverLook expected;
    };
    const Case cases[] = {
        {-60.0f, 1510.0f, {1510.0f, true, 0.0f}}, // at the floor: rest over the whole column
        {-75.0f, 2235.0f, {2235.0f, true, 0.0f}},
        {0.5f, 1510.0f, {0.0f, false, 40.0f}},    // above 0 dB: whole column lit
        {-45.0f, 1510.0f, {1310.0f, true, 40.0f}},
    };
    for (const auto& c : cases) {
        const int mode = c.rest == 1510.0f ? 0 : 1;
        const auto next = NextCoverLook(lowered, c.db, qz::CalcValScalaBusVum(c.db, mode), c.rest);
        EXPECT_FLOAT_EQ(next.height, c.expected.height) << c.db;
        EXPECT_EQ(next.visible, c.expected.visible) << c.db;
        EXPECT_FLOAT_EQ(next.top, c.expected.top) << c.db;
    }
    // The cover hides once its height drops below 10, so 10 itself still shows.
    EXPECT_TRUE(NextCoverLook(lowered, -1.0f, 10.0f, 1510.0f).visible);
    EXPECT_FALSE(NextCoverLook(lowered, -1.0f, 9.99f, 1510.0f).visible);
    EXPECT_EQ(ClipLedColour(true), kLedClipLit);
    EXPECT_EQ(ClipLedColour(false), kLedDark);
    EXPECT_EQ(GateLedColour(true), kLedGateLit);
}

} // namespace
