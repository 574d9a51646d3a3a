#pragma once
// The wait for the bytes of an answer on a command link. The program waits until the bytes come,
// the link closes or the time-out passes. A test against a simulated mixer also hears from the
// mixer when it has swallowed a request, and ends the wait then: a planted missing answer needs
// no short time-out, so an answer that is merely slow on a loaded machine is never taken for one.

#include <QDeadlineTimer>
#include <QtGlobal>
#include <functional>

class QTcpSocket;

namespace qz::net {

// Given the link's local port: true when the peer will send nothing more of the answer awaited
// on it. Empty in the program.
using AnswerWaitEnd = std::function<bool(quint16 localPort)>;

// True when bytes are there to read; false when the link closed, the deadline passed or `ended`
// said that nothing more comes.
bool WaitForAnswerBytes(QTcpSocket& socket, const QDeadlineTimer& deadline, const AnswerWaitEnd& ended);

}  // namespace qz::net
