#include "platform/net/AnswerWait.h"

#include <QTcpSocket>
#include <algorithm>

namespace qz::net {
namespace {

// How often a wait asks whether the peer has given up answering.
constexpr qint64 kAskEveryMs = 5;

}  // namespace

bool WaitForAnswerBytes(QTcpSocket& socket, const LinkTally& tally, const QDeadlineTimer& deadline,
                        const AnswerWaitEnd& ended)
{
    if (!ended)
        return socket.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
    while (socket.state() == QAbstractSocket::ConnectedState) {
        const LinkTally now{tally.sent, tally.received + static_cast<quint64>(socket.bytesAvailable())};
        if (ended(socket.localPort(), now))
            // What the peer sent before it fell silent may still be on its way in.
            return socket.waitForReadyRead(0);
        const qint64 remaining = deadline.remainingTime();
        if (socket.waitForReadyRead(static_cast<int>(remaining < 0 ? kAskEveryMs : std::min(remaining, kAskEveryMs))))
            return true;
        if (deadline.hasExpired())
            return false;
    }
    return false;
}

}  // namespace qz::net
