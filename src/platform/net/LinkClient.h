#pragma once
// Command links to mixers, one per device slot, over TCP. Every operation blocks within its
// time-out without running the event loop, so a caller on the UI thread never re-enters itself.
// Results are 0 for success, non-zero for failure.

#include "platform/net/AnswerWait.h"

#include <QObject>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

class QTcpSocket;

namespace qz::net {

class ScanProbe;

class LinkClient : public QObject {
    Q_OBJECT
public:
    explicit LinkClient(QObject* parent = nullptr);
    ~LinkClient() override;

    // Prepares `count` slots (1..64). 0 = ready.
    int InitSlots(int count);
    // Opens the slot's link (closing any previous one). Port 1001 means the configured command
    // port (NetSettings). 0 = open.
    int OpenLink(int slot, const QString& host, int port, int timeoutMs);
    // Drops stale bytes left on the link, then writes all bytes. 0 = all sent.
    int SendBytes(int slot, const std::vector<uint8_t>& bytes);
    // Zero-fills `buffer` (sized by the caller) and reads into it until it is full or the
    // time-out passes. 0 = full answer arrived; on failure the bytes that did arrive stay.
    int ReceiveBytes(int slot, std::vector<uint8_t>& buffer, int timeoutMs);
    // Ends a receive before its time-out once the peer will send nothing more (see AnswerWait.h).
    void SetAnswerWaitEnd(AnswerWaitEnd ended) { answerWaitEnd_ = std::move(ended); }
    void CloseLink(int slot);
    // True while the slot's link is open and the peer has not closed it.
    bool IsLinkOpen(int slot);
    // True when bytes arrived on the slot's link that nobody has read yet.
    bool HasUnreadBytes(int slot);
    // This computer's IPv4 addresses; "127.0.0.1" alone when there is no other network.
    QStringList GetLocalAddresses();
    // Pauses the calling thread without running the event loop.
    void WaitMs(int ms);
    // Tries to open a connection to each host on the port, closes it again, and emits
    // ScanResponse exactly once with the hosts that accepted, in list order (a single empty
    // entry when none did). Nothing is sent to a host. 0 = started.
    int Scan(const QStringList& hosts, int port, int timeoutMs, bool flag);
    // Blocks until the running scan has done probing; its ScanResponse is then on its way to this
    // object's thread.
    void WaitForScan();

signals:
    void ScanResponse(QStringList hostFound);

private:
    std::unique_ptr<QTcpSocket>* slotAt(int slot);
    QTcpSocket* openSocket(int slot);
    std::vector<std::unique_ptr<QTcpSocket>> sockets_;  // one per slot, empty while closed
    std::vector<LinkTally> tallies_;                    // per slot, of its open link
    std::unique_ptr<ScanProbe> scan_;
    AnswerWaitEnd answerWaitEnd_;
};

}  // namespace qz::net
