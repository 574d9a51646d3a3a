// A mixer that answers every next-entry request with 224 ("not ready") never ends a folder
// listing or a playlist read: each read gives up after its bound of requests with its busy
// message and closes the mixer's read as after any other.

#include "UsbWindowFixture.h"

#include "usb/FrmViewPlaylist.h"
#include "usb/logic/UsbReads.h"

#include <QDialog>
#include <QLabel>

#include <algorithm>

namespace qz::test {
namespace {

using Names = std::vector<std::string>;

class UsbEndlessReadTest : public UsbWindowTest, public testing::WithParamInterface<int> {
protected:
    // Far more answers than the bound: to the program the mixer is never ready. (A read without
    // a bound then fails the test after them instead of hanging it.)
    void NeverReady()
    {
        Stick([](qzsim::UsbStick& stick) { stick.SetEntriesNotReady(2 * usb::kMostEntryRequests); });
    }

    // The requests of `code`: the first, as many next-entry requests as the bound allows, the close.
    void ExpectBoundedRead(int code, int first)
    {
        const std::vector<int> subs = SubCodesOf(code);
        ASSERT_EQ(subs.size(), static_cast<std::size_t>(usb::kMostEntryRequests) + 2);
        EXPECT_EQ(subs.front(), first);
        EXPECT_EQ(std::count(subs.begin(), subs.end(), 1), usb::kMostEntryRequests);
        EXPECT_EQ(subs.back(), 224);
        EXPECT_EQ(Messages(), Names{"USB: USB busy, please retry"});
        EXPECT_FALSE(Ops().SequenceOpen);
    }
};

TEST_P(UsbEndlessReadTest, AFolderListingEndsAtItsBound)
{
    StartMixer(GetParam());
    NeverReady();
    OpenWindow();
    FirstRead();
    ExpectBoundedRead(48, 0);
    EXPECT_EQ(window->LabelPath()->text(), "0:\\");
    EXPECT_EQ(GridNames(window->MSFlexGrid1()), Names{""});
}

TEST_P(UsbEndlessReadTest, APlaylistReadEndsAtItsBound)
{
    StartMixer(GetParam());
    OpenWindow();
    FirstRead();
    SelectRow("Party.lst");
    Names rows{"not read"};
    window->SetModalRunner([&](QDialog& dialog) {
        auto& viewer = dynamic_cast<usb::FrmViewPlaylist&>(dialog);
        viewer.Timer1_Timer();
        rows = GridNames(viewer.MSFlexGrid1());
        viewer.close();
    });
    NeverReady();
    sim->ClearLog();
    window->LabelCommandPlayList_Click(1);
    ExpectBoundedRead(53, 0);
    EXPECT_EQ(rows, Names{});
}

INSTANTIATE_TEST_SUITE_P(BothFamilies, UsbEndlessReadTest, testing::Values(16, 28));

}  // namespace
}  // namespace qz::test
