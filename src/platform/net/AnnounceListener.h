#pragma once
// Receives the UDP datagrams that mixers send to this program's listener port: 26-byte
// announcements (first byte 0x16) and forwarded messages (first byte 0xFF). Events arrive on the
// thread that owns the listener (the UI thread), each one after the socket's read has returned,
// so a handler that opens a message box or a connect still receives the datagrams that follow.

#include <QByteArray>
#include <QObject>
#include <QString>

class QUdpSocket;

namespace qz::net {

class AnnounceListener : public QObject {
    Q_OBJECT
public:
    explicit AnnounceListener(QObject* parent = nullptr);
    ~AnnounceListener() override;

    // Binds the listener port (NetSettings::ListenPort) on all IPv4 addresses.
    void StartListen();
    void StopListen();
    bool IsListening() const;
    // The port the listener is bound to, 0 while it is not listening. A listener port of 0 lets
    // the system choose a free one, which this reports.
    int LocalPort() const;

signals:
    void DeviceAnnounce(QString hostAddress, QByteArray msg, bool isReachable);
    void MsgReceived(QString hostAddress, QByteArray msg);

private:
    void readPending();
    QUdpSocket* socket_ = nullptr;
    // Counts the listens; an event queued in an earlier one is dropped.
    unsigned listenRound_ = 0;
};

}  // namespace qz::net
