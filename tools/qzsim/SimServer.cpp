/*
 * Serves the simulated mixer's TCP command links and sends its announcements and forwarded edits
 * over UDP. Received bytes go into the link's reader, process() takes out one item at a time,
 * handleFrame() has the command processor work out the answer, and deliver() applies a fault, if
 * one is due, before sendAnswer() writes. A link with answerPending set takes no further items;
 * its bytes wait until sendDueAnswer() resumes it. The log, the client list and the per-link
 * counters live in shared_ and are changed under its mutex, in short scopes that end before a
 * helper locks it again. Listen() has to come first, as it creates the sockets and the timer.
 */
#include "qzsim/SimServer.h"

#include "qzsim/Announcement.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUdpSocket>
#include <algorithm>

namespace qzsim {
namespace {

// Bytes 1..4 of a forwarded message carry nothing; the frame follows from byte 5.
constexpr uint8_t kForwardKind = 0xFF;
constexpr int kForwardHead = 5;

QByteArray ToBytes(const std::vector<uint8_t>& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

}  // namespace

SimServer::SimServer(SimShared& shared) : shared_(shared) {}

bool SimServer::Listen()
{
    const SimConfig& config = shared_.config;
    server_ = new QTcpServer(this);
    if (!server_->listen(QHostAddress(config.host), static_cast<quint16>(config.port))) {
        return false;
    }
    // The port actually in use, so that SetRefuseConnections(false) reopens the same one even if
    // config.port was 0 and the system chose.
    port_ = server_->serverPort();
    connect(server_, &QTcpServer::newConnection, this, &SimServer::onNewConnection);

    udp_ = new QUdpSocket(this);
    // Port 0 takes any free port; binding to the served address makes datagrams arrive with the
    // simulator's address as their source.
    if (!udp_->bind(QHostAddress(config.host), 0)) {
        return false;
    }
    announceTimer_ = new QTimer(this);
    connect(announceTimer_, &QTimer::timeout, this, &SimServer::Announce);
    if (config.announceIntervalMs > 0 && !config.announceTargets.empty()) {
        announceTimer_->start(config.announceIntervalMs);
    }
    return true;
}

void SimServer::Shutdown()
{
    if (announceTimer_ != nullptr) {
        announceTimer_->stop();
    }
    if (server_ != nullptr) {
        server_->close();
    }
    for (auto& [socket, conn] : connections_) {
        // Signals are cut before abort(), which would otherwise run onDisconnected() and erase
        // from connections_ in the middle of this loop.
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
    connections_.clear();
    const std::lock_guard lock(shared_.mutex);
    shared_.clients.clear();
}

// Refusing closes only the listening socket: links already taken stay open and are served as
// before. Switching it off while already listening does nothing.
void SimServer::SetRefuseConnections(bool refuse)
{
    if (refuse) {
        // Links the kernel has completed but we have not taken yet are open links already to
        // their clients; take them before the listening socket goes.
        while (server_->waitForNewConnection(0)) {
        }
        onNewConnection();
        server_->close();
    } else if (!server_->isListening()) {
        server_->listen(QHostAddress(shared_.config.host), port_);
    }
}

void SimServer::Announce()
{
    std::vector<uint8_t> msg;
    {
        const std::lock_guard lock(shared_.mutex);
        msg = BuildAnnouncement(shared_.config.connectionMode, shared_.memory.ModelCode(),
                                shared_.config.uniqueId, shared_.memory.Name());
    }
    for (const Target& target : shared_.config.announceTargets) {
        udp_->writeDatagram(ToBytes(msg), QHostAddress(target.host), static_cast<quint16>(target.port));
    }
}

uint8_t SimServer::takeClientId()
{
    // Ids 1..254; 0 and 255 mean "no id" to the clients.
    const uint8_t id = nextId_;
    nextId_ = nextId_ >= 254 ? 1 : static_cast<uint8_t>(nextId_ + 1);
    return id;
}

// With keepsClientIds the id belongs to the peer's address, not to the link: a client that
// reconnects gets its old id back, and two links from one address share it. Otherwise each link
// takes the next id.
uint8_t SimServer::clientIdFor(const QTcpSocket& socket)
{
    if (!shared_.config.keepsClientIds) {
        return takeClientId();
    }
    const auto [it, fresh] = keptIds_.try_emplace(socket.peerAddress().toString(), uint8_t{0});
    if (fresh) {
        it->second = takeClientId();
    }
    return it->second;
}

void SimServer::record(LogEntry::Kind kind, int client, std::vector<uint8_t> bytes)
{
    const std::lock_guard lock(shared_.mutex);
    shared_.Record(LogEntry{kind, client, std::move(bytes)});
}

void SimServer::onNewConnection()
{
    // Takes everything that is pending, and is harmless with nothing pending, so
    // SetRefuseConnections() can call it directly.
    while (QTcpSocket* socket = server_->nextPendingConnection()) {
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        const int family = shared_.memory.Family();
        Connection conn{clientIdFor(*socket), socket->peerPort(), FrameReader(family), false, false, {}, false,
                        LoaderStream(family)};
        const int id = conn.id;
        connections_.emplace(socket, std::move(conn));
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] { onDisconnected(socket); });
        {
            const std::lock_guard lock(shared_.mutex);
            shared_.clients.push_back(id);
            // Starts the counters at zero, as the system may give a later link the same client
            // port. Ports serve as keys because ids can be shared.
            shared_.carried[socket->peerPort()] = {};
            shared_.Record(LogEntry{LogEntry::Kind::Connected, id, {}});
        }
    }
}

void SimServer::onReadyRead(QTcpSocket* socket)
{
    const auto it = connections_.find(socket);
    if (it == connections_.end()) {
        return;
    }
    const QByteArray data = socket->readAll();
    it->second.bytesIn += static_cast<uint64_t>(data.size());
    // The mixer's state at the time of the read decides which parser gets the bytes; the two
    // buffers are separate.
    if (inBootLoader()) {
        it->second.loaderStream.Append(reinterpret_cast<const uint8_t*>(data.constData()),
                                       static_cast<size_t>(data.size()));
        processLoader(socket);
    } else {
        it->second.reader.Append(reinterpret_cast<const uint8_t*>(data.constData()),
                                 static_cast<size_t>(data.size()));
        process(socket);
    }
    // Done after the processing, so that the published counts include the answers just sent.
    publish(socket);
}

void SimServer::onDisconnected(QTcpSocket* socket)
{
    const auto it = connections_.find(socket);
    if (it == connections_.end()) {
        return;
    }
    // Copied out because the entry is erased before they are used for the shared state.
    const int id = it->second.id;
    const quint16 clientPort = it->second.clientPort;
    release(it->second);
    connections_.erase(it);
    // Deleted later, not here: this runs inside a signal of the socket itself.
    socket->deleteLater();
    const std::lock_guard lock(shared_.mutex);
    shared_.carried.erase(clientPort);
    // One entry: with kept ids a client's new link can hold the id before its old link is closed.
    auto& clients = shared_.clients;
    const auto entry = std::find(clients.begin(), clients.end(), id);
    if (entry != clients.end()) {
        clients.erase(entry);
    }
    shared_.Record(LogEntry{LogEntry::Kind::Closed, id, {}});
}

// Works through the buffered items one by one, so several requests in one read are answered in
// order. The link is looked up each round because an item can close it.
void SimServer::process(QTcpSocket* socket)
{
    while (true) {
        const auto it = connections_.find(socket);
        if (it == connections_.end() || it->second.answerPending) {
            return;
        }
        Connection& conn = it->second;
        auto item = conn.reader.Next(conn.ackExpected);
        if (!item) {
            return;
        }
        switch (item->kind) {
        case FrameReader::ItemKind::Ack:
            conn.ackExpected = false;
            record(LogEntry::Kind::Ack, conn.id, std::move(item->bytes));
            break;
        case FrameReader::ItemKind::Skipped:
            break;
        case FrameReader::ItemKind::Malformed:
            // Logged, never answered: the client's wait runs out.
            conn.ackExpected = false;
            takeRequest(conn);
            record(LogEntry::Kind::Frame, conn.id, std::move(item->bytes));
            withhold(conn);
            break;
        case FrameReader::ItemKind::Frame:
            conn.ackExpected = false;
            takeRequest(conn);
            record(LogEntry::Kind::Frame, conn.id, item->bytes);
            handleFrame(socket, conn, item->bytes);
            break;
        }
    }
}

// Works out the answer under the lock, then forwards and delivers without holding it, since both
// lock the mutex again through record(). The frame must have at least 4 bytes; byte 3 is the
// command code.
void SimServer::handleFrame(QTcpSocket* socket, Connection& conn, const std::vector<uint8_t>& frame)
{
    const int code = frame[3];
    Fault fault;
    CommandProcessor::Outcome outcome;
    {
        const std::lock_guard lock(shared_.mutex);
        fault = shared_.TakeFault(code);
        if (CommandProcessor::IsForwarded(code)) {
            shared_.lastWriter = conn.id;
        }
        uint8_t answerId = conn.id;
        // Answers then carry the id of the last client that sent a forwarded command: if client 3
        // edits and client 5 polls, client 5 gets an answer with id 3. Code 0 keeps the link's own
        // id.
        if (code != 0 && shared_.lastWriterIds && shared_.lastWriter != 0) {
            answerId = static_cast<uint8_t>(shared_.lastWriter);
        }
        if (code != 0 && shared_.foreignAnswers != 0) {
            answerId = shared_.foreignId;
            // A positive count is used up one answer at a time; a negative one is never reduced
            // and holds until it is changed.
            if (shared_.foreignAnswers > 0) {
                --shared_.foreignAnswers;
            }
        }
        outcome = shared_.processor.Handle(frame, answerId, conn.id);
    }
    if (outcome.forward) {
        forward(socket, frame);
    }
    deliver(socket, conn, std::move(outcome.answer), fault, true);
}

// Applies the fault to the finished answer. The command has already taken effect and been
// forwarded by now, so a fault changes only what its sender gets to see. Cases that return have
// dealt with the answer themselves; the others alter it and go on to sendAnswer().
void SimServer::deliver(QTcpSocket* socket, Connection& conn, std::vector<uint8_t> answer, const Fault& fault,
                        bool ackExpected)
{
    switch (fault.kind) {
    case FaultKind::None:
        break;
    case FaultKind::NoAnswer:
        withhold(conn);
        return;
    case FaultKind::AllZeroAnswer:
        std::fill(answer.begin(), answer.end(), uint8_t{0});
        break;
    case FaultKind::NoEndByte:
        if (!answer.empty()) {
            answer.back() = 0;
        }
        break;
    case FaultKind::PartialAnswer:
        // Clamped at both ends so that resize() can only shorten: of a 10-byte answer,
        // partialBytes 4 sends 4 bytes, 50 sends all 10 and -1 sends none.
        answer.resize(std::min(answer.size(), static_cast<size_t>(std::max(fault.partialBytes, 0))));
        sendAnswer(socket, conn, answer, ackExpected);
        withhold(conn);
        return;
    case FaultKind::CloseConnection:
        socket->disconnectFromHost();
        return;
    case FaultKind::CloseAndRefuse:
        SetRefuseConnections(true);
        socket->disconnectFromHost();
        return;
    case FaultKind::ForeignId:
        if (answer.size() > 2) {
            answer[2] = fault.clientId;
        }
        break;
    case FaultKind::Delay: {
        conn.answerPending = true;
        // The socket can be deleted before the timer fires; the guard is null by then and the
        // answer is dropped.
        QPointer<QTcpSocket> guard(socket);
        QTimer::singleShot(std::max(fault.delayMs, 0), this, [this, guard, answer, ackExpected] {
            if (!guard.isNull()) {
                sendDueAnswer(guard.data(), answer, ackExpected);
            }
        });
        return;
    }
    case FaultKind::LateAnswer:
        // Held without a time limit until SendLateAnswers(). Unlike a delayed answer it is also
        // marked as withheld, so the shared state shows that nothing will come by itself.
        conn.answerPending = true;
        conn.lateAnswer = std::move(answer);
        conn.lateAckExpected = ackExpected;
        withhold(conn);
        return;
    }
    sendAnswer(socket, conn, answer, ackExpected);
}

// Sends a held-back answer and lets the link go on. answerPending must be cleared first, or
// process() would return at once and leave the requests that arrived meanwhile in the buffer.
void SimServer::sendDueAnswer(QTcpSocket* socket, const std::vector<uint8_t>& answer, bool ackExpected)
{
    const auto it = connections_.find(socket);
    if (it == connections_.end()) {
        return;
    }
    it->second.answerPending = false;
    release(it->second);
    sendAnswer(socket, it->second, answer, ackExpected);
    if (inBootLoader()) {
        processLoader(socket);
    } else {
        process(socket);
    }
    publish(socket);
}

void SimServer::SendLateAnswers()
{
    // Collected first, because sending can close links and so change connections_ during the loop.
    std::vector<QTcpSocket*> holding;
    for (const auto& [socket, conn] : connections_) {
        if (conn.lateAnswer) {
            holding.push_back(socket);
        }
    }
    for (QTcpSocket* socket : holding) {
        const auto it = connections_.find(socket);
        if (it == connections_.end() || !it->second.lateAnswer) {
            continue;
        }
        // Taken out and cleared before sending: sendDueAnswer() goes on to the buffered requests,
        // and one of those may store a new late answer.
        const std::vector<uint8_t> answer = std::move(*it->second.lateAnswer);
        it->second.lateAnswer.reset();
        sendDueAnswer(socket, answer, it->second.lateAckExpected);
    }
}

// Counts the request and clears the mark of the one before it, so a withheld mark only ever
// concerns the link's latest request.
void SimServer::takeRequest(Connection& conn)
{
    ++conn.requests;
    release(conn);
}

void SimServer::withhold(const Connection& conn)
{
    const std::lock_guard lock(shared_.mutex);
    // Stores the request's number, so a reader of the map can tell which request went unanswered:
    // 3 means the link's third.
    shared_.withheld[conn.clientPort] = conn.requests;
}

void SimServer::release(const Connection& conn)
{
    const std::lock_guard lock(shared_.mutex);
    shared_.withheld.erase(conn.clientPort);
}

void SimServer::publish(QTcpSocket* socket)
{
    // Dealing with the bytes may have closed the link.
    const auto it = connections_.find(socket);
    if (it == connections_.end()) {
        return;
    }
    const Connection& conn = it->second;
    const std::lock_guard lock(shared_.mutex);
    shared_.carried[conn.clientPort] = {conn.bytesIn, conn.bytesOut, conn.answerPending};
}

// Handles a frame as if a client with the id in byte 2 had sent it, without a link. The answer is
// dropped, and with no sender to leave out, an edit is forwarded to all links that are not set to
// drop forwarding. The frame needs at least 4 bytes.
void SimServer::Inject(const std::vector<uint8_t>& frame)
{
    record(LogEntry::Kind::Frame, frame[2], frame);
    CommandProcessor::Outcome outcome;
    {
        const std::lock_guard lock(shared_.mutex);
        if (CommandProcessor::IsForwarded(frame[3])) {
            shared_.lastWriter = frame[2];
        }
        outcome = shared_.processor.Handle(frame, frame[2]);
    }
    if (outcome.forward) {
        forward(nullptr, frame);
    }
}

void SimServer::sendAnswer(QTcpSocket* socket, Connection& conn, const std::vector<uint8_t>& answer,
                           bool ackExpected)
{
    if (!answer.empty()) {
        socket->write(ToBytes(answer));
        // Out now, not on the next event-loop pass: once logged, the answer is on its way.
        socket->flush();
        // Tells the reader that the next bytes may be an ack; the next ack or request clears it.
        // An empty answer writes nothing and leaves it alone, but is still logged.
        conn.ackExpected = ackExpected;
        conn.bytesOut += answer.size();
    }
    record(LogEntry::Kind::Answer, conn.id, answer);
}

bool SimServer::ForwardingDropped(int clientId) const
{
    const std::lock_guard lock(shared_.mutex);
    return shared_.forwardingDropped.count(clientId) != 0;
}

// Sends the frame as a datagram to the address of every other link, at the configured port and not
// the link's own TCP port. With the 5-byte head, a 10-byte frame makes a 15-byte message. A port
// of 0 or less turns forwarding off.
void SimServer::forward(QTcpSocket* from, const std::vector<uint8_t>& frame)
{
    const int port = shared_.config.forwardPort;
    if (port <= 0) {
        return;
    }
    std::vector<uint8_t> msg(kForwardHead, 0);
    msg[0] = kForwardKind;
    msg.insert(msg.end(), frame.begin(), frame.end());
    const QByteArray datagram = ToBytes(msg);
    for (const auto& [socket, conn] : connections_) {
        // The sender is told apart by socket, not by id, so another link that shares its id still
        // gets the message.
        if (socket == from || ForwardingDropped(conn.id)) {
            continue;
        }
        udp_->writeDatagram(datagram, socket->peerAddress(), static_cast<quint16>(port));
        record(LogEntry::Kind::Forwarded, conn.id, msg);
    }
}

}  // namespace qzsim
