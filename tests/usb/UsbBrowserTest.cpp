/*
 * Drives the USB window against a simulated mixer and checks both ends: what the window shows, and
 * which frames were sent or what state the stick is in. Most tests start the mixer, open the
 * window and let the first read fill the grid before they click; one calls ReadUsbFolder directly
 * with a small view of its own. Command 48 carries the folder listing, 49 playback and recording,
 * and their sub codes show the order of the steps.
 */
#include "UsbWindowFixture.h"

#include <QLabel>

namespace qz::test {
namespace {

// Adds nothing to the fixture; its name becomes the suite name of the TEST_F tests below.
class UsbBrowserTest : public UsbWindowTest {};

using Names = std::vector<std::string>;

TEST_F(UsbBrowserTest, ListEnterAndLeaveFolders)
{
    for (int family : {16, 28}) {
        SCOPED_TRACE(family);
        StartMixer(family);
        OpenWindow();
        FirstRead();
        EXPECT_EQ(window->LabelPath()->text(), "0:\\");
        EXPECT_EQ(GridNames(window->MSFlexGrid1()), (Names{"Music", "Recordings", "Party.lst", "Welcome.wav"}));
        // Sub code 0 starts the listing of the current folder, each 1 asks for an entry and 224
        // closes it. Four entries take five requests, because the fifth finds the end.
        EXPECT_EQ(SubCodesOf(48), (std::vector<int>{0, 1, 1, 1, 1, 1, 224}));
        // Row 0 is not an entry, so the fourth one is row 4 and Rows() below gives 5.
        const usb::UsbRow file = window->MSFlexGrid1()->RowAt(4);
        EXPECT_EQ(file.SizeText, "1875K");
        EXPECT_EQ(file.DurationText, "00h.00m.10s");
        EXPECT_EQ(file.DateText, "15/03/2024 14:30");
        EXPECT_EQ(window->MSFlexGrid1()->RowAt(1).Picture, usb::UsbRowPicture::Folder);
        EXPECT_EQ(window->MSFlexGrid1()->RowAt(3).Picture, usb::UsbRowPicture::Playlist);

        SelectRow("Music");
        window->MSFlexGrid1()->setCurrentCell(1, 2);  // the row's kind is read from its name cell
        window->MSFlexGrid1_DblClick();
        EXPECT_EQ(window->LabelPath()->text(), "0:\\Music");
        EXPECT_EQ(GridNames(window->MSFlexGrid1()), (Names{"Live", "Intro.wav", "Song One.wav", "Song Two.wav"}));
        EXPECT_TRUE(window->MSFlexGrid1()->isEnabled());
        EXPECT_TRUE(window->ImageLeave()->isEnabled());

        window->ImageLeave_Click();
        EXPECT_EQ(window->LabelPath()->text(), "0:\\");
        // The label alone would not prove that the mixer left Music too, so its own current folder
        // is read as well.
        std::string mixerFolder;
        Stick([&](qzsim::UsbStick& stick) { mixerFolder = stick.CurrentPath(); });
        EXPECT_EQ(mixerFolder, "0:\\");
        EXPECT_EQ(window->MSFlexGrid1()->Rows(), 5);
        EXPECT_TRUE(Messages().empty());
        CloseWindow();
        StopMixer();
    }
}

TEST_F(UsbBrowserTest, MissingStickAndBusyStickLeaveTheGridBlank)
{
    StartMixer(16);
    OpenWindow();
    FirstRead();
    Stick([](qzsim::UsbStick& stick) { stick.SetPresent(false); });
    // Drops the frames of the first read, so the sub codes below belong to EnterFolder alone: 2
    // asks for the folder, and 224 is sent even though that failed.
    sim->ClearLog();
    window->EnterFolder("Music");
    EXPECT_EQ(window->LabelPath()->text(), "");
    EXPECT_EQ(GridNames(window->MSFlexGrid1()), Names{""});
    EXPECT_EQ(SubCodesOf(48), (std::vector<int>{2, 224}));
    EXPECT_EQ(Messages(), Names{"USB: USB memory not found"});

    Stick([](qzsim::UsbStick& stick) {
        stick.SetPresent(true);
        stick.SetBusyAnswers(1000);
    });
    window->ReadCurrentFolder();
    EXPECT_EQ(Messages(), (Names{"USB: USB memory not found", "USB: USB busy, please retry"}));
}

TEST_F(UsbBrowserTest, AFolderPastTheListingsRoomIsCutAndItsListingClosed)
{
    // A view without widgets that keeps the names it is handed, so the read can run without a
    // window and with a room as small as the test needs.
    struct Browser : usb::UsbBrowserView {
        void ResetUsbGrid() override {}
        void ShowUsbPath(const std::string&) override {}
        void ShowUsbListing(std::span<const usb::UsbEntry> shown) override
        {
            for (const usb::UsbEntry& entry : shown)
                names.push_back(entry.Name);
        }
        Names names;
    } browser;
    StartMixer(16);
    usb::UsbListing room(3);  // the demo stick's root holds four entries
    usb::ReadUsbFolder(ctx.Usb, Ops(), room, usb::FolderRequest::Current, {}, browser);
    EXPECT_EQ(browser.names, (Names{"Music", "Recordings", "Party.lst"}));
    // Three entries fit; the fourth request brings one that does not, which shows that the folder
    // goes on. The closing 224 still follows and SequenceOpen ends false.
    EXPECT_EQ(SubCodesOf(48), (std::vector<int>{0, 1, 1, 1, 1, 224}));
    EXPECT_EQ(Messages(), Names{"USB: Only the first 10000 entries of this folder are shown"});
    EXPECT_FALSE(Ops().SequenceOpen);
}

TEST_F(UsbBrowserTest, PlayFilesAndPlaylistsAndDriveTheModes)
{
    StartMixer(28);
    OpenWindow();
    FirstRead();
    SelectRow("Welcome.wav");
    window->ImagePlay_Click();
    bool playing = false;
    std::string name;
    Stick([&](qzsim::UsbStick& stick) {
        playing = stick.Playing();
        name = stick.PlayName();
    });
    EXPECT_TRUE(playing);
    EXPECT_EQ(name, "Welcome.wav");
    EXPECT_TRUE(window->ImagePlay()->isOn());
    EXPECT_TRUE(window->ImageForward()->isEnabled());

    sim->ClearLog();
    window->ImageForward_Click();
    window->ImagePause_Click();
    // Bytes 4 and 5 hold the sub code and its value: 3, 1 turns forward on and 2, 1 pause. Pause
    // takes the place of forward, whose button goes off.
    const std::vector<Bytes> modes = FramesOf(49);
    ASSERT_EQ(modes.size(), 2u);
    EXPECT_EQ(Bytes(modes[0].begin() + 4, modes[0].begin() + 6), (Bytes{3, 1}));
    EXPECT_EQ(Bytes(modes[1].begin() + 4, modes[1].begin() + 6), (Bytes{2, 1}));
    EXPECT_TRUE(window->ImagePause()->isOn());
    EXPECT_FALSE(window->ImageForward()->isOn());
    EXPECT_FALSE(ctx.Link.MeterPaused);
    window->ImageLoop_Click();
    int mode = 0;
    bool loop = false;
    Stick([&](qzsim::UsbStick& stick) {
        mode = stick.Mode();
        loop = stick.Loop();
    });
    EXPECT_EQ(mode, 1);
    EXPECT_TRUE(loop);
    EXPECT_TRUE(window->ImageLoop()->isOn());

    // Stop, then a playlist from its row.
    window->ImagePlay_Click();
    EXPECT_FALSE(window->ImagePlay()->isOn());
    // Calling back() on an empty list is undefined, so the test ends here if no frame was logged.
    // Sub code 5 is the stop.
    ASSERT_FALSE(SubCodesOf(49).empty());
    EXPECT_EQ(SubCodesOf(49).back(), 5);
    SelectRow("Party.lst");
    window->MSFlexGrid1_DblClick();
    // A playlist plays the files it names, so the stick reports a song and not Party.lst.
    Stick([&](qzsim::UsbStick& stick) { name = stick.PlayName(); });
    EXPECT_EQ(name, "Intro.wav");
    EXPECT_TRUE(window->ImagePlay()->isOn());
}

TEST_F(UsbBrowserTest, NothingIsSentForTheBlankRowOrWhileNothingPlays)
{
    StartMixer(16);
    OpenWindow();
    FirstRead();
    // This folder is empty, which leaves the grid with the single blank row the clicks below need.
    window->EnterFolder("Recordings");
    sim->ClearLog();
    window->ImagePlay_Click();  // the blank row
    window->MSFlexGrid1_DblClick();
    window->ImagePause_Click();
    window->ImageRewind_Click();
    EXPECT_EQ(sim->CountOf(qzsim::LogEntry::Kind::Frame), 0);
    EXPECT_FALSE(window->ImagePlay()->isOn());
    EXPECT_FALSE(window->ImagePause()->isOn());

    // Playing, but the device went off line: the mode buttons do nothing.
    Stick([](qzsim::UsbStick& stick) { stick.PlayFromPanel("0:\\Welcome.wav"); });
    // The poll tells the window that the stick is playing. Without it the click would be ignored
    // because nothing plays, and the off-line case would go untested.
    Poll();
    ctx.Image.DeviceTable[kSlot].Connected = 0;
    sim->ClearLog();
    window->ImageForward_Click();
    EXPECT_EQ(sim->CountOf(qzsim::LogEntry::Kind::Frame), 0);
    EXPECT_FALSE(window->ImageForward()->isOn());
}

TEST_F(UsbBrowserTest, ARecordingAppearsInTheListing)
{
    StartMixer(16);
    OpenWindow();
    FirstRead();
    window->EnterFolder("Recordings");
    Poll();
    window->ImageRec_Click();
    EXPECT_TRUE(window->ImageRec()->isOn());
    Stick([](qzsim::UsbStick& stick) { stick.SetClock(65); });
    Poll();  // the folder changed: read again
    EXPECT_EQ(GridNames(window->MSFlexGrid1()), Names{"REC0001.WAV"});
    EXPECT_EQ(window->MSFlexGrid1()->RowAt(1).DateText, "15/03/2024 14:30");
    EXPECT_EQ(window->LabelNameFileRec()->text(), "REC0001.WAV");
    Poll();
    // The clock's 65 seconds show as 1 minute 5 while recording; the row's duration is checked
    // after the stop and another poll.
    EXPECT_EQ(window->LabelElapTimeR()->text(), "00h.01m.05s");

    window->ImageRec_Click();
    EXPECT_FALSE(window->ImageRec()->isOn());
    Poll();
    EXPECT_EQ(window->MSFlexGrid1()->RowAt(1).DurationText, "00h.01m.05s");
    EXPECT_EQ(SubCodesOf(49), (std::vector<int>{1, 6}));
}

TEST_F(UsbBrowserTest, ALinkLostByAnotherCommandUnloadsTheWindow)
{
    StartMixer(16);
    OpenWindow();
    FirstRead();
    KillPeerOn(1);
    // The test sends this command itself, so the window has to learn of the loss through the link
    // and not from a call of its own. Its timer must stop too, or it would go on polling a lost
    // link.
    EXPECT_EQ(SendCommand(ctx.Link, kSlot, 1, {}), -1);
    EXPECT_FALSE(window->Loaded());
    EXPECT_FALSE(ctx.Shell.UsbWindowOpen);
    EXPECT_FALSE(window->TimerUSBStatus().isActive());
    EXPECT_EQ(Messages(), Names{"Communication Error: Connection lost."});
}

TEST_F(UsbBrowserTest, RefusedPlaybackAndRecordingAreReported)
{
    StartMixer(28);
    OpenWindow();
    FirstRead();
    SelectRow("Welcome.wav");
    // No poll follows, so the grid still shows the file and the refusal comes from the mixer, not
    // from a blank row.
    Stick([](qzsim::UsbStick& stick) { stick.SetPresent(false); });
    window->ImagePlay_Click();
    window->ImageRec_Click();
    window->ImageLoop_Click();
    // Three clicks give two messages: the loop button stays off without a word.
    EXPECT_EQ(Messages(), (Names{"USB: Can't start playback", "USB: Can't start recording"}));
    EXPECT_FALSE(window->ImagePlay()->isOn());
    EXPECT_FALSE(window->ImageRec()->isOn());
    EXPECT_FALSE(window->ImageLoop()->isOn());
    EXPECT_EQ(ctx.Usb.Ops.UsbPlaying, 0);
}

}  // namespace
}  // namespace qz::test
