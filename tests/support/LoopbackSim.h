#pragma once
// What the loopback tests share about a simulated mixer: a command frame and the settings of a
// quiet simulator (no announcements of its own, any free port) on a given loopback address.

#include "qzsim/Simulator.h"

#include <array>
#include <cstdint>
#include <vector>

namespace testsupport {

inline std::vector<uint8_t> Frame(uint8_t id, uint8_t code, std::array<uint8_t, 8> args = {})
{
    std::vector<uint8_t> frame{0xF0, 0x16, id, code};
    frame.insert(frame.end(), args.begin(), args.end());
    frame.push_back(0xF7);
    return frame;
}

inline qzsim::SimConfig SimAt(const char* host, int family = 16)
{
    qzsim::SimConfig config;
    config.family = family;
    config.modelCode = family == 28 ? 16 : 0;
    config.host = QString::fromLatin1(host);
    config.port = 0;
    config.announceIntervalMs = 0;
    return config;
}

}  // namespace testsupport
