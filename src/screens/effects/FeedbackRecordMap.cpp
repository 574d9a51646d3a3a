/*
 * Builds one field map per family at compile time with offsetof on that family's record struct, so
 * the offsets follow the struct when its layout changes.
 */
#include "screens/effects/FeedbackRecordMap.h"

#include "state/StateRecord16.h"
#include "state/StateRecord28.h"

#include <cstddef>

namespace qz::effects {

namespace {

template <typename Record>
constexpr FeedbackRecordMap FeedbackFields(int family, int choices)
{
    FeedbackRecordMap map;
    map.family = family;
    map.choices = choices;
    map.fbkOffMask = static_cast<int>(offsetof(Record, FbkOffMask));
    map.fbkFreqDisp = static_cast<int>(offsetof(Record, FbkFreqDisp));
    map.fbkSrcChn = static_cast<int>(offsetof(Record, FbkSrcChn));
    map.recordSize = static_cast<int>(sizeof(Record));
    return map;
}

// Choice 0 is "NONE", so 9 choices leave 8 channels and 17 leave 16.
constexpr FeedbackRecordMap kFamily16 = FeedbackFields<StateRecord16>(0, 9);
constexpr FeedbackRecordMap kFamily28 = FeedbackFields<StateRecord28>(1, 17);

} // namespace

const FeedbackRecordMap& FeedbackMapFor(int family)
{
    // A family other than 1 gets the 16-channel map.
    return family == 1 ? kFamily28 : kFamily16;
}

} // namespace qz::effects
