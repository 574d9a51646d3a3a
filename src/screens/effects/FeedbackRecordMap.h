#pragma once
// Where the feedback-eliminator editor of each family finds its fields in a slot's mix
// record, and how many source choices each unit offers. Record offsets are offsets into
// StateRecord16/28.

namespace qz::effects {

inline constexpr int kFeedbackUnits = 2;
inline constexpr int kFreqDispMax = 12; // 2 + 0.5 x code Hz, 2..8 Hz

struct FeedbackRecordMap {
    int family = 0;
    int choices = 9; // "NONE" and the channels a unit can be assigned to
    int fbkOffMask = 0;
    int fbkFreqDisp = 0;
    int fbkSrcChn = 0;
    int recordSize = 0;
};

const FeedbackRecordMap& FeedbackMapFor(int family);

} // namespace qz::effects
