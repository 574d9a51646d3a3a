// A send level entered on the input overview panel and repeated on the linked partner.
#include "FakeStripHost.h"
#include "screens/strips/StripConsole.h"

#include <gtest/gtest.h>

using namespace qz::strips;

namespace {

// Pair 1 (channels 2 and 3) linked, the AUX1 view shown. The panel has stored a new send level
// for channel 2, whose own send is then lost: its strip stays where it was. The partner takes
// the copied level into the record and the box, and its fader follows strip 2's.
TEST(StripOverviewEntry, PartnerFollowsTheStripsFaderAndShowsTheCopiedLevel)
{
    FakeStripHost host;
    auto& record = host.image->DeviceState16[0];
    record.AuxSend(0, 2) = 100;
    record.AuxSend(0, 3) = 120;
    host.pairLinked[0][0][1] = 1;
    host.views[0] = 1;
    StripConsole console(host, 0);
    console.InitFrmInputMix();
    ASSERT_EQ(console.Look(2).sliderPosition, 31);

    record.AuxSend(0, 2) = 60;
    host.results = {-1, 0};
    console.UpdateInGainsFader(2, 1);
    console.UpdateLinkInGainsFader(2, 1);

    ASSERT_EQ(host.sent.size(), 2u);
    EXPECT_EQ(host.sent[1].args, (std::array<uint8_t, 8>{5, 60, 3, 0, 0, 0, 0, 0}));
    EXPECT_EQ(record.AuxSend(0, 3), 60);
    EXPECT_EQ(console.Look(2).sliderPosition, 31);
    const StripLook& partner = console.Look(3);
    EXPECT_EQ(partner.sliderPosition, 31);
    EXPECT_EQ(partner.levelText, "-20.5");
    EXPECT_DOUBLE_EQ(partner.knobTop, 1300.0 + 2460.0 * 31 / 131);
}

}  // namespace
