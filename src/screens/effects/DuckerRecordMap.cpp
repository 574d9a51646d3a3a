/*
 * Builds one constant table per family from the record structs themselves, so the offsets follow
 * when a struct's layout changes. DuckerMapFor picks the table, and ParamOffset translates a
 * parameter field's index into one of its offsets.
 */
#include "screens/effects/DuckerRecordMap.h"

#include "state/StateRecord16.h"
#include "state/StateRecord28.h"

#include <cstddef>

namespace qz::effects {

namespace {

#define QZ_DUCKER_OFFSET(Record, Field) static_cast<int>(offsetof(Record, Field))

template <typename Record>
constexpr DuckerRecordMap DuckerFields(int family, int channels, int cells, int maskBytes)
{
    DuckerRecordMap map;
    map.family = family;
    map.channels = channels;
    map.cells = cells;
    map.priorityMask = {QZ_DUCKER_OFFSET(Record, DuckerPriorityMask), 1, maskBytes};
    map.duckerOn = QZ_DUCKER_OFFSET(Record, DuckerOn);
    map.duckerRel = QZ_DUCKER_OFFSET(Record, DuckerRel);
    map.duckerAtk = QZ_DUCKER_OFFSET(Record, DuckerAtk);
    map.duckerHold = QZ_DUCKER_OFFSET(Record, DuckerHold);
    map.duckerThr = QZ_DUCKER_OFFSET(Record, DuckerThr);
    map.duckerAtt = QZ_DUCKER_OFFSET(Record, DuckerAtt);
    map.recordSize = static_cast<int>(sizeof(Record));
    return map;
}

#undef QZ_DUCKER_OFFSET

// Two mask bytes give 16 bits, one per channel; four give 32, two more than the 30 channels of
// family 1.
constexpr DuckerRecordMap kFamily16 = DuckerFields<StateRecord16>(0, 16, 16, 2);
constexpr DuckerRecordMap kFamily28 = DuckerFields<StateRecord28>(1, 30, 32, 4);

} // namespace

int DuckerRecordMap::ParamOffset(int f) const
{
    switch (f) {
    case 0: return duckerThr;
    case 1: return duckerHold;
    case 2: return duckerAtk;
    default: return duckerRel;
    }
}

// Any family other than 1 gets the 16-channel map. The result refers to a constant that lives as
// long as the program, so callers may keep the reference.
const DuckerRecordMap& DuckerMapFor(int family)
{
    return family == 1 ? kFamily28 : kFamily16;
}

} // namespace qz::effects
