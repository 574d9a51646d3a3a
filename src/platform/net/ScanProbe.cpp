/*
 * Tries TCP connections on a worker thread and passes the hosts that accepted to the callback on
 * that same thread. The constructor starts the thread and the destructor waits for it, so the
 * QThread is not destroyed while running.
 */
#include "platform/net/ScanProbe.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QTcpSocket>
#include <QThread>
#include <vector>

namespace qz::net {
namespace {

QStringList ProbeHosts(const QStringList& hosts, int port, int timeoutMs)
{
    QStringList found;
    // With 600 hosts the batches hold 256, 256 and 88.
    for (qsizetype start = 0; start < hosts.size(); start += ScanProbe::kBatchSize) {
        const qsizetype end = std::min(hosts.size(), start + ScanProbe::kBatchSize);
        std::vector<std::unique_ptr<QTcpSocket>> sockets;
        for (qsizetype i = start; i < end; ++i) {
            const QHostAddress address(hosts[i].trimmed());
            if (address.isNull() || port < 1 || port > 65535) {
                // The empty entry keeps both lists in step, so sockets[i - start] still belongs to
                // hosts[i].
                sockets.push_back(nullptr);
                continue;
            }
            auto socket = std::make_unique<QTcpSocket>();
            socket->connectToHost(address, static_cast<quint16>(port));
            sockets.push_back(std::move(socket));
        }
        // All connections run in parallel; the waits share one deadline per batch.
        const QDeadlineTimer deadline(std::max(timeoutMs, 0));
        for (qsizetype i = start; i < end; ++i) {
            QTcpSocket* socket = sockets[static_cast<size_t>(i - start)].get();
            if (socket == nullptr) {
                continue;
            }
            // Once the deadline has passed, remainingTime gives 0 and the sockets left get only a
            // zero-time look.
            if (socket->state() == QAbstractSocket::ConnectedState ||
                socket->waitForConnected(static_cast<int>(deadline.remainingTime()))) {
                found << hosts[i];
            }
            socket->abort();
        }
    }
    if (found.isEmpty()) {
        found << QString();
    }
    return found;
}

}  // namespace

ScanProbe::ScanProbe(QStringList hosts, int port, int timeoutMs,
                     std::function<void(QStringList)> done)
{
    // The thread owns its copies of the list and the callback and touches no member of the probe.
    thread_.reset(QThread::create([hosts = std::move(hosts), port, timeoutMs, done = std::move(done)] {
        done(ProbeHosts(hosts, port, timeoutMs));
    }));
    thread_->start();
}

ScanProbe::~ScanProbe() { Wait(); }

void ScanProbe::Wait()
{
    if (thread_) {
        thread_->wait();
    }
}

}  // namespace qz::net
