// After a run of random edits from another client, every screen the handlers repaint looks
// exactly as its own fill from the record draws it.

#include "RandomEdits.h"
#include "ShownScreens.h"

#include "link/ReceiveDispatch.h"

#include <gtest/gtest.h>

namespace {

// Edits left out, with the reason the screen's fill differs from the received repaint: the
// monitor's fill applies its routing rule (a forced link and copied levels for routings 1 and
// 2), where a received routing only lights its option.
bool Compared(const std::vector<uint8_t>& frame)
{
    return !(frame[3] == 25 && frame[6] != 0);
}

class ReceivedRepaintTest : public testing::Test {
protected:
    // The real tables, so the response graphs draw real curves; both output EQ editors open.
    void Build(int family)
    {
        ctx.Tables = qz::BuildLookupTables();
        screens.Build(family);
        screens.OpenOutputEqEditors();
    }
    void ExpectEveryScreenAsItsFill() { screens.ExpectEveryScreenAsItsFill(); }

    qz::AppContext ctx;
    synctest::ShownScreens screens{ctx};
};

TEST_F(ReceivedRepaintTest, ScreensMatchTheirFillAfterRandomEdits)
{
    // The main view of the smaller family, an aux view of the larger.
    for (const auto& [family, view] : {std::pair{0, 0}, std::pair{1, 2}}) {
        {
            ctx.Connect.SelectedBus[0] = static_cast<int16_t>(view);
            ctx.Connect.SelectedInput[0] = 3;
            ctx.Connect.SelectedAux[0] = 1;
            Build(family);
            screens.RefillAll();
            const auto seed = 500u + static_cast<uint32_t>(family * 10 + view);
            synctest::HandleRandomEdits(ctx.Link, family, seed, 500, Compared);
            ExpectEveryScreenAsItsFill();
            screens.Clear();
        }
    }
}

} // namespace

namespace {

TEST_F(ReceivedRepaintTest, AHighPassBelowTheEditorsRangeKeepsItsBytesWhileTheEditorShowsIt)
{
    ctx.Connect.SelectedInput[0] = 3;
    Build(0);
    const std::vector<uint8_t> frame{0xF0, 0x16, 0x02, 14, 0, 3, 1, 0, 10, 0, 0, 0, 0xF7};
    qz::RC_CommandHandler(ctx.Link, 0, frame);
    EXPECT_EQ(ctx.Image.DeviceState16[0].InHPFreqHi[3], 0);
    EXPECT_EQ(ctx.Image.DeviceState16[0].InHPFreqLo[3], 10);
    EXPECT_EQ(ctx.Image.DeviceState16[0].InHPMask[1] & 0x08, 0x08);
}

} // namespace
