#pragma once
// Where the ducker editor of each family finds its fields in a slot's mix record, and how
// its channel cells are laid out. Record offsets are offsets into StateRecord16/28.

#include "state/ChannelMask.h"

#include <array>

namespace qz::effects {

inline constexpr double kDuckerCellLeft = 980.0;  // left edge of the first channel column
inline constexpr double kDuckerCellWidth = 735.0;
inline constexpr double kDuckerCellHeight = 1020.0;
inline constexpr int kDuckerCellsPerRow = 16;
inline constexpr int kDuckerParams = 4;           // threshold, hold and the two time fields
inline constexpr int kDuckerAttMax = 80;

struct DuckerRecordMap {
    int family = 0;
    int channels = 16; // channels with a priority switch and an attenuation
    int cells = 16;    // channel cells of the window (family 1 keeps two empty)
    std::array<double, 2> rowTops{2040, 3060};
    MaskRef priorityMask;
    int duckerOn = 0;
    int duckerRel = 0;
    int duckerAtk = 0;
    int duckerHold = 0;
    int duckerThr = 0;
    int duckerAtt = 0;
    int recordSize = 0;

    int Rows() const { return (cells + kDuckerCellsPerRow - 1) / kDuckerCellsPerRow; }
    // Record offset of parameter field f: threshold, hold, then the field captioned
    // "REL (ms)" (DuckerAtk) and the one captioned "ATK (ms)" (DuckerRel).
    int ParamOffset(int f) const;
};

const DuckerRecordMap& DuckerMapFor(int family);

} // namespace qz::effects
