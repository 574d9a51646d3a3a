#include "screens/strips/StripRecordMap.h"

namespace qz::strips {

namespace {

constexpr StripRecordMap kFamily16{
    .family = 0, .strips = 16, .pairs = 8, .views = 9, .auxBuses = 4, .effects = 4,
    .maskBytes = 2, .inMuteMask = 150, .inFader = 152, .inPan = 168,
    .efxSendPaflMask = 805, .efxSend = 813, .efxStride = 4,
    .auxSendPaflMask = 877, .auxSend = 885, .auxStride = 4,
    .inSoloPaflMask = 949, .inSoloMask = 951, .efxLinkMask = -1,
    .inMuteGroupMask = 1422, .dcaMask = 1459, .inSoloGroupMask = 1610,
    .muteGroupDeviceAddress = 1678, .soloGroupDeviceAddress = 1866, .recordSize = 1792};

constexpr StripRecordMap kFamily28{
    .family = 1, .strips = 30, .pairs = 15, .views = 15, .auxBuses = 6, .effects = 8,
    .maskBytes = 4, .inMuteMask = 300, .inFader = 304, .inPan = 336,
    .efxSendPaflMask = 1605, .efxSend = 1621, .efxStride = 8,
    .auxSendPaflMask = 1749, .auxSend = 1773, .auxStride = 6,
    .inSoloPaflMask = 1965, .inSoloMask = 1969, .efxLinkMask = 2046,
    .inMuteGroupMask = 2663, .dcaMask = 2716, .inSoloGroupMask = 2966,
    .muteGroupDeviceAddress = 2919, .soloGroupDeviceAddress = 3222, .recordSize = 3104};

} // namespace

const StripRecordMap& RecordMapFor(int family)
{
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
    return {map.efxSendPaflMask + effect, map.efxStride, 2};
}

MaskRef MuteGroupMaskRef(const StripRecordMap& map, int group)
{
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

uint32_t ReadMask(std::span<const uint8_t> record, const MaskRef& ref)
{
    auto at = [&](int j) -> uint32_t { return record[static_cast<size_t>(ref.first + ref.step * j)]; };
    if (ref.bytes == 2)
        return (at(0) << 8) | at(1);
    return ((at(0) & 0x7Fu) << 24) | (at(1) << 16) | (at(2) << 8) | at(3);
}

void WriteMask(std::span<uint8_t> record, const MaskRef& ref, uint32_t mask)
{
    for (int j = 0; j < ref.bytes; ++j) {
        const int shift = 8 * (ref.bytes - 1 - j);
        record[static_cast<size_t>(ref.first + ref.step * j)] = static_cast<uint8_t>(mask >> shift);
    }
}

bool MaskBit(uint32_t mask, int bit)
{
    return bit >= 0 && bit < 31 && (mask & (1u << bit)) != 0;
}

uint32_t ToggleChannelBit(uint32_t mask, int bit)
{
    if (bit < 0 || bit > 30)
        return mask;
    if (MaskBit(mask, bit))
        return mask & (0x7FFFFFFFu & ~(1u << bit));
    return mask | (1u << bit);
}

uint32_t CopyChannelBit(uint32_t mask, int from, int to)
{
    if (to < 0 || to > 30)
        return mask;
    mask &= ~(1u << to);
    if (MaskBit(mask, from))
        mask |= 1u << to;
    return mask;
}

} // namespace qz::strips
