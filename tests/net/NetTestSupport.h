#pragma once
// Helpers for the networking tests: command frames, free loopback ports and a simulator config.

#include "qzsim/Simulator.h"

#include <QUdpSocket>
#include <array>
#include <cstdint>
#include <vector>

namespace nettest {

inline std::vector<uint8_t> Frame(uint8_t id, uint8_t code, std::array<uint8_t, 8> args = {})
{
    std::vector<uint8_t> frame{0xF0, 0x16, id, code};
    frame.insert(frame.end(), args.begin(), args.end());
    frame.push_back(0xF7);
    return frame;
}

// A UDP port that was free a moment ago, for a listener under test.
inline int FreeUdpPort()
{
    QUdpSocket probe;
    probe.bind(QHostAddress::LocalHost, 0);
    return probe.localPort();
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

}  // namespace nettest
