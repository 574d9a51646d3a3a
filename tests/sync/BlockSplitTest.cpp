// Which memory sections a received block reaches.

#include "sync/MemorySections.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One received block and the run of sections it must reach; the block's last byte is start + count
// - 1.
struct SplitCase {
    int family;
    int start;
    int count;
    int firstSection;  // 1-based, as the sections are numbered; 0 = none
    int lastSection;
};

std::vector<int> Refreshed(int family, int start, int count)
{
    std::vector<int> sections;
    // The callback gets indexes from 0, so one is added to match the numbering of the cases.
    qz::sync::SplitSections(family, start, count, [&](int s) { sections.push_back(s + 1); });
    return sections;
}

TEST(BlockSplit, EveryOverlappedSectionInAddressOrder)
{
    // Many cases sit on a border: bytes 383 and 384 reach sections 1 and 2, while 200..299 reaches
    // only section 1, since no section covers addresses below 256.
    const SplitCase cases[] = {
        {0, 256, 1, 1, 1},     {0, 300, 100, 1, 2},   {0, 383, 2, 1, 2},    {0, 384, 1, 2, 2},
        {0, 1900, 1, 15, 15},  {0, 1834, 200, 14, 15}, {0, 256, 1792, 1, 15}, {0, 1965, 1, 15, 15},
        {0, 2047, 1, 15, 15},  {0, 1383, 665, 8, 15}, {0, 0, 256, 0, 0},    {0, 200, 100, 1, 1},
        {1, 512, 256, 2, 3},   {1, 512, 212, 2, 2},   {1, 2816, 256, 8, 13}, {1, 3072, 256, 13, 15},
        {1, 3328, 32, 15, 15}, {1, 256, 2000, 1, 6},  {1, 3311, 1, 15, 15},  {1, 2482, 719, 8, 14},
    };
    for (const SplitCase& c : cases) {
        std::vector<int> expected;
        // The s >= 1 test keeps the 0, 0 case empty; without it the loop would expect a section 0.
        for (int s = c.firstSection; s >= 1 && s <= c.lastSection; ++s)
            expected.push_back(s);
        EXPECT_EQ(Refreshed(c.family, c.start, c.count), expected)
            << "family " << c.family << " block (" << c.start << ", " << c.count << ")";
    }
}

TEST(BlockSplit, SectionsCoverTheMixBlockEndToEnd)
{
    for (int family : {0, 1}) {
        const auto& sections = qz::sync::SectionsOf(family);
        EXPECT_EQ(sections.front().first, 256);
        EXPECT_EQ(sections.back().last, family == 1 ? 3359 : 2047);
        // Both ends are inclusive, so a start one past the previous last rules out gaps and
        // overlaps.
        for (std::size_t s = 1; s < sections.size(); ++s)
            EXPECT_EQ(sections[s].first, sections[s - 1].last + 1) << "family " << family << " section " << s + 1;
    }
}

}  // namespace
