// The link closed once inside a folder listing or a playlist read, at each of its requests in
// turn, against a mixer that gives the reopened link a new client id (its read state gone) and
// one that keeps the id (the request in flight used up): the window lists the whole folder or
// shows the read's failure message, and a playlist saved afterwards holds every entry or was not
// saved at all.

#include "UsbReconnectFixture.h"

#include "usb/FrmEditPlayList.h"
#include "usb/FrmViewPlaylist.h"
#include "usb/logic/PlaylistEdit.h"

#include <QDialog>
#include <QLabel>

namespace qz::test {
namespace {

using Names = std::vector<std::string>;

constexpr int kFolderFiles = 12;
constexpr int kPlaylistFiles = 10;
// Requests of a listing: the open, one per file, the one answered with its end, the end of the
// listing. Of a playlist read: the open (by the EDIT or VIEW button), one per entry, the one
// answered with its end, the close.
constexpr int kListingRequests = 1 + kFolderFiles + 1 + 1;
constexpr int kPlaylistRequests = 1 + kPlaylistFiles + 1 + 1;
const std::string kBusy = "USB: USB busy, please retry";

std::string FileName(int k) { return "T" + std::to_string(101 + k) + ".wav"; }

class UsbReconnectedRead : public UsbReconnectTest {
protected:
    // The window open on a stick whose root holds the folder "Songs" of kFolderFiles audio files
    // and the playlist "List.lst" of the first kPlaylistFiles of them.
    void OpenOnStick()
    {
        UsbReconnectTest::OpenOnStick([](qzsim::UsbStick& stick) {
            stick.AddFolder("0:\\Songs");
            for (int k = 0; k < kFolderFiles; ++k)
                stick.AddFile("0:\\Songs\\" + FileName(k), 4096, 60, 0x586F, 0x73C4);
            stick.AddPlaylist("0:\\List.lst", Paths());
        });
        ASSERT_EQ(GridNames(window->MSFlexGrid1()), (Names{"Songs", "List.lst"}));
    }

    static Names Files()
    {
        Names names;
        for (int k = 0; k < kFolderFiles; ++k)
            names.push_back(FileName(k));
        return names;
    }

    static Names Paths()
    {
        Names paths;
        for (int k = 0; k < kPlaylistFiles; ++k)
            paths.push_back("0:\\Songs\\" + FileName(k));
        return paths;
    }

    Names StoredPlaylist()
    {
        Names paths;
        Stick([&](qzsim::UsbStick& stick) { paths = stick.Find("0:\\List.lst")->paths; });
        return paths;
    }

    // Opens the playlist with the PLAYLIST button (0 EDIT, 1 VIEW) and runs `work` in its window.
    void OpenPlaylistWindow(int button, const std::function<void(QDialog&)>& work)
    {
        window->ReadCurrentFolder();
        SelectRow("List.lst");
        inside = work;
        window->LabelCommandPlayList_Click(button);
    }
};

TEST_P(UsbReconnectedRead, AListingListsTheWholeFolderOrSaysItFailed)
{
    ASSERT_NO_FATAL_FAILURE(OpenOnStick());
    window->EnterFolder("Songs");
    for (int index = 0; index < kListingRequests; ++index) {
        SCOPED_TRACE("link closed at request " + std::to_string(index));
        CloseLinkAt(48, index);
        window->ReadCurrentFolder();
        EXPECT_TRUE(Reconnected());
        if (Messages().empty()) {
            EXPECT_EQ(GridNames(window->MSFlexGrid1()), Files());
        } else {
            EXPECT_EQ(Messages(), Names{kBusy});
        }
        EXPECT_EQ(window->LabelPath()->text().toStdString(), Messages().empty() ? "0:\\Songs" : "");
    }
}

TEST_P(UsbReconnectedRead, APlaylistIsViewedWholeOrSaysItFailed)
{
    ASSERT_NO_FATAL_FAILURE(OpenOnStick());
    for (int index = 0; index < kPlaylistRequests; ++index) {
        SCOPED_TRACE("link closed at request " + std::to_string(index));
        CloseLinkAt(53, index);
        Names rows;
        OpenPlaylistWindow(1, [&](QDialog& dialog) {
            auto& viewer = dynamic_cast<usb::FrmViewPlaylist&>(dialog);
            viewer.Timer1_Timer();
            rows = GridNames(viewer.MSFlexGrid1());
            viewer.close();
        });
        EXPECT_TRUE(Reconnected());
        if (Messages().empty()) {
            EXPECT_EQ(rows, Paths());
        } else {
            EXPECT_EQ(Messages(), Names{kBusy});
        }
    }
}

TEST_P(UsbReconnectedRead, APlaylistSavedAfterItsReadHoldsEveryEntryOrIsNotSaved)
{
    ASSERT_NO_FATAL_FAILURE(OpenOnStick());
    for (int index = 0; index < kPlaylistRequests; ++index) {
        SCOPED_TRACE("link closed at request " + std::to_string(index));
        CloseLinkAt(53, index);
        int loaded = 0;
        OpenPlaylistWindow(0, [&](QDialog& dialog) {
            auto& editor = dynamic_cast<usb::FrmEditPlayList&>(dialog);
            editor.Timer1_Timer();
            loaded = editor.Playlist().PlaylistEntryCount;
            editor.ImageSave_Click();  // saved as it was read, under its own name
            editor.close();
        });
        EXPECT_TRUE(Reconnected());
        EXPECT_EQ(StoredPlaylist(), Paths());
        if (loaded != kPlaylistFiles) {
            EXPECT_TRUE(FramesOf(54).empty()) << "a part read is not saved over the stick's copy";
        }
    }
}

// The status poll reopens the link between the VIEW button's open and the viewer's read: the
// mixer's read of the playlist went with the old link.
TEST_P(UsbReconnectedRead, APlaylistOpenedOnALinkSinceReopenedIsViewedWhole)
{
    ASSERT_NO_FATAL_FAILURE(OpenOnStick());
    CloseLinkAt(50, 0);
    Names rows;
    OpenPlaylistWindow(1, [&](QDialog& dialog) {
        auto& viewer = dynamic_cast<usb::FrmViewPlaylist&>(dialog);
        Poll();
        viewer.Timer1_Timer();
        rows = GridNames(viewer.MSFlexGrid1());
        viewer.close();
    });
    EXPECT_TRUE(Reconnected());
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(rows, Paths());
}

// The same, and the playlist emptied meanwhile: opened again, it cannot be read. The editor says
// so, closes no read (none is open) and saves nothing over the stick's copy.
TEST_P(UsbReconnectedRead, APlaylistThatCannotBeOpenedAgainIsReportedAndNotSaved)
{
    ASSERT_NO_FATAL_FAILURE(OpenOnStick());
    CloseLinkAt(50, 0);
    OpenPlaylistWindow(0, [&](QDialog& dialog) {
        auto& editor = dynamic_cast<usb::FrmEditPlayList&>(dialog);
        Poll();
        Stick([](qzsim::UsbStick& stick) { stick.AddPlaylist("0:\\List.lst", {}); });
        editor.Timer1_Timer();
        EXPECT_EQ(editor.Playlist().PlaylistEntryCount, 0);
        EXPECT_EQ(SubCodesOf(53), (std::vector<int>{0, 0})) << "no read to close";
        editor.EnterFolderPl("Songs");
        editor.MSFlexGrid1()->setCurrentCell(1, 0);
        editor.MSFlexGrid1_DblClick();
        editor.ImageSave_Click();
        editor.close();
    });
    EXPECT_TRUE(Reconnected());
    EXPECT_EQ(Messages(), (Names{"USB: Can't read playlist",
                                 "Save Playlist: Playlist 0:\\List.lst not read whole, please save it under another name"}));
    EXPECT_TRUE(FramesOf(54).empty());
}

INSTANTIATE_TEST_SUITE_P(BothFamilies, UsbReconnectedRead, BothFamiliesBothIds(), ReconnectCaseName);

}  // namespace
}  // namespace qz::test
