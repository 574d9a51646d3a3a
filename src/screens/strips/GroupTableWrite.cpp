/*
 * Gathers the four masks of one group kind into a single buffer, each walked by its own first
 * offset and step: first 5, step -1 takes record[5], then record[4].
 */
#include "screens/strips/GroupTableWrite.h"

namespace qz::strips {

MemoryWrite GroupTableWrite(const StripRecordMap& map, std::span<const uint8_t> record, GroupKind kind)
{
    MemoryWrite write;
    write.address = kind == GroupKind::Mute ? map.muteGroupDeviceAddress : map.soloGroupDeviceAddress;
    for (int g = 0; g < 4; ++g) {
        const MaskRef ref = kind == GroupKind::Mute ? MuteGroupMaskRef(map, g) : SoloGroupMaskRef(map, g);
        for (int j = 0; j < ref.bytes; ++j)
            write.bytes.push_back(record[static_cast<size_t>(ref.first + ref.step * j)]);
    }
    return write;
}

} // namespace qz::strips
