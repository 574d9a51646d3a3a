/*
 * Sends one simulated mixer's announcement over loopback and follows it through the listener into
 * UDP_DeviceAnnounce, until the mixer is on line and its name is in the device image. The listener
 * has to listen first, because its port is copied into the mixer's announce targets before the
 * simulator starts.
 */
#include "ConnectRig.h"

#include "link/connect/DeviceAnnounce.h"
#include "platform/net/AnnounceListener.h"
#include "platform/net/NetSettings.h"
#include "support/SavedNetPorts.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace qz;
using namespace qz::test;
using ui::PromptAnswer;
using ui::ScopedPromptAnswers;

// The whole path a user sees: the mixer announces itself, the listener hands it over, the
// program offers it and, on Yes, holds its memory.
TEST(AnnouncedMixer, IsOfferedAndConnectedThroughTheListener)
{
    const SavedNetPorts savedPorts;
    ConnectRig rig;
    ScopedPromptAnswers answers(AnswerAll(PromptAnswer::Yes));
    net::AnnounceListener listener;
    QObject::connect(&listener, &net::AnnounceListener::DeviceAnnounce,
                     [&](const QString& host, const QByteArray& msg, bool reachable) {
                         UDP_DeviceAnnounce(rig.ctx, host, msg, reachable);
                     });
    net::SetListenPort(0);
    listener.StartListen();
    ASSERT_GT(listener.LocalPort(), 0);

    auto config = MixerConfig(28, {0, 0, 8});
    config.announceTargets = {{QStringLiteral("127.0.0.1"), listener.LocalPort()}};
    config.announceIntervalMs = 0;
    SimGroup sims({config});
    ASSERT_TRUE(sims.started());
    // The lambda above was connected before this spy, and Qt calls slots in connection order. When
    // wait() sees the signal, the offer and the connect have already run.
    QSignalSpy announced(&listener, &net::AnnounceListener::DeviceAnnounce);
    sims[0].AnnounceNow();
    ASSERT_TRUE(announced.wait(testsupport::kAnswerWaitMs));
    listener.StopListen();

    EXPECT_EQ(CountPrompts("Found Stage 28@127.0.0.2 (UDID:00515A000001).\r\nDo you want to connect?"), 1);
    EXPECT_EQ(rig.ctx.Grid.Cell(1, connect::ColStatus), "On-line");
    EXPECT_EQ(rig.ctx.Grid.Cell(1, connect::ColModel), "QZ28A");
    EXPECT_EQ(rig.image->SelectedFamily, MixerFamily::Family28);
    EXPECT_EQ(rig.image->DeviceName28, "Stage 28");
}
