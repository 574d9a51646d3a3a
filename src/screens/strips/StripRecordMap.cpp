/*
 * Builds two constant tables, one per mixer family, that give the byte offset of each strip field
 * in that family's state record. CommonFields reads offsets and strides from the record type,
 * while the initialisers supply the counts. RecordMapFor picks a table, and the MaskRef builders
 * turn one of its offsets into a start, a byte step and a width for one channel mask.
 */
#include "screens/strips/StripRecordMap.h"

#include "state/StateRecord16.h"
#include "state/StateRecord28.h"

#include <cstddef>

namespace qz::strips {

namespace {

#define QZ_STRIP_OFFSET(Record, Field) static_cast<int>(offsetof(Record, Field))

// Both record types must have these fields under the same names, so a field that only one record
// has is set outside this template.
template <typename Record>
constexpr StripRecordMap CommonFields(StripRecordMap map)
{
    map.inMuteMask = QZ_STRIP_OFFSET(Record, InMuteMask);
    map.inFader = QZ_STRIP_OFFSET(Record, InFader);
    map.inPan = QZ_STRIP_OFFSET(Record, InPan);
    map.efxSendPaflMask = QZ_STRIP_OFFSET(Record, EfxSendPaflMask);
    map.efxSend = QZ_STRIP_OFFSET(Record, EfxSend);
    // The row count is the distance between the entries of neighbouring channels: the cell of
    // channel c and effect e lies at efxSend + efxStride * c + e.
    map.efxStride = decltype(Record::EfxSend)::Rows;
    map.auxSendPaflMask = QZ_STRIP_OFFSET(Record, AuxSendPaflMask);
    map.auxSend = QZ_STRIP_OFFSET(Record, AuxSend);
    map.auxStride = decltype(Record::AuxSend)::Rows;
    map.inSoloPaflMask = QZ_STRIP_OFFSET(Record, InSoloPaflMask);
    map.inSoloMask = QZ_STRIP_OFFSET(Record, InSoloMask);
    map.inMuteGroupMask = QZ_STRIP_OFFSET(Record, InMuteGroupMask);
    map.dcaMask = QZ_STRIP_OFFSET(Record, DcaMask);
    map.inSoloGroupMask = QZ_STRIP_OFFSET(Record, InSoloGroupMask);
    // Device addresses count from kMixBlockStart, record offsets from the start of the record,
    // hence the sum.
    map.muteGroupDeviceAddress = kMixBlockStart + map.inMuteGroupMask;
    map.soloGroupDeviceAddress = kMixBlockStart + map.inSoloGroupMask;
    map.recordSize = static_cast<int>(sizeof(Record));
    return map;
}

constexpr StripRecordMap kFamily16 = CommonFields<StateRecord16>(
    {.family = 0, .strips = 16, .pairs = 8, .views = 9, .auxBuses = 4, .effects = 4, .maskBytes = 2});

constexpr StripRecordMap kFamily28 = [] {
    StripRecordMap map = CommonFields<StateRecord28>(
        {.family = 1, .strips = 30, .pairs = 15, .views = 15, .auxBuses = 6, .effects = 8, .maskBytes = 4});
    // The 16-strip map keeps -1 here, so test the family before using this as an offset.
    map.efxLinkMask = QZ_STRIP_OFFSET(StateRecord28, EfxLinkMask);
    return map;
}();

#undef QZ_STRIP_OFFSET

} // namespace

const StripRecordMap& RecordMapFor(int family)
{
    // Every value other than 1 selects the 16-strip map, so a wrong family number is not reported.
    return family == 1 ? kFamily28 : kFamily16;
}

MaskRef InMuteMaskRef(const StripRecordMap& map) { return {map.inMuteMask, 1, map.maskBytes}; }
MaskRef InSoloMaskRef(const StripRecordMap& map) { return {map.inSoloMask, 1, map.maskBytes}; }
MaskRef InSoloPaflMaskRef(const StripRecordMap& map) { return {map.inSoloPaflMask, 1, map.maskBytes}; }

MaskRef AuxSendPaflMaskRef(const StripRecordMap& map, int aux)
{
    return {map.auxSendPaflMask + aux, map.auxStride, map.maskBytes};
}

MaskRef EfxSendPaflMaskRef(const StripRecordMap& map, int effect)
{
    // The width is fixed because effect picks are numbered by strip % 16, which needs 16 bits even
    // with 30 strips.
    return {map.efxSendPaflMask + effect, map.efxStride, 2};
}

MaskRef MuteGroupMaskRef(const StripRecordMap& map, int group)
{
    // Group 1 with four mask bytes occupies base + 1, + 5, + 9 and + 13.
    return {map.inMuteGroupMask + group, 4, map.maskBytes};
}

MaskRef SoloGroupMaskRef(const StripRecordMap& map, int group)
{
    return {map.inSoloGroupMask + group, 4, map.maskBytes};
}

MaskRef DcaMaskRef(const StripRecordMap& map, int dca)
{
    return {map.dcaMask + dca, 4, map.maskBytes};
}

} // namespace qz::strips
