// Edits of both screens land at the mixer's own addresses of every field, and the mixer passes
// each one on to its other clients.
#include "OutputSimFixture.h"
#include "support/LoopbackSim.h"
#include "platform/net/AnnounceListener.h"
#include "platform/net/NetSettings.h"
#include "platform/ui/PictureSwitch.h"
#include "platform/ui/ShapeSwitch.h"

#include <QSignalSpy>

using namespace qz::outputs;

namespace {

// Every edit of one screen: polarity, delay, compressor switch and threshold, eliminator
// switch and displacement, and on the main screen the dynamic filter's switch and Lo-Boost.
void EditEverything(OutputBusScreen& screen, bool main)
{
    SimOutputTest::Click(screen.LabelCheckInPhase());
    SimOutputTest::Enter(screen.TextInDly(), "73.45");
    SimOutputTest::Click(screen.ImageCheckInCmp());
    SimOutputTest::Enter(screen.TextInCmp(0), "-20");
    SimOutputTest::Click(screen.ImageFeedbackByp());
    SimOutputTest::Enter(screen.TextFreqFeedback(), "6.5");
    if (main) {
        SimOutputTest::Click(screen.ImageDLF());
        SimOutputTest::Enter(screen.TextDLF(0), "37");
    }
}

} // namespace

TEST_F(SimOutputTest, TheMixerHoldsEveryEditWhereTheRecordMapsIt)
{
    for (int family : {0, 1}) {
        SCOPED_TRACE(family);
        StartOutputs(family);
        ASSERT_EQ(RecordInDeviceOrder(), MixerMixBlock());
        SelectAux(family == 1 ? 5 : 3);
        aux->InitFrmAux();
        EditEverything(*master, true);
        EditEverything(*aux, false);
        WaitForAcks(14);
        EXPECT_EQ(RecordInDeviceOrder(), MixerMixBlock());
        StopOutputs();
    }
}

TEST_F(SimOutputTest, AnotherClientHearsTheEdit)
{
    qz::net::SetListenPort(0);
    qz::net::AnnounceListener listener;
    listener.StartListen();
    forwardPort = listener.LocalPort();
    ASSERT_GT(forwardPort, 0);
    QSignalSpy messages(&listener, &qz::net::AnnounceListener::MsgReceived);
    StartOutputs(0);

    qz::net::LinkClient other;
    ASSERT_EQ(other.InitSlots(12), 0);
    ASSERT_EQ(other.OpenLink(3, "127.0.0.2", sim->Port(), 2000), 0);
    ASSERT_EQ(other.SendBytes(3, testsupport::Frame(0, 0, {0, 0, 0, 0, 0, 0, 0, 1})), 0);
    std::vector<uint8_t> identity(30);
    ASSERT_EQ(other.ReceiveBytes(3, identity, testsupport::kAnswerWaitMs), 0);
    ASSERT_EQ(other.SendBytes(3, {0}), 0);

    SelectAux(3);
    aux->InitFrmAux();
    Enter(aux->TextFreqFeedback(), "3");
    ASSERT_TRUE(messages.wait(testsupport::kAnswerWaitMs));
    const QByteArray msg = messages.at(0).at(1).toByteArray();
    const Bytes frame(msg.begin() + 5, msg.end());
    const auto off = static_cast<uint8_t>((ctx.Image.DeviceState16[kSlot].AuxFbkOffMask >> 3) & 1);
    EXPECT_EQ(frame, Expected(42, {2, 3, 0, off, 2, 0, 0, 0}));
}
