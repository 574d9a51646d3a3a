// The link closed once inside a move into a folder or to the parent folder, at each request of
// the move's read in turn: the send routine sends the move again on the reopened link, where the
// mixer may already have made it. The window shows the folder the mixer is in, path and listing
// together, or the read's failure message; never a path without its listing.

#include "UsbReconnectFixture.h"

#include <QLabel>

#include <map>

namespace qz::test {
namespace {

using Names = std::vector<std::string>;

constexpr int kSongs = 12;
const std::string kBusy = "USB: USB busy, please retry";

std::string Song(int k) { return "T" + std::to_string(101 + k) + ".wav"; }

// What the window lists in each folder of the stick, in its order.
const std::map<std::string, Names>& Listings()
{
    static const std::map<std::string, Names> listings = [] {
        Names songs{"Live"};
        for (int k = 0; k < kSongs; ++k)
            songs.push_back(Song(k));
        return std::map<std::string, Names>{{"0:\\", {"Songs", "List.lst"}},
                                            {"0:\\Songs", songs},
                                            {"0:\\Songs\\Live", {"L1.wav", "L2.wav", "L3.wav"}}};
    }();
    return listings;
}

struct Move {
    const char* from;    // the folder the window shows before the move
    const char* folder;  // entered; nullptr: to the parent
    const char* to;      // where the move leads
};

class UsbReconnectedMove : public UsbReconnectTest {
protected:
    // The root holds "Songs" (the folder "Live" of three files and kSongs files) and "List.lst".
    void OpenOnFolders()
    {
        OpenOnStick([](qzsim::UsbStick& stick) {
            stick.AddFolder("0:\\Songs");
            stick.AddFolder("0:\\Songs\\Live");
            for (int k = 0; k < kSongs; ++k)
                stick.AddFile("0:\\Songs\\" + Song(k), 4096, 60, 0x586F, 0x73C4);
            for (const char* name : {"L1.wav", "L2.wav", "L3.wav"})
                stick.AddFile(std::string("0:\\Songs\\Live\\") + name, 4096, 60, 0x586F, 0x73C4);
            stick.AddPlaylist("0:\\List.lst", {"0:\\Songs\\" + Song(0)});
        });
    }

    void MoveBy(const Move& move)
    {
        if (move.folder != nullptr)
            window->EnterFolder(move.folder);
        else
            window->EscFolder();
    }
};

TEST_P(UsbReconnectedMove, TheWindowShowsTheFolderTheMixerIsIn)
{
    ASSERT_NO_FATAL_FAILURE(OpenOnFolders());
    const Move moves[] = {
        {"0:\\", "Songs", "0:\\Songs"},
        {"0:\\Songs", "Live", "0:\\Songs\\Live"},
        {"0:\\Songs\\Live", nullptr, "0:\\Songs"},
        {"0:\\Songs", nullptr, "0:\\"},
    };
    for (const Move& move : moves) {
        // The move, one request per entry of the folder it leads to and the one answered with
        // its end, the end of the listing.
        const int requests = 1 + static_cast<int>(Listings().at(move.to).size()) + 1 + 1;
        for (int index = 0; index < requests; ++index) {
            SCOPED_TRACE(std::string("from ") + move.from + (move.folder ? " into " : " up") +
                         (move.folder ? move.folder : "") + ", link closed at request " + std::to_string(index));
            ASSERT_NO_FATAL_FAILURE(ShowFolder(move.from));
            CloseLinkAt(48, index);
            MoveBy(move);
            EXPECT_TRUE(Reconnected());
            const std::string shown = window->LabelPath()->text().toStdString();
            if (Messages().empty()) {
                EXPECT_EQ(shown, MixerFolder());
                // Only the move itself can have been made twice; the reads after it never move.
                if (index > 0) {
                    EXPECT_EQ(shown, move.to);
                }
                ASSERT_EQ(Listings().count(shown), 1U);
                EXPECT_EQ(GridNames(window->MSFlexGrid1()), Listings().at(shown));
            } else {
                EXPECT_EQ(Messages(), Names{kBusy});
                EXPECT_EQ(shown, "");
            }
        }
    }
}

// The link reopened inside a transport request, then a move into a folder whose name the mixer
// cannot take: nothing is sent, and the move is refused as before, not taken for a repeated one.
TEST_P(UsbReconnectedMove, AMoveNotSentAfterARepeatedRequestIsRefused)
{
    ASSERT_NO_FATAL_FAILURE(OpenOnFolders());
    ASSERT_NO_FATAL_FAILURE(ShowFolder("0:\\Songs"));
    CloseLinkAt(49, 0);
    EXPECT_EQ(Ops().UsbSetLoop(1), -1);
    ASSERT_TRUE(Reconnected());
    window->EnterFolder("\xE5\x90\x8D");  // a character without a Windows-1252 form
    EXPECT_EQ(Messages(), Names{"USB: USB memory not found"});
    EXPECT_EQ(window->LabelPath()->text().toStdString(), "");
    EXPECT_EQ(SubCodesOf(48), std::vector<int>{224});
}

// The mixer closes every reopened link at the move sent again: the link is given up after its
// attempts, and the move ends as one on a lost link, with nothing more sent.
TEST_P(UsbReconnectedMove, AMoveWhoseLinkIsLostAfterReopeningEndsAsOnALostLink)
{
    ASSERT_NO_FATAL_FAILURE(OpenOnFolders());
    CloseLinkAt(48, 0);
    sim->SetFault(48, {qzsim::FaultKind::CloseConnection});
    window->EnterFolder("Songs");
    EXPECT_TRUE(Reconnected());
    EXPECT_EQ(ctx.Image.DeviceTable[kSlot].Connected, 0);
    EXPECT_EQ(Messages(), (Names{"Communication Error: Command Timeout Expired.\r\nConnection will be closed.", kBusy}));
    EXPECT_EQ(window->LabelPath()->text().toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(BothFamilies, UsbReconnectedMove, BothFamiliesBothIds(), ReconnectCaseName);

}  // namespace
}  // namespace qz::test
