#include "platform/net/AnnounceListener.h"

#include "platform/net/NetSettings.h"
#include "platform/net/Reachability.h"

#include <QHostAddress>
#include <QNetworkDatagram>
#include <QUdpSocket>

namespace qz::net {
namespace {

constexpr char kAnnounceKind = 0x16;
constexpr char kForwardKind = static_cast<char>(0xFF);

}  // namespace

AnnounceListener::AnnounceListener(QObject* parent) : QObject(parent) {}

AnnounceListener::~AnnounceListener() = default;

void AnnounceListener::StartListen()
{
    StopListen();
    socket_ = new QUdpSocket(this);
    if (!socket_->bind(QHostAddress::AnyIPv4, static_cast<quint16>(ListenPort()))) {
        delete socket_;
        socket_ = nullptr;
        return;
    }
    connect(socket_, &QUdpSocket::readyRead, this, &AnnounceListener::readPending);
}

void AnnounceListener::StopListen()
{
    ++listenRound_;
    if (socket_ != nullptr) {
        // A handler of our own event may stop the listener; the socket goes once it returns.
        socket_->close();
        socket_->deleteLater();
        socket_ = nullptr;
    }
}

bool AnnounceListener::IsListening() const { return socket_ != nullptr; }

int AnnounceListener::LocalPort() const { return socket_ != nullptr ? socket_->localPort() : 0; }

void AnnounceListener::readPending()
{
    // The socket does not signal again while a slot of its own is running, and a handler may
    // run a nested event loop for as long as a box is open: so every pending datagram is read
    // here and each event is raised once this slot has returned.
    while (socket_ != nullptr && socket_->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = socket_->receiveDatagram();
        const QByteArray data = datagram.data();
        bool isIPv4 = false;
        const quint32 ipv4 = datagram.senderAddress().toIPv4Address(&isIPv4);
        if (data.isEmpty() || !isIPv4) {
            continue;
        }
        const QHostAddress sender(ipv4);
        const QString host = sender.toString();
        const unsigned round = listenRound_;
        if (data[0] == kAnnounceKind) {
            const bool reachable = IsReachable(sender);
            QMetaObject::invokeMethod(
                this,
                [this, round, host, data, reachable] {
                    if (round == listenRound_)
                        emit DeviceAnnounce(host, data, reachable);
                },
                Qt::QueuedConnection);
        } else if (data[0] == kForwardKind) {
            QMetaObject::invokeMethod(
                this,
                [this, round, host, data] {
                    if (round == listenRound_)
                        emit MsgReceived(host, data);
                },
                Qt::QueuedConnection);
        }
    }
}

}  // namespace qz::net
