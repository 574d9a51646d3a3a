/*
 * Turns the member offsets of two record structs into constant tables, so the same equaliser code
 * can address either layout by byte offset. Fields completes the family, channel count and mask
 * width handed to it, and EqRecordMapFor picks a finished table.
 */
#include "screens/channel_eq/EqRecordMap.h"

#include "state/StateRecord16.h"
#include "state/StateRecord28.h"

#include <cstddef>

namespace qz::channel_eq {

namespace {

#define QZ_EQ_OFFSET(Record, Field) static_cast<int>(offsetof(Record, Field))

template <typename Record>
constexpr EqRecordMap Fields(EqRecordMap map)
{
    // BandOffset applies this one stride to whichever band field it is given, so the per-band
    // arrays must share InEqType's row count.
    map.bandStride = decltype(Record::InEqType)::Rows;
    map.inEqMorphMask = QZ_EQ_OFFSET(Record, InEqMorphMask);
    map.inEqBypMask = QZ_EQ_OFFSET(Record, InEqBypMask);
    map.inEqType = QZ_EQ_OFFSET(Record, InEqType);
    map.inEqFreqHi = QZ_EQ_OFFSET(Record, InEqFreqHi);
    map.inEqFreqLo = QZ_EQ_OFFSET(Record, InEqFreqLo);
    map.inEqQ = QZ_EQ_OFFSET(Record, InEqQ);
    map.inEqGain = QZ_EQ_OFFSET(Record, InEqGain);
    map.inEqMorphGain = QZ_EQ_OFFSET(Record, InEqMorphGain);
    map.inHPMask = QZ_EQ_OFFSET(Record, InHPMask);
    map.inHPFreqHi = QZ_EQ_OFFSET(Record, InHPFreqHi);
    map.inHPFreqLo = QZ_EQ_OFFSET(Record, InHPFreqLo);
    map.recordSize = static_cast<int>(sizeof(Record));
    return map;
}

#undef QZ_EQ_OFFSET

constexpr EqRecordMap kFamily16 = Fields<StateRecord16>({.family = 0, .channels = 16, .maskBytes = 2});
constexpr EqRecordMap kFamily28 = Fields<StateRecord28>({.family = 1, .channels = 30, .maskBytes = 4});

} // namespace

// A family other than 1 gets the 16-channel table. The constants last for the whole program, so
// ModGraph can keep the reference.
const EqRecordMap& EqRecordMapFor(int family) { return family == 1 ? kFamily28 : kFamily16; }

} // namespace qz::channel_eq
