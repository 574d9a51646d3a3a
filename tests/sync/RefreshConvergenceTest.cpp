// A second client makes random edits, memory writes among them. Whether the program hears
// nothing of them (its forwarding dropped) or hears everything while every answer carries the
// last writer's id, one re-read leaves its copy equal to the mixer's memory, and the program's
// own client sends nothing that changes the mixer.

#include "faultkit/RecordCompare.h"
#include "faultkit/WholeReRead.h"
#include "link/ReceiveDispatch.h"
#include "platform/net/AnnounceListener.h"
#include "qzsim/RandomClient.h"
#include "screens/SimStripFixture.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace {

class RefreshConvergence : public SimStripTest {
protected:
    void Listen()
    {
        qz::net::SetListenPort(0);
        listener = std::make_unique<qz::net::AnnounceListener>();
        listener->StartListen();
        forwardPort = listener->LocalPort();
        QObject::connect(listener.get(), &qz::net::AnnounceListener::MsgReceived,
                         [this](const QString& host, const QByteArray& msg) {
                             qz::UDP_MsgReceived(ctx.Link, host.toStdString(),
                                                 {reinterpret_cast<const uint8_t*>(msg.constData()),
                                                  static_cast<std::size_t>(msg.size())});
                             ++received;
                         });
    }

    // `edits` random edits of client 9; with `heard`, each edit's forwarded frames are handled
    // by the program before the next edit.
    void RunEdits(uint32_t seed, int edits, bool heard)
    {
        qzsim::RandomClient other(family_ == 1 ? 28 : 16, seed, 9);
        other.SetMemoryWrites(true);
        other.Skip({23, 55});  // whole re-reads of their own
        int sent = 0;
        for (int i = 0; i < edits; ++i) {
            for (const std::vector<uint8_t>& frame : other.NextEdit()) {
                sim->InjectFrame(frame);
                ++sent;
            }
            if (!heard)
                continue;
            QDeadlineTimer deadline(3000);
            while (received < sent && !deadline.hasExpired())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            ASSERT_EQ(received, sent) << "edit " << i;
        }
    }

    // One exchange whose answer carries a foreign id, then the poll's pass.
    void ReRead()
    {
        ASSERT_EQ(qz::ExchangeCommand(ctx.Link, kSlot, 26, {}), qz::SendResult::Done);
        ASSERT_TRUE(ctx.Link.ResyncRequested);
        ASSERT_TRUE(qz::faults::RunWholeReRead(ctx.Link, family_));
    }

    void ExpectCopyEqualsMixer(const char* pass)
    {
        const auto family = family_ == 1 ? qz::MixerFamily::Family28 : qz::MixerFamily::Family16;
        EXPECT_EQ(qz::faults::RecordDifferences(ctx.Image, kSlot, family, sim->MemorySnapshot()), std::vector<int>{})
            << pass << " family " << family_;
        for (const qzsim::LogEntry& entry : sim->Log()) {
            if (entry.kind != qzsim::LogEntry::Kind::Frame || entry.client != 1)
                continue;
            EXPECT_TRUE(entry.bytes[3] == 16 || entry.bytes[3] == 26) << pass << " code " << int(entry.bytes[3]);
        }
    }

    std::unique_ptr<qz::net::AnnounceListener> listener;
    int received = 0;
};

TEST_F(RefreshConvergence, ForwardingDroppedThenOneReRead)
{
    for (int family : {0, 1}) {
        received = 0;
        Listen();
        StartMixer(family);
        sim->SetForwardingDropped(1, true);
        RunEdits(300u + static_cast<uint32_t>(family), 2000, false);
        sim->SetForeignClientId(1, 9);
        ReRead();
        ExpectCopyEqualsMixer("dropped");
        EXPECT_EQ(received, 0);
        StopMixer();
        listener.reset();
    }
}

TEST_F(RefreshConvergence, ForwardedWithLastWriterIds)
{
    for (int family : {0, 1}) {
        received = 0;
        Listen();
        StartMixer(family);
        sim->SetLastWriterIds(true);
        RunEdits(400u + static_cast<uint32_t>(family), 2000, true);
        ReRead();
        ExpectCopyEqualsMixer("forwarded");
        StopMixer();
        listener.reset();
    }
}

}  // namespace
