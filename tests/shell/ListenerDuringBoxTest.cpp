// While a handler of the listener holds a box open, datagrams that arrive meanwhile are still
// delivered: the box's own event loop handles them before it closes.

#include "ShellFixture.h"

#include "link/connect/DeviceGrid.h"
#include "platform/net/AnnounceListener.h"
#include "platform/ui/PromptService.h"
#include "qzsim/Announcement.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QUdpSocket>

namespace qz::test {
namespace {

using ui::PromptAnswer;
using ui::PromptRecord;

QByteArray Bytes(const std::vector<uint8_t>& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

// Runs the event loop, as an open box does, until the condition holds or 30 seconds pass (the
// bound only matters on a loaded machine).
bool RunEventsUntil(const std::function<bool()>& condition)
{
    QDeadlineTimer deadline(30000);
    while (!condition() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return condition();
}

class ListenerDuringBoxTest : public ShellFixture {};

TEST_F(ListenerDuringBoxTest, DatagramsArrivingWhileANoticeIsOpenAreHandledBeforeItCloses)
{
    // Slot 0 is on line to a mixer on 127.0.0.3 and keeps grid row 1; its forwarded messages are
    // recorded. The link must be real: the meter poll talks to the selected mixer every tick and
    // takes a slot without one off line, which would drop the forwarded message.
    ASSERT_NO_FATAL_FAILURE(StartWithMixer(16));
    AppContext& c = Ctx();
    c.Image.SelectedDevice = 0;
    c.Connect.Grid.SetCell(1, connect::ColIpAddress, "127.0.0.3");
    c.Connect.Grid.SetCell(1, connect::ColUniqueId, "00515A000003");
    int forwardedDuringNotice = 0;
    int depth = 0;
    ASSERT_TRUE(c.Link.Handlers.Register(1, [&](Payload) { forwardedDuringNotice += depth > 0 ? 1 : 0; }));

    // A mixer in its boot loader on 127.0.0.5; the forwarded message comes from the mixer on line.
    QUdpSocket loader;
    QUdpSocket mixer;
    ASSERT_TRUE(loader.bind(QHostAddress(QStringLiteral("127.0.0.5")), 0));
    ASSERT_TRUE(mixer.bind(QHostAddress(QStringLiteral("127.0.0.3")), 0));
    std::array<uint8_t, 16> name;
    name.fill(' ');
    const QByteArray announcement =
        Bytes(qzsim::BuildAnnouncement(0, 255, {0x00, 0x51, 0x5A, 0x00, 0x00, 0x05}, name));
    const QByteArray forwarded = Bytes({0xFF, 0, 0, 0, 0, 0xF0, 0x16, 9, 1, 0, 100, 3, 0, 0, 0, 0, 0, 0xF7});
    const int listenPort = c.UDP->LocalPort();
    ASSERT_GT(listenPort, 0);
    const auto sendTo = [listenPort](QUdpSocket& socket, const QByteArray& bytes) {
        socket.writeDatagram(bytes, QHostAddress::LocalHost, static_cast<quint16>(listenPort));
    };

    int notices = 0;
    int nestedNotices = 0;
    ui::ScopedPromptAnswers answers([&](const PromptRecord& box) {
        if (!box.text.startsWith(QStringLiteral("Found")))
            return PromptAnswer::Ok;
        ++notices;
        nestedNotices += depth > 0 ? 1 : 0;
        if (notices == 1) {
            ++depth;
            sendTo(loader, announcement);
            sendTo(mixer, forwarded);
            RunEventsUntil([&] { return notices == 2 && forwardedDuringNotice == 1; });
            --depth;
        }
        return PromptAnswer::Ok;
    });
    sendTo(loader, announcement);
    ASSERT_TRUE(RunEventsUntil([&] { return notices >= 1 && depth == 0; }));

    // The second notice was shown, and the message dispatched, while the first was still open.
    EXPECT_EQ(notices, 2);
    EXPECT_EQ(nestedNotices, 1);
    EXPECT_EQ(forwardedDuringNotice, 1);
    EXPECT_EQ(c.Connect.Grid.Cell(2, connect::ColModel), "QZ BOOTLOADER");
}

}  // namespace
}  // namespace qz::test
