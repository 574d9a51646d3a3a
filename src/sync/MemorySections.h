#pragma once
// The fifteen fixed ranges of device addresses in which a mix block is compared with the
// program's copy, per family, and the split of a received block into the sections it overlaps.

#include <array>
#include <functional>

namespace qz::sync {

struct MemorySection {
    int first;  // device addresses, inclusive
    int last;
};

inline constexpr int kSectionCount = 15;
using SectionTable = std::array<MemorySection, kSectionCount>;

// Family 0 ends at 2047: its last section also takes the reserved tail past 1965, so every byte
// of the mix block belongs to one section. Family 1 ends at 3359.
const SectionTable& SectionsOf(int family);

// Index 0..14 of the section holding the address; -1 when none does.
int SectionOf(int family, int address);

// Calls `refresh` with the index of every section the block start .. start + count - 1
// overlaps, in address order; nothing for a block that overlaps none.
void SplitSections(int family, int start, int count, const std::function<void(int section)>& refresh);

}  // namespace qz::sync
