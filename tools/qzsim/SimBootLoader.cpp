// The simulator's boot-loader personality on the network side: while the mixer is in its boot
// loader, each link's bytes go through a LoaderStream; frames (the identify) are served as on
// any link, loader messages by the BootLoader. A restart drops the link that caused it.

#include "qzsim/SimServer.h"
#include "qzsim/SimShared.h"
#include "qzsim/Simulator.h"

#include <QTcpSocket>

namespace qzsim {

bool SimServer::inBootLoader()
{
    const std::lock_guard lock(shared_.mutex);
    return shared_.loader.Active();
}

// Takes items from the link's LoaderStream until no whole item is left, the link is gone or an
// answer is pending. In the last case the remaining bytes stay buffered, and sendDueAnswer() comes
// back here once the answer is out.
void SimServer::processLoader(QTcpSocket* socket)
{
    while (true) {
        // Looked up afresh each round, because handling the previous item can close the socket and
        // onDisconnected() then erases the entry.
        const auto it = connections_.find(socket);
        if (it == connections_.end() || it->second.answerPending) {
            return;
        }
        Connection& conn = it->second;
        auto item = conn.loaderStream.Next(conn.ackExpected);
        if (!item) {
            return;
        }
        switch (item->kind) {
        case LoaderStream::ItemKind::Ack:
            conn.ackExpected = false;
            record(LogEntry::Kind::Ack, conn.id, std::move(item->bytes));
            break;
        case LoaderStream::ItemKind::Skipped:
            break;
        case LoaderStream::ItemKind::Frame:
            conn.ackExpected = false;
            takeRequest(conn);
            record(LogEntry::Kind::Frame, conn.id, item->bytes);
            handleFrame(socket, conn, item->bytes);
            break;
        case LoaderStream::ItemKind::Message: {
            conn.ackExpected = false;
            takeRequest(conn);
            record(LogEntry::Kind::LoaderMessage, conn.id, item->bytes);
            BootLoader::Outcome outcome;
            Fault fault;
            {
                const std::lock_guard lock(shared_.mutex);
                outcome = shared_.loader.Handle(item->bytes);
                // The fault is taken only when there is an answer to spoil, so a message without
                // one does not use it up.
                if (!outcome.answer.empty()) {
                    fault = shared_.TakeLoaderAnswerFault();
                }
            }
            if (outcome.answer.empty()) {
                withhold(conn);
            } else {
                // False: no ack follows a loader answer, so the next bytes are not read as one.
                deliver(socket, conn, std::move(outcome.answer), fault, false);
            }
            // Comes after deliver() because disconnectFromHost() still sends bytes already written
            // before it closes the link.
            if (outcome.restarted) {
                socket->disconnectFromHost();
                return;
            }
            break;
        }
        }
    }
}

void Simulator::SetLoaderFault(LoaderFault fault)
{
    const std::lock_guard lock(shared_->mutex);
    shared_->loader.SetFault(fault);
}

void Simulator::SetLoaderAnswerFault(Fault fault)
{
    const std::lock_guard lock(shared_->mutex);
    // A fault with times 0 is stored as a default Fault, which clears one set earlier.
    shared_->loaderAnswerFault = fault.times == 0 ? Fault{} : fault;
}

bool Simulator::InBootLoader() const
{
    const std::lock_guard lock(shared_->mutex);
    return shared_->loader.Active();
}

}  // namespace qzsim
