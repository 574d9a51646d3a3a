// Screens of different areas reach each other through the application context once the main
// window has created them.
#include "ShellFixture.h"

#include "screens/buses/FrmFaderSelect.h"
#include "screens/outputs/FrmMaster.h"

#include <gtest/gtest.h>

namespace qz {
namespace {

class ScreenWiringTest : public test::ShellFixture {};

// The main bus's polarity switch is mirrored on the master strip of the family showing the main
// bus, and only there.
TEST_F(ScreenWiringTest, MainPolarityShowsOnTheMasterStripOfItsFamily)
{
    ASSERT_TRUE(Start());
    for (const MixerFamily family : {MixerFamily::Family16, MixerFamily::Family28}) {
        SCOPED_TRACE(static_cast<int>(family));
        Ctx().Image.SelectedFamily = family;
        Ctx().Connect.SelectedBus[0] = 0;
        buses::FrmFaderSelect* shown =
            family == MixerFamily::Family28 ? Ctx().Screens.FrmFaderSelect28 : Ctx().Screens.FrmFaderSelect;
        buses::FrmFaderSelect* other =
            family == MixerFamily::Family28 ? Ctx().Screens.FrmFaderSelect : Ctx().Screens.FrmFaderSelect28;
        const bool otherBefore = other->Console().Look().phaseOn;
        const bool before = shown->Console().Look().phaseOn;
        Ctx().Screens.FrmMaster->Console().LabelCheckInPhase_Click();
        EXPECT_NE(shown->Console().Look().phaseOn, before);
        EXPECT_EQ(other->Console().Look().phaseOn, otherBefore);
    }
}

} // namespace
} // namespace qz
