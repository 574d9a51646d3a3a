#pragma once
// A block of mixer memory as another client's forwarded frame: start address, byte count, the
// bytes and the end byte.

#include <cstdint>
#include <span>
#include <vector>

namespace synctest {

inline std::vector<uint8_t> MemoryBlockFrame(int start, std::span<const uint8_t> data)
{
    const auto count = static_cast<int>(data.size());
    std::vector<uint8_t> frame{0xF0, 0x16, 9, 17, static_cast<uint8_t>(start >> 8), static_cast<uint8_t>(start),
                               static_cast<uint8_t>(count >> 8), static_cast<uint8_t>(count)};
    frame.insert(frame.end(), data.begin(), data.end());
    frame.push_back(0xF7);
    return frame;
}

}  // namespace synctest
