#pragma once
// The network side of one simulated mixer. It lives on the simulator's own thread: accepts
// command links, splits each client's stream into frames, answers them (with any injected
// fault), forwards state-changing frames to the other clients and sends announcements.

#include "qzsim/BootLoader.h"
#include "qzsim/FrameReader.h"
#include "qzsim/SimShared.h"

#include <QObject>
#include <QPointer>
#include <map>
#include <optional>

class QTcpServer;
class QTcpSocket;
class QTimer;
class QUdpSocket;

namespace qzsim {

class SimServer : public QObject {
    Q_OBJECT
public:
    explicit SimServer(SimShared& shared);

    // All of these run on the simulator's thread.
    bool Listen();
    quint16 Port() const { return port_; }
    void Shutdown();
    void SetRefuseConnections(bool refuse);
    void Announce();
    // Applies a frame as a client that has no link here (id frame[2]) and forwards it to every
    // connected client.
    void Inject(const std::vector<uint8_t>& frame);
    // Sends every answer held back as a late one.
    void SendLateAnswers();

private:
    struct Connection {
        uint8_t id = 0;
        quint16 clientPort = 0;
        FrameReader reader;
        bool ackExpected = false;
        bool answerPending = false;  // a delayed answer is due; input waits behind it
        std::optional<std::vector<uint8_t>> lateAnswer;  // held back until SendLateAnswers
        bool lateAckExpected = false;
        LoaderStream loaderStream;   // the link's bytes while the mixer is in its boot loader
        int requests = 0;            // frames and loader messages read so far
        uint64_t bytesIn = 0;        // read from the client
        uint64_t bytesOut = 0;       // of the answers sent
    };

    void onNewConnection();
    void onReadyRead(QTcpSocket* socket);
    void onDisconnected(QTcpSocket* socket);
    void process(QTcpSocket* socket);
    bool inBootLoader();
    void processLoader(QTcpSocket* socket);  // SimServerLoader.cpp
    void handleFrame(QTcpSocket* socket, Connection& conn, const std::vector<uint8_t>& frame);
    // Sends `answer` as `fault` changes it (a loader answer is not acknowledged).
    void deliver(QTcpSocket* socket, Connection& conn, std::vector<uint8_t> answer, const Fault& fault,
                 bool ackExpected);
    void sendAnswer(QTcpSocket* socket, Connection& conn, const std::vector<uint8_t>& answer, bool ackExpected);
    // Sends a delayed or late answer that is due, then what arrived behind it.
    void sendDueAnswer(QTcpSocket* socket, const std::vector<uint8_t>& answer, bool ackExpected);
    // A request read on the link: whatever was withheld before is past.
    void takeRequest(Connection& conn);
    // The link's last request gets no more of its answer (SimShared::withheld), or gets it now.
    void withhold(const Connection& conn);
    void release(const Connection& conn);
    // What the link has carried, once every byte read on it is dealt with (SimShared::carried).
    void publish(QTcpSocket* socket);
    void forward(QTcpSocket* from, const std::vector<uint8_t>& frame);
    bool ForwardingDropped(int clientId) const;
    void record(LogEntry::Kind kind, int client, std::vector<uint8_t> bytes = {});
    uint8_t takeClientId();
    // The id of a new connection: the next one, or with SimConfig::keepsClientIds the id this
    // peer address had before.
    uint8_t clientIdFor(const QTcpSocket& socket);

    SimShared& shared_;
    QTcpServer* server_ = nullptr;
    QUdpSocket* udp_ = nullptr;
    QTimer* announceTimer_ = nullptr;
    quint16 port_ = 0;
    std::map<QTcpSocket*, Connection> connections_;
    uint8_t nextId_ = 1;
    std::map<QString, uint8_t> keptIds_;
};

}  // namespace qzsim
