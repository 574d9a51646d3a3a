#pragma once
// A datagram as the mixer forwards another client's command frame to the listener.

#include "link/CommandFrame.h"

#include <cstdint>
#include <vector>

namespace qz::fuzz {

inline std::vector<uint8_t> Forwarded(uint8_t sender, uint8_t code, const std::vector<uint8_t>& args)
{
    std::vector<uint8_t> msg{0xFF, 0, 0, 0, 0, kFrameStart, kFrameMarker, sender, code};
    msg.insert(msg.end(), args.begin(), args.end());
    msg.push_back(kFrameEnd);
    return msg;
}

}  // namespace qz::fuzz
