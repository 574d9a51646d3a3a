#pragma once
// The wait for the bytes of an answer on a command link. The program waits until the bytes come,
// the link closes or the time-out passes. A test against a simulated mixer also hears from the
// mixer when nothing more of the answer comes: it has swallowed a request, or sent every byte of
// its answers and the program has them all. The wait ends then: a planted missing answer or a
// miscounted length needs no short time-out, so an answer that is merely slow on a loaded
// machine is never taken for one.

#include <QDeadlineTimer>
#include <QtGlobal>
#include <functional>

class QTcpSocket;

namespace qz::net {

// What a link has carried since it was opened: the bytes written to the peer and the bytes that
// came from it.
struct LinkTally {
    quint64 sent = 0;
    quint64 received = 0;
};

// Given the link's local port and its tally (the bytes received counting those not read yet):
// true when the peer will send nothing more of the answer awaited on it. Empty in the program.
using AnswerWaitEnd = std::function<bool(quint16 localPort, const LinkTally& tally)>;

// True when bytes are there to read; false when the link closed, the deadline passed or `ended`
// said that nothing more comes. `tally` counts the bytes read from the socket so far.
bool WaitForAnswerBytes(QTcpSocket& socket, const LinkTally& tally, const QDeadlineTimer& deadline,
                        const AnswerWaitEnd& ended);

}  // namespace qz::net
