// The link closed once inside a playlist save, at each of its requests in turn (the create, every
// entry, the close): the mixer lost the write with the old link (new client id) or carried out
// the request in flight before the send routine sent it again (kept id). The save is written
// again from its create, so the stick holds exactly the edited list and the save reports what
// it reported without the fault.

#include "UsbReconnectFixture.h"

#include "usb/logic/PlaylistEdit.h"

#include <algorithm>

namespace qz::test {
namespace {

using Names = std::vector<std::string>;

constexpr int kSongs = 10;
const std::string kRefused = "Save Playlist: Error, playlist saved without all files";
const std::string kStored = "0:\\Mine.lst";

std::string SongPath(int k) { return "0:\\Songs\\T" + std::to_string(101 + k) + ".wav"; }

class UsbReconnectedSave : public UsbReconnectTest {
protected:
    // The root holds the folder "Songs" of kSongs files.
    void OpenOnSongs()
    {
        OpenOnStick([](qzsim::UsbStick& stick) {
            stick.AddFolder("0:\\Songs");
            for (int k = 0; k < kSongs; ++k)
                stick.AddFile(SongPath(k), 4096, 60, 0x586F, 0x73C4);
        });
    }

    // The editor's save of `paths` under the name "Mine".
    void Save(const Names& paths)
    {
        std::vector<usb::UsbEntry> entries;
        for (const std::string& path : paths)
            entries.push_back({path, "4K", "00h.01m.00s", "15/03/2024 14:30", usb::kUsbAudioFile});
        std::string name;
        usb::SavePlaylist(ctx.Usb, Ops(), "Mine", entries, usb::StoredPlaylist{}, name);
        EXPECT_EQ(name, kStored);
    }

    // The playlist "Mine.lst" as the stick holds it; empty when there is none.
    Names Stored()
    {
        Names paths;
        Stick([&](qzsim::UsbStick& stick) {
            if (const qzsim::UsbStick::Entry* list = stick.Find(kStored))
                paths = list->paths;
        });
        return paths;
    }

    // An empty "Mine.lst", so that what a save stores shows.
    void EmptyStored()
    {
        Stick([](qzsim::UsbStick& stick) { stick.AddPlaylist(kStored, {}); });
    }
};

TEST_P(UsbReconnectedSave, TheStickHoldsExactlyTheEditedList)
{
    ASSERT_NO_FATAL_FAILURE(OpenOnSongs());
    Names songs;
    for (int k = 0; k < kSongs; ++k)
        songs.push_back(SongPath(k));
    Names withGone = songs;
    withGone.insert(withGone.begin() + 3, "0:\\Songs\\Gone.wav");
    struct Case {
        const char* name;
        Names edited;
        Names stored;
        Names messages;  // as without a reconnection
    };
    const Case cases[] = {
        {"every file on the stick", songs, songs, {}},
        {"the fourth file gone from the stick", withGone, songs, {kRefused}},
    };
    for (const Case& c : cases) {
        // The create, one per entry, the close.
        const int requests = 1 + static_cast<int>(c.edited.size()) + 1;
        for (int index = 0; index < requests; ++index) {
            SCOPED_TRACE(std::string(c.name) + ", link closed at request " + std::to_string(index));
            EmptyStored();
            CloseLinkAt(54, index);
            Save(c.edited);
            EXPECT_TRUE(Reconnected());
            EXPECT_EQ(Stored(), c.stored);
            EXPECT_EQ(Messages(), c.messages);
            EXPECT_FALSE(Ops().SequenceOpen);
        }
    }
}

// The link reopened inside every write: the save gives up after its bound, as on a busy stick,
// and stores nothing (no close is sent).
TEST_P(UsbReconnectedSave, ALinkReopenedInEveryWriteEndsTheSaveAsBusy)
{
    ASSERT_NO_FATAL_FAILURE(OpenOnSongs());
    EmptyStored();
    CloseLinkAt(54, 1);
    // Every create reads the clock for its time stamp: the mixer closes the link at the first
    // entry after it. Past twice the bound the link stays, so that a save without one ends.
    int creates = 0;
    ctx.Usb.ClockOverride = [&] {
        if (++creates <= 2 * usb::kMostSequencePasses)
            sim->SetFault(54, {qzsim::FaultKind::CloseConnection, 1, 0, 0, 1});
        return clock;
    };
    Save({SongPath(0), SongPath(1)});
    EXPECT_EQ(creates, usb::kMostSequencePasses);
    EXPECT_EQ(Messages(), Names{"Save Playlist: USB busy, please retry"});
    const std::vector<int> subs = SubCodesOf(54);
    EXPECT_EQ(std::count(subs.begin(), subs.end(), 224), 0);
    EXPECT_EQ(Stored(), Names{});
}

// The mixer closes every reopened link at the entry sent again: the link is given up after its
// attempts, and the save ends there as on any lost link.
TEST_P(UsbReconnectedSave, ASaveWhoseLinkIsLostAfterReopeningEndsAsOnALostLink)
{
    ASSERT_NO_FATAL_FAILURE(OpenOnSongs());
    EmptyStored();
    CloseLinkAt(54, 1);
    sim->SetFault(54, {qzsim::FaultKind::CloseConnection, -1, 0, 0, 1});
    Save({SongPath(0), SongPath(1)});
    EXPECT_TRUE(Reconnected());
    EXPECT_EQ(ctx.Image.DeviceTable[kSlot].Connected, 0);
    EXPECT_EQ(Messages(), (Names{"Communication Error: Command Timeout Expired.\r\nConnection will be closed.",
                                 "Save Playlist: USB busy, please retry"}));
    EXPECT_EQ(Stored(), Names{});
}

INSTANTIATE_TEST_SUITE_P(BothFamilies, UsbReconnectedSave, BothFamiliesBothIds(), ReconnectCaseName);

}  // namespace
}  // namespace qz::test
