/*
 * Runs the USB window's status poll by hand against a simulated mixer and checks what reaches the
 * setup record and the widgets, and that nothing is sent beyond the poll's own frame. A test
 * plants bytes in the mixer's memory or record, or works the stick as if from the mixer's panel,
 * then calls Poll, which stops the timer again so that no further poll comes by itself. Where a
 * connected mixer is polled, FirstRead has to come first. Some results need two polls, so the
 * number of Poll calls matters.
 */
#include "UsbWindowFixture.h"

#include "state/SetupRecord.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>

#include <cstring>

namespace qz::test {
namespace {

class UsbStatusPollTest : public UsbWindowTest {};

TEST_F(UsbStatusPollTest, ReportedSourcesAndSpanGoIntoTheRecordOnly)
{
    StartMixer(16);
    OpenWindow();
    FirstRead();
    sim->WriteMemory(209, {0x01, 0x80, 0x00, 0x02});  // REC L's bytes, then REC R's
    sim->WriteMemory(217, {13});
    // Drops the frames of the opening and the first read, so that the counts below cover this one
    // poll.
    sim->ClearLog();
    Poll();
    const auto bytes = RecordBytes(ctx.Image.DeviceSetup16[kSlot]);
    EXPECT_EQ(bytes[209], 0x01);
    EXPECT_EQ(bytes[211], 0x80);
    EXPECT_EQ(bytes[210], 0x00);
    EXPECT_EQ(bytes[212], 0x02);
    // REC R's checks start at index 32. REC L's 0x01 is bit 0 of the first byte, check 8, and its
    // 0x80 is bit 7 of the second, check 7; REC R's 0x02 gives 32 + 1 = 33.
    for (int side : {0, 32})
        for (int c = 0; c < 16; ++c)
            EXPECT_EQ(window->ImageCheckCh(side + c)->isOn(), side + c == 7 || side + c == 8 || side + c == 33) << c;
    // A span of 13 is kept as the mixer reports it and shown as 12.
    EXPECT_EQ(bytes[217], 13);
    EXPECT_EQ(window->ComboFileSpan()->currentIndex(), 11);
    EXPECT_EQ(FramesOf(50).size(), 1u);
    // Setting the checks and the combo from a report must not act like a user's click, which would
    // send commands 51 and 52.
    EXPECT_EQ(sim->CountOf(qzsim::LogEntry::Kind::Frame), 1);  // nothing is sent back
}

TEST_F(UsbStatusPollTest, PreGeqBusOfTheReportLightsItsLowestBit)
{
    StartMixer(28);
    OpenWindow();
    FirstRead();
    // Byte 217 is the pre-GEQ mask in family 28, while family 16 has its file span there. 0x0C has
    // bits 2 and 3 set: the record keeps both and the window lights check 2 alone.
    sim->WriteMemory(217, {0x0C});
    Poll();
    EXPECT_EQ(RecordBytes(ctx.Image.DeviceSetup28[kSlot])[217], 0x0C);
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(window->ImageCheckPreGEQ(k)->isOn(), k == 2) << k;
}

TEST_F(UsbStatusPollTest, ASteadyReportWritesNoWidget)
{
    for (int family : {16, 28}) {
        SCOPED_TRACE(family);
        StartMixer(family);
        Stick([](qzsim::UsbStick& stick) { stick.PlayFromPanel("0:\\Music\\Song One.wav"); });
        OpenWindow();
        FirstRead();
        Poll();  // playback shown, the pending name read
        Poll();  // the times of the running side
        // Taken after two polls, because name and times arrive over more than one; from here an
        // unchanged report must cost no widget write.
        const long writes = window->WidgetWrites();
        // A copy is needed, since Look returns a reference to the live look and would otherwise be
        // compared with itself.
        const usb::UsbWindowLook look = Look();
        Poll();
        EXPECT_EQ(window->WidgetWrites(), writes);
        EXPECT_EQ(Look(), look);
        EXPECT_EQ(window->LabelNameFilePlay()->text(), "Song One.wav");
        // Both families run in one test, so each pass takes down its window and mixer before the
        // next starts them anew.
        CloseWindow();
        StopMixer();
    }
}

TEST_F(UsbStatusPollTest, TheMixersOwnPlaybackShowsAndStops)
{
    StartMixer(16);
    OpenWindow();
    FirstRead();
    Poll();
    Stick([](qzsim::UsbStick& stick) {
        stick.PlayFromPanel("0:\\Music\\Intro.wav");
        stick.SetClock(12);
    });
    Poll();
    EXPECT_TRUE(window->ImagePlay()->isOn());
    EXPECT_TRUE(window->ImagePause()->isEnabled());
    EXPECT_FALSE(window->FramePlayTime()->isHidden());
    EXPECT_EQ(window->LabelElapTimeP()->text(), "00h.00m.00s");  // the stored times, once
    EXPECT_EQ(window->LabelNameFilePlay()->text(), "Intro.wav");  // the name-changed bit
    // The clock already stood at 12 s during the poll before, but the running time shows one poll
    // after the playback does.
    Poll();
    EXPECT_EQ(window->LabelElapTimeP()->text(), "00h.00m.12s");
    EXPECT_EQ(window->LabelTotalTime()->text(), "00h.00m.30s");

    Stick([](qzsim::UsbStick& stick) { stick.StopFromPanel(); });
    Poll();
    EXPECT_FALSE(window->ImagePlay()->isOn());
    EXPECT_TRUE(window->FramePlayTime()->isHidden());
    EXPECT_EQ(window->LabelNameFilePlay()->text(), "");
    EXPECT_FALSE(window->ImagePause()->isEnabled());
}

TEST_F(UsbStatusPollTest, TheMixersOwnRecordingShowsAndStopsKeepingItsName)
{
    StartMixer(28);
    OpenWindow();
    FirstRead();
    Poll();
    Stick([](qzsim::UsbStick& stick) {
        stick.RecordFromPanel(0x586F73C4);
        stick.SetClock(3);
    });
    Poll();
    EXPECT_TRUE(window->ImageRec()->isOn());
    EXPECT_FALSE(window->FrameRecTime()->isHidden());
    EXPECT_EQ(window->LabelNameFileRec()->text(), "REC0001.WAV");
    Poll();
    EXPECT_EQ(window->LabelElapTimeR()->text(), "00h.00m.03s");
    // Elapsed and remaining time add up to four hours: 3 s and 03h.59m.57s.
    EXPECT_EQ(window->LabelRemTime()->text(), "03h.59m.57s");

    bool recording = true;
    std::string name;
    Stick([&](qzsim::UsbStick& stick) {
        stick.StopRecordFromPanel();
        recording = stick.Recording();
        // Read after the stop: unlike a playback, whose name is cleared, a finished recording
        // keeps its name in the window.
        name = stick.RecordName();
    });
    EXPECT_FALSE(recording);
    Poll();
    EXPECT_FALSE(window->ImageRec()->isOn());
    EXPECT_TRUE(window->FrameRecTime()->isHidden());
    EXPECT_EQ(window->LabelNameFileRec()->text(), QString::fromStdString(name));
}

TEST_F(UsbStatusPollTest, OffLinePollsAreIdleAndTheWindowsFillSendsNothing)
{
    StartMixer(28);
    ctx.Image.DeviceSetup28[kSlot].UsbFileSpan = 5;
    ctx.Image.DeviceSetup28[kSlot].UsbOutMask[0] = 2;
    OpenWindow();
    EXPECT_EQ(sim->CountOf(qzsim::LogEntry::Kind::Frame), 0);
    EXPECT_TRUE(window->ImageCheckOut(1)->isOn());
    EXPECT_EQ(window->ComboFileSpan()->currentIndex(), 4);

    ctx.Image.DeviceTable[kSlot].Connected = 0;
    // A copy of the whole record, so that memcmp finds a change in any byte the idle polls might
    // touch.
    const SetupRecord28 before = ctx.Image.DeviceSetup28[kSlot];
    Poll();
    Poll();
    EXPECT_EQ(sim->CountOf(qzsim::LogEntry::Kind::Frame), 0);
    EXPECT_EQ(std::memcmp(&before, &ctx.Image.DeviceSetup28[kSlot], sizeof before), 0);
    EXPECT_FALSE(window->ImagePlay()->isOn());
    EXPECT_FALSE(window->ImageRec()->isOn());
}

// The window's fill shows a stored span beyond the list at its nearest entry and leaves the
// record's byte as the mixer holds it.
TEST_F(UsbStatusPollTest, ASpanBeyondTheListIsShownClampedAndKeptInTheRecord)
{
    struct Case {
        uint8_t stored;
        int shown;
    };
    StartMixer(28);
    // The index shown is the stored byte less 1, held within 0 to 11: 5 gives 4, 0 gives 0, and 13
    // and 200 both give 11.
    for (const Case c : {Case{0, 0}, Case{13, 11}, Case{200, 11}, Case{5, 4}}) {
        ctx.Image.DeviceSetup28[kSlot].UsbFileSpan = c.stored;
        OpenWindow();
        // If showing the clamped entry ran as a click, it would write index + 1 back and turn 200
        // into 12.
        EXPECT_EQ(ctx.Image.DeviceSetup28[kSlot].UsbFileSpan, c.stored);
        EXPECT_EQ(window->ComboFileSpan()->currentIndex(), c.shown) << int(c.stored);
        CloseWindow();
    }
    EXPECT_EQ(sim->CountOf(qzsim::LogEntry::Kind::Frame), 0);
}

TEST_F(UsbStatusPollTest, NoPollInsideAnOpenSequence)
{
    StartMixer(16);
    OpenWindow();
    FirstRead();
    sim->ClearLog();
    {
        // The flag has to stay up for the whole poll, whose frame would otherwise fall between
        // those of the open sequence.
        const ScopedFlag sequence(ctx.Usb.Ops.SequenceOpen);
        Poll();
    }
    EXPECT_EQ(sim->CountOf(qzsim::LogEntry::Kind::Frame), 0);
}

TEST_F(UsbStatusPollTest, PlaylistButtonsFollowTheSelectedRow)
{
    StartMixer(16);
    OpenWindow();
    FirstRead();
    SelectRow("Party.lst");
    // The buttons are checked after a poll, not straight after the row is selected. Buttons 0 and
    // 1 (EDIT and VIEW) need a playlist row; button 2 is enabled on a sound file too.
    Poll();
    EXPECT_TRUE(window->LabelCommandPlayList(0)->isEnabled());
    EXPECT_TRUE(window->LabelCommandPlayList(1)->isEnabled());
    SelectRow("Welcome.wav");
    Poll();
    EXPECT_FALSE(window->LabelCommandPlayList(0)->isEnabled());
    EXPECT_FALSE(window->LabelCommandPlayList(1)->isEnabled());
    EXPECT_TRUE(window->LabelCommandPlayList(2)->isEnabled());
}

}  // namespace
}  // namespace qz::test
