/*
 * Keeps one TCP connection per slot and moves whole frames over it with blocking calls. InitSlots
 * has to run first, because until then there are no slots and any index is refused. OpenLink fills
 * a slot only once the connection stands; SendBytes and ReceiveBytes then work on that socket and
 * add to the slot's tally, which restarts with each new link. Scanning is separate from the slots:
 * a ScanProbe thread does it and the result comes back as a queued signal.
 */
#include "platform/net/LinkClient.h"

#include "platform/net/NetSettings.h"
#include "platform/net/ScanProbe.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QTcpSocket>
#include <QThread>

namespace qz::net {
namespace {

// Callers pass 1001 for "the mixer's command port"; NetSettings moves that port for tests and
// for simulators that run without privileges.
constexpr int kCommandPortAlias = 1001;
constexpr int kMaxSlots = 64;
constexpr int kSendTimeoutMs = 2000;
constexpr int kMaxDrainRounds = 64;

// The alias is looked up at each call, so a changed setting reaches the next OpenLink or Scan but
// not a link already open. Other numbers, such as 1002, pass through unchanged.
int ResolvePort(int port) { return port == kCommandPortAlias ? CommandPort() : port; }

}  // namespace

LinkClient::LinkClient(QObject* parent) : QObject(parent) {}

LinkClient::~LinkClient()
{
    // The probe's callback captures this object, so its thread must finish while the object still
    // exists.
    if (scan_) {
        scan_->Wait();
    }
}

int LinkClient::InitSlots(int count)
{
    // A refused count leaves the present slots and their links as they were.
    if (count < 1 || count > kMaxSlots) {
        return -1;
    }
    // Emptying the list first destroys the old sockets, so a repeated call closes all links;
    // resize alone would keep those in the surviving slots.
    sockets_.clear();
    sockets_.resize(static_cast<size_t>(count));
    tallies_.assign(static_cast<size_t>(count), {});
    return 0;
}

std::unique_ptr<QTcpSocket>* LinkClient::slotAt(int slot)
{
    if (slot < 0 || slot >= static_cast<int>(sockets_.size())) {
        return nullptr;
    }
    return &sockets_[static_cast<size_t>(slot)];
}

QTcpSocket* LinkClient::openSocket(int slot)
{
    // The state is the one the socket last noticed. A peer's close shows up only after a wait has
    // processed it, which is why callers poll as well. The slot keeps ownership of the returned
    // socket.
    const auto* s = slotAt(slot);
    if (s == nullptr || !*s || (*s)->state() != QAbstractSocket::ConnectedState) {
        return nullptr;
    }
    return s->get();
}

int LinkClient::OpenLink(int slot, const QString& host, int port, int timeoutMs)
{
    auto* s = slotAt(slot);
    if (s == nullptr) {
        return -1;
    }
    // The old link goes before the new address is checked, so a failed open, even for a bad
    // address or port, leaves the slot closed.
    CloseLink(slot);
    // Only literal addresses: a host text from a datagram or a file never triggers a name lookup.
    const QHostAddress address(host.trimmed());
    const int realPort = ResolvePort(port);
    if (address.isNull() || realPort < 1 || realPort > 65535) {
        return -1;
    }
    auto socket = std::make_unique<QTcpSocket>();
    socket->connectToHost(address, static_cast<quint16>(realPort));
    // A negative time-out is raised to 0, because Qt takes -1 as waiting without limit.
    if (!socket->waitForConnected(std::max(timeoutMs, 0))) {
        socket->abort();
        return -1;
    }
    // Frames and the one-byte acknowledgement go out at once, not held back for coalescing.
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    *s = std::move(socket);
    tallies_[static_cast<size_t>(slot)] = {};
    return 0;
}

int LinkClient::SendBytes(int slot, const std::vector<uint8_t>& bytes)
{
    QTcpSocket* socket = openSocket(slot);
    if (socket == nullptr) {
        return -1;
    }
    LinkTally& tally = tallies_[static_cast<size_t>(slot)];
    // Bytes left from an earlier, abandoned exchange must not be taken for this frame's answer.
    // Bounded, so a peer that never stops sending cannot hold us here.
    for (int round = 0; round < kMaxDrainRounds && (socket->bytesAvailable() > 0 || socket->waitForReadyRead(0));
         ++round) {
        tally.received += static_cast<quint64>(socket->readAll().size());
    }
    // The drain may have been what noticed the peer's close, so the state is checked again before
    // writing.
    if (socket->state() != QAbstractSocket::ConnectedState) {
        return -1;
    }
    // This only places the bytes in the socket's buffer; the loop below pushes them out. An empty
    // frame writes 0 of 0 bytes and counts as success.
    const qint64 written =
        socket->write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    if (written > 0) {
        tally.sent += static_cast<quint64>(written);
    }
    if (written != static_cast<qint64>(bytes.size())) {
        return -1;
    }
    // The limit applies to each wait, not to the frame as a whole, so a large frame may go on as
    // long as every wait sees some bytes leave.
    while (socket->bytesToWrite() > 0) {
        if (!socket->waitForBytesWritten(kSendTimeoutMs)) {
            return -1;
        }
    }
    return 0;
}

int LinkClient::ReceiveBytes(int slot, std::vector<uint8_t>& buffer, int timeoutMs)
{
    std::fill(buffer.begin(), buffer.end(), uint8_t{0});
    // Unlike SendBytes, this does not ask for a connected socket: an answer already buffered can
    // still be read after the peer has closed.
    const auto* s = slotAt(slot);
    if (s == nullptr || !*s) {
        return -1;
    }
    QTcpSocket* socket = s->get();
    LinkTally& tally = tallies_[static_cast<size_t>(slot)];
    // One deadline covers all rounds, so an answer arriving in pieces does not restart the
    // time-out.
    const QDeadlineTimer deadline(std::max(timeoutMs, 0));
    size_t filled = 0;
    // For a buffer of 10 bytes of which 4 arrive first, filled becomes 4 and the next read asks
    // for at most 6. Bytes beyond the buffer's size stay in the socket.
    while (filled < buffer.size()) {
        if (socket->bytesAvailable() == 0) {
            if (socket->state() != QAbstractSocket::ConnectedState ||
                !WaitForAnswerBytes(*socket, tally, deadline, answerWaitEnd_)) {
                break;
            }
        }
        const qint64 got = socket->read(reinterpret_cast<char*>(buffer.data() + filled),
                                        static_cast<qint64>(buffer.size() - filled));
        if (got < 0) {
            break;
        }
        tally.received += static_cast<quint64>(got);
        filled += static_cast<size_t>(got);
    }
    return filled == buffer.size() ? 0 : -1;
}

void LinkClient::CloseLink(int slot)
{
    if (auto* s = slotAt(slot); s != nullptr && *s) {
        (*s)->abort();
        // The empty pointer marks the slot as closed for the other methods. Closing a closed slot
        // or a bad index does nothing.
        s->reset();
    }
}

bool LinkClient::IsLinkOpen(int slot)
{
    QTcpSocket* socket = openSocket(slot);
    if (socket == nullptr) {
        return false;
    }
    // A zero-time poll lets the socket see a peer's close without running the event loop; any
    // bytes it picks up stay buffered.
    socket->waitForReadyRead(0);
    return socket->state() == QAbstractSocket::ConnectedState;
}

bool LinkClient::HasUnreadBytes(int slot)
{
    QTcpSocket* socket = openSocket(slot);
    if (socket == nullptr) {
        return false;
    }
    // The poll fetches bytes that have reached the system but not yet the socket's own buffer,
    // which is all that bytesAvailable counts.
    socket->waitForReadyRead(0);
    return socket->bytesAvailable() > 0;
}

QStringList LinkClient::GetLocalAddresses()
{
    QStringList result;
    for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback()) {
            result << address.toString();
        }
    }
    if (result.isEmpty()) {
        result << QStringLiteral("127.0.0.1");
    }
    return result;
}

void LinkClient::WaitMs(int ms)
{
    if (ms > 0) {
        QThread::msleep(static_cast<unsigned long>(ms));
    }
}

int LinkClient::Scan(const QStringList& hosts, int port, int timeoutMs, bool /*flag: no meaning here*/)
{
    // The new probe starts before the assignment destroys the old one, so without this wait two
    // scans would overlap. The caller is held here until an earlier scan ends.
    WaitForScan();
    scan_ = std::make_unique<ScanProbe>(hosts, ResolvePort(port), timeoutMs,
                                        [this](QStringList found) {
                                            // Delivered on this object's thread, once.
                                            QMetaObject::invokeMethod(
                                                this, [this, found] { emit ScanResponse(found); },
                                                Qt::QueuedConnection);
                                        });
    return 0;
}

void LinkClient::WaitForScan()
{
    // The finished probe stays in place, so waiting again returns at once.
    if (scan_) {
        scan_->Wait();
    }
}

}  // namespace qz::net
