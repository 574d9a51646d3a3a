/*
 * Lays out the fields of an announcement at fixed offsets and closes it with a check byte.
 */
#include "qzsim/Announcement.h"

#include <algorithm>
#include <numeric>

namespace qzsim {

std::vector<uint8_t> BuildAnnouncement(uint8_t mode, uint8_t modelCode,
                                       const std::array<uint8_t, 6>& uniqueId,
                                       const std::array<uint8_t, 16>& name)
{
    std::vector<uint8_t> msg(26, 0);
    msg[0] = 0x16;
    msg[1] = mode;
    msg[2] = modelCode;
    std::copy(uniqueId.begin(), uniqueId.end(), msg.begin() + 3);
    std::copy(name.begin(), name.end(), msg.begin() + 9);
    // The sum covers bytes 0 to 24, not the check byte itself; a sum of 0x345 gives 0x45.
    msg[25] = static_cast<uint8_t>(std::accumulate(msg.begin(), msg.begin() + 25, 0u) & 0xFF);
    return msg;
}

}  // namespace qzsim
