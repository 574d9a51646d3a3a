#pragma once
// A simulated mixer whose forwarded messages reach the program's dispatch, as another client's
// changes reach it on a console: the program listens on a loopback port the mixer forwards to.

#include "link/ReceiveDispatch.h"
#include "platform/net/AnnounceListener.h"
#include "screens/SimStripFixture.h"
#include "support/LoopbackSim.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

class ForwardedSimTest : public SimStripTest {
protected:
    // Before StartMixer: the port the mixer will forward to.
    void Listen()
    {
        received = 0;
        qz::net::SetListenPort(0);
        listener = std::make_unique<qz::net::AnnounceListener>();
        listener->StartListen();
        forwardPort = listener->LocalPort();
        ASSERT_GT(forwardPort, 0);
        QObject::connect(listener.get(), &qz::net::AnnounceListener::MsgReceived,
                         [this](const QString& host, const QByteArray& msg) {
                             qz::UDP_MsgReceived(ctx.Link, host.toStdString(),
                                                 {reinterpret_cast<const uint8_t*>(msg.constData()),
                                                  static_cast<std::size_t>(msg.size())});
                             ++received;
                         });
    }

    // Runs the event loop until `count` forwarded messages have been handled in all. A program
    // that lost its link gets none: the mixer forwards only to the links it has.
    bool WaitForReceived(int count)
    {
        QDeadlineTimer deadline(testsupport::kAnswerWaitMs);
        while (received < count && ctx.Image.DeviceTable[kSlot].Connected != 0 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return received >= count;
    }

    // The program's own client sent nothing but reads (16) and the exchange that raised the
    // foreign id (26).
    void ExpectNothingChangedByTheProgram(const char* pass) const
    {
        for (const qzsim::LogEntry& entry : sim->Log()) {
            if (entry.kind != qzsim::LogEntry::Kind::Frame || entry.client != 1)
                continue;
            EXPECT_TRUE(entry.bytes[3] == 16 || entry.bytes[3] == 26) << pass << " code " << int(entry.bytes[3]);
        }
    }

    std::unique_ptr<qz::net::AnnounceListener> listener;
    int received = 0;
};
