#pragma once
// Where the input strips find their fields in a slot's mix record, per family, and the
// channel-mask arithmetic they share. Record offsets are offsets into StateRecord16/28.

#include "state/ChannelMask.h"

#include <cstdint>

namespace qz::strips {

struct StripRecordMap {
    int family = 0;
    int strips = 16;
    int pairs = 8;
    int views = 9;       // views 0..views-1 exist
    int auxBuses = 4;
    int effects = 4;
    int maskBytes = 2;   // width of a channel mask
    int inMuteMask = 0;
    int inFader = 0;
    int inPan = 0;
    int efxSendPaflMask = 0;
    int efxSend = 0;
    int efxStride = 4;   // effects per row of the send and pick tables
    int auxSendPaflMask = 0;
    int auxSend = 0;
    int auxStride = 4;
    int inSoloPaflMask = 0;
    int inSoloMask = 0;
    int efxLinkMask = -1; // family 1 only
    int inMuteGroupMask = 0;
    int dcaMask = 0;
    int inSoloGroupMask = 0;
    int muteGroupDeviceAddress = 0;
    int soloGroupDeviceAddress = 0;
    int recordSize = 0;
};

const StripRecordMap& RecordMapFor(int family);

MaskRef InMuteMaskRef(const StripRecordMap& map);
MaskRef InSoloMaskRef(const StripRecordMap& map);
MaskRef InSoloPaflMaskRef(const StripRecordMap& map);
MaskRef AuxSendPaflMaskRef(const StripRecordMap& map, int aux);
// Two bytes per effect in both families.
MaskRef EfxSendPaflMaskRef(const StripRecordMap& map, int effect);
// Group-interleaved tables: byte j of entry g at base + g + 4j.
MaskRef MuteGroupMaskRef(const StripRecordMap& map, int group);
MaskRef SoloGroupMaskRef(const StripRecordMap& map, int group);
MaskRef DcaMaskRef(const StripRecordMap& map, int dca);

// The partner of a channel in its linked pair.
inline int PartnerOf(int channel) { return (channel % 2 == 0) ? channel + 1 : channel - 1; }

} // namespace qz::strips
