#pragma once
// Helpers for the networking tests: command frames, free loopback ports and a simulator config.

#include "support/LoopbackSim.h"

#include <QUdpSocket>

namespace nettest {

using testsupport::Frame;
using testsupport::SimAt;

// A UDP port that was free a moment ago, for a listener under test.
inline int FreeUdpPort()
{
    QUdpSocket probe;
    probe.bind(QHostAddress::LocalHost, 0);
    return probe.localPort();
}

}  // namespace nettest
