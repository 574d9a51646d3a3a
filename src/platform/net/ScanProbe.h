#pragma once
// The address scan behind LinkClient::Scan: on a thread of its own it tries a TCP connection to
// every host at once and reports, exactly once, the hosts that accepted, in list order. Hosts
// are taken in batches so a long list never holds more than a bounded number of sockets; each
// batch waits at most the time-out, so the whole scan ends within (batches x time-out).

#include <QStringList>
#include <functional>
#include <memory>

class QThread;

namespace qz::net {

class ScanProbe {
public:
    // `done` runs once on the probe's thread with the hosts found, or with one empty entry when
    // none answered.
    ScanProbe(QStringList hosts, int port, int timeoutMs, std::function<void(QStringList)> done);
    ~ScanProbe();
    ScanProbe(const ScanProbe&) = delete;
    ScanProbe& operator=(const ScanProbe&) = delete;

    // Blocks until the scan has reported.
    void Wait();

    static constexpr int kBatchSize = 256;

private:
    std::unique_ptr<QThread> thread_;
};

}  // namespace qz::net
