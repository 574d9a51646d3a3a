#pragma once
// A bare peer on loopback that answers each frame with scripted bytes, for answers the
// simulator does not produce (the two-part answers of the USB commands, an identify without its
// marker). It runs on a thread of its own with blocking socket calls.

#include <QTcpServer>
#include <QTcpSocket>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace qz::test {

class ScriptedPeer {
public:
    using Script = std::vector<std::vector<uint8_t>>;

    // One answer per expected frame, written in one piece after the frame has arrived.
    explicit ScriptedPeer(Script answers) : ScriptedPeer(std::vector<Script>{std::move(answers)}) {}
    // One script for each link the client opens, in turn; an empty answer closes the link instead.
    explicit ScriptedPeer(std::vector<Script> links) : links_(std::move(links))
    {
        thread_ = std::thread([this] { Serve(); });
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [this] { return port_ != 0 || failed_; });
    }
    ~ScriptedPeer() { Finish(); }

    // Waits until the peer has served its script (or the client went away).
    void Finish()
    {
        if (thread_.joinable())
            thread_.join();
    }

    quint16 Port() const { return port_; }
    // Bytes received after each answer was written, before the next frame: the acknowledgements
    // (empty where the client closed the link instead). Complete once Finish has returned.
    std::vector<std::vector<uint8_t>> AfterAnswers()
    {
        std::lock_guard lock(mutex_);
        return after_;
    }

private:
    void Serve()
    {
        QTcpServer server;
        const bool listening = server.listen(QHostAddress("127.0.0.3"), 0);
        {
            std::lock_guard lock(mutex_);
            port_ = listening ? server.serverPort() : 0;
            failed_ = !listening;
        }
        ready_.notify_all();
        if (!listening)
            return;
        QTcpSocket* socket = nullptr;
        for (const Script& script : links_) {
            if (!server.waitForNewConnection(10000))
                return;
            socket = server.nextPendingConnection();
            for (const std::vector<uint8_t>& answer : script) {
                if (!ReadFrame(*socket))
                    return;
                if (answer.empty()) {
                    socket->disconnectFromHost();
                    break;
                }
                socket->write(reinterpret_cast<const char*>(answer.data()), static_cast<qint64>(answer.size()));
                socket->waitForBytesWritten(5000);
                std::vector<uint8_t> ack;
                if (socket->waitForReadyRead(5000)) {
                    const QByteArray bytes = socket->read(1);
                    ack.assign(bytes.begin(), bytes.end());
                }
                std::lock_guard lock(mutex_);
                after_.push_back(ack);
            }
        }
        if (socket)
            socket->waitForDisconnected(2000);
    }

    // Reads up to the frame's end byte.
    static bool ReadFrame(QTcpSocket& socket)
    {
        for (;;) {
            if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(10000))
                return false;
            char c = 0;
            socket.getChar(&c);
            if (static_cast<uint8_t>(c) == 0xF7)
                return true;
        }
    }

    std::vector<Script> links_;
    std::vector<std::vector<uint8_t>> after_;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable ready_;
    quint16 port_ = 0;
    bool failed_ = false;
};

}  // namespace qz::test
