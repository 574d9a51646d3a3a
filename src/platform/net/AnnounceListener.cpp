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
    while (socket_ != nullptr && socket_->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = socket_->receiveDatagram();
        const QByteArray data = datagram.data();
        bool isIPv4 = false;
        const quint32 ipv4 = datagram.senderAddress().toIPv4Address(&isIPv4);
        if (data.isEmpty() || !isIPv4) {
            continue;
        }
        const QHostAddress sender(ipv4);
        // A handler may stop the listener while it runs; the loop condition checks for that.
        if (data[0] == kAnnounceKind) {
            emit DeviceAnnounce(sender.toString(), data, IsReachable(sender));
        } else if (data[0] == kForwardKind) {
            emit MsgReceived(sender.toString(), data);
        }
    }
}

}  // namespace qz::net
