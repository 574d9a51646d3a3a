// Codes 55, 23 and 56: the whole-memory re-read and the preset number and caption.

#include "sync/SyncFixture.h"

namespace qz::sync::test {

namespace {

using Calls = std::vector<std::string>;

class PresetFixture : public SyncFixture {
protected:
    // Slot 2 of family 1 holds five stored names, so preset numbers 0 to 4 exist and 5 is the
    // first one past the end, which the store test relies on.
    PresetFixture()
    {
        SelectFamily(1, 2);
        PresetNameSet& names = Host.Image().PresetNames[2];
        names.Stored = {"Band", "Choir", "Talk", "Quiet", "Loud"};
        names.Current = "Now";
    }
};

TEST_F(PresetFixture, RecallReadsWithSendingOnUnpacksOnceAndShowsTheMixersPresetNumber)
{
    Host.Master[2] = true;
    Host.EditOutOpen = true;
    Host.Image().MemoryBuffer[222] = 0;  // the setup byte the read brings
    Receive("F0 16 02 37 00 00 00 00 00 00 00 00 F7");
    // The order matters: the image is read before it is unpacked, and the form and caption are
    // filled from the result. Number 0 selects the first stored name, "Band".
    EXPECT_EQ(Host.Calls, (Calls{"ReadImage(1,2,1)", "UnpackState(1,2)", "InitLoadFormExternal(0)", "ShowPresetCaption(Band,0)"}));
    // The single read is recorded with false, while the flag must be true again once the frame has
    // been handled.
    EXPECT_EQ(Host.ReadsWithSending, std::vector<bool>{false});
    EXPECT_EQ(Host.Image().DeviceSetup28[2].PresetNumber, 0);
    EXPECT_TRUE(Host.Sending);
    EXPECT_FALSE(Host.Paused);
}

// Code 23 shows the current name, not a stored one. The byte 0x83 stays whole in the setup, and
// its low seven bits give the 3 in the caption.
TEST_F(PresetFixture, FactoryReloadKeepsThePresetNumberAndShowsItsLowBits)
{
    Host.Image().DeviceSetup28[2].PresetNumber = 0x83;
    Receive("F0 16 02 17 00 00 00 00 00 00 00 00 F7");
    EXPECT_EQ(Host.Calls, (Calls{"ReadImage(1,2,1)", "UnpackState(1,2)", "ShowPresetCaption(Now,3)"}));
    EXPECT_EQ(Host.Image().DeviceSetup28[2].PresetNumber, 0x83);
}

TEST_F(PresetFixture, AFailedReadUnpacksNothing)
{
    Host.ReadSucceeds = false;
    Receive("F0 16 02 37 01 00 00 00 00 00 00 00 F7");
    EXPECT_EQ(Host.Calls, Calls{"ReadImage(1,2,1)"});
    // Both flags must be restored on the failure path too, or the session would stay silent after
    // one bad read.
    EXPECT_TRUE(Host.Sending);
    EXPECT_FALSE(Host.Paused);
}

TEST_F(PresetFixture, ARecallDuringAnExchangeRunsOnceAfterIt)
{
    Host.Busy = true;
    Receive("F0 16 02 37 01 00 00 00 00 00 00 00 F7");
    EXPECT_TRUE(Host.Calls.empty());
    ASSERT_EQ(Host.Deferred.size(), 1u);
    Host.Busy = false;
    // The postponed work is run by hand once the exchange is over; one unpack proves the frame was
    // not also handled on arrival.
    Host.Deferred[0]();
    EXPECT_EQ(Host.CallsOf("UnpackState"), Calls{"UnpackState(1,2)"});
}

TEST_F(PresetFixture, StoreFilesTheCurrentNameAndIgnoresNumbersPastTheLast)
{
    Receive("F0 16 02 38 04 00 00 00 00 00 00 00 F7");
    EXPECT_EQ(Host.Image().PresetNames[2].Stored[4], "Now");
    EXPECT_EQ(Host.Image().DeviceSetup28[2].PresetNumber, 4);
    EXPECT_EQ(Host.Calls, Calls{"ShowPresetCaption(Now,4)"});

    // Number 5 is refused for both store (0x38) and recall (0x37), so neither the number 4 nor the
    // caption changes.
    Host.Calls.clear();
    Receive("F0 16 02 38 05 00 00 00 00 00 00 00 F7");
    Receive("F0 16 02 37 05 00 00 00 00 00 00 00 F7");
    EXPECT_TRUE(Host.Calls.empty());
    EXPECT_EQ(Host.Image().DeviceSetup28[2].PresetNumber, 4);
}

} // namespace
} // namespace qz::sync::test
