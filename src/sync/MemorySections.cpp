#include "sync/MemorySections.h"

namespace qz::sync {

namespace {

constexpr SectionTable kSections16{{{256, 383},
                                    {384, 489},
                                    {490, 553},
                                    {554, 941},
                                    {942, 1208},
                                    {1209, 1275},
                                    {1276, 1382},
                                    {1383, 1673},
                                    {1674, 1677},
                                    {1678, 1728},
                                    {1729, 1751},
                                    {1752, 1766},
                                    {1767, 1833},
                                    {1834, 1894},
                                    {1895, 2047}}};

constexpr SectionTable kSections28{{{256, 511},
                                    {512, 723},
                                    {724, 859},
                                    {860, 1627},
                                    {1628, 2228},
                                    {2229, 2374},
                                    {2375, 2481},
                                    {2482, 2914},
                                    {2915, 2918},
                                    {2919, 2993},
                                    {2994, 3034},
                                    {3035, 3058},
                                    {3059, 3189},
                                    {3190, 3258},
                                    {3259, 3359}}};

}  // namespace

const SectionTable& SectionsOf(int family)
{
    return family == 1 ? kSections28 : kSections16;
}

int SectionOf(int family, int address)
{
    const SectionTable& sections = SectionsOf(family);
    for (int s = 0; s < kSectionCount; ++s)
        if (address >= sections[s].first && address <= sections[s].last)
            return s;
    return -1;
}

void SplitSections(int family, int start, int count, const std::function<void(int section)>& refresh)
{
    if (count <= 0)
        return;
    const long long last = static_cast<long long>(start) + count - 1;
    const SectionTable& sections = SectionsOf(family);
    for (int s = 0; s < kSectionCount; ++s)
        if (sections[s].last >= start && sections[s].first <= last)
            refresh(s);
}

}  // namespace qz::sync
