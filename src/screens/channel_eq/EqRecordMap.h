#pragma once
// Where the channel equaliser finds its fields in a slot's mix record, per family (offsets into
// StateRecord16/28).

#include "state/ChannelMask.h"

namespace qz::channel_eq {

inline constexpr int kBands = 4;
inline constexpr int kHighPassHandle = 4;

struct EqRecordMap {
    int family = 0;
    int channels = 16;
    int bandStride = 16; // record distance between two bands of one channel
    int maskBytes = 2;
    int inEqMorphMask = 0;
    int inEqBypMask = 0;
    int inEqType = 0;
    int inEqFreqHi = 0;
    int inEqFreqLo = 0;
    int inEqQ = 0;
    int inEqGain = 0;
    int inEqMorphGain = 0;
    int inHPMask = 0;
    int inHPFreqHi = 0;
    int inHPFreqLo = 0;
    int recordSize = 0;

    int BandOffset(int field, int channel, int band) const { return field + channel + bandStride * band; }
    MaskRef MorphMask() const { return {inEqMorphMask, 1, maskBytes}; }
    MaskRef EqOffMask() const { return {inEqBypMask, 1, maskBytes}; }
    MaskRef HighPassMask() const { return {inHPMask, 1, maskBytes}; }
};

const EqRecordMap& EqRecordMapFor(int family);

inline int PartnerOf(int channel) { return channel % 2 == 0 ? channel + 1 : channel - 1; }

} // namespace qz::channel_eq
