// One family on screen: after start-up and after every switch of the family selector, whether
// the main window is shown yet or not and whichever editor page was open, every point of the
// console shows (and hands its clicks to) a screen of the family shown or one both families
// share, never one of the other family.
#include "ShellFixture.h"

#include "platform/ui/Twips.h"
#include "screens/buses/FamilySelector.h"
#include "screens/buses/FrmBusButton.h"
#include "screens/buses/FrmBusEfx.h"
#include "screens/buses/FrmEditButton.h"
#include "screens/buses/FrmFaderMonitor.h"
#include "screens/buses/FrmFaderSelect.h"
#include "screens/channel/FrmInputPar.h"
#include "screens/strips/FrmInputMix.h"
#include "screens/strips/FrmInputMix28.h"
#include "support/Screenshot.h"

#include <QMdiSubWindow>
#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace qz {
namespace {

class FamilyOnScreenTest : public test::ShellFixture {
protected:
    std::vector<QWidget*> OnlyOf(MixerFamily family)
    {
        const ShellScreens& s = Ctx().Screens;
        if (family == MixerFamily::Family16)
            return {s.FrmEditButton, s.FrmInfoMain,     s.FrmBusButton, s.FrmInputMix, s.FrmBusEfx,
                    s.FrmFaderSelect, s.FrmFaderMonitor, s.FrmInputPar,  s.FrmDucker,   s.FrmEditFeeback};
        return {s.FrmEditButton28, s.FrmInfoMain28,     s.FrmBusButton28, s.FrmInputMix28, s.FrmBusEfx28,
                s.FrmFaderSelect28, s.FrmFaderMonitor28, s.FrmInputPar28,  s.FrmDucker28,   s.FrmEditfeeback28};
    }

    std::set<const QWidget*> ConsolePanelsOf(MixerFamily family)
    {
        const ShellScreens& s = Ctx().Screens;
        if (family == MixerFamily::Family16)
            return {s.FrmEditButton, s.FrmBusButton, s.FrmFaderMonitor, s.FrmInputMix, s.FrmBusEfx, s.FrmFaderSelect};
        return {s.FrmEditButton28, s.FrmBusButton28, s.FrmFaderMonitor28, s.FrmInputMix28, s.FrmBusEfx28,
                s.FrmFaderSelect28};
    }

    // The screen whose child window is uppermost at a point of the console (in the area's
    // viewport), among those that are shown or will be once the main window is; null for the
    // bare workspace. Works the same before the main window is first shown.
    const QWidget* ScreenAt(const QPoint& point)
    {
        const QList<QMdiSubWindow*> stack = Main().subWindowList(QMdiArea::StackingOrder);
        for (auto it = stack.crbegin(); it != stack.crend(); ++it) {
            const QMdiSubWindow* frame = *it;
            if (frame->isVisibleTo(&Main()) && frame->geometry().contains(point))
                return frame->widget();
        }
        return nullptr;
    }

    // Hit test over the whole console at a 5-pixel pitch: every screen hit is one of `family`
    // or a shared one, and each console panel of `family` is hit somewhere.
    void ExpectOnlyFamilyShown(MixerFamily family)
    {
        SCOPED_TRACE(family == MixerFamily::Family16 ? "16-channel console" : "28-channel console");
        const MixerFamily other = family == MixerFamily::Family16 ? MixerFamily::Family28 : MixerFamily::Family16;
        const std::vector<QWidget*> others = OnlyOf(other);
        const std::set<const QWidget*> foreign(others.begin(), others.end());
        std::set<const QWidget*> hit;
        const int width = ui::TwipsToPixelEdge(MDIFrmMain::kNormalWidthTwips);
        const int height = ui::TwipsToPixelEdge(MDIFrmMain::kNormalHeightTwips);
        int foreignHits = 0;
        for (int y = 0; y < height; y += 5) {
            for (int x = 0; x < width; x += 5) {
                const QWidget* screen = ScreenAt({x, y});
                if (screen == nullptr)
                    continue;
                hit.insert(screen);
                if (foreign.count(screen) != 0 && foreignHits++ < 3)
                    ADD_FAILURE() << "the other family's " << screen->metaObject()->className() << " at " << x
                                  << "," << y;
            }
        }
        EXPECT_EQ(foreignHits, 0);
        // Nor does one stand hidden behind the shown family's screens.
        for (const QWidget* screen : foreign)
            EXPECT_FALSE(screen->isVisibleTo(&Main())) << screen->metaObject()->className() << " left shown";
        for (const QWidget* panel : ConsolePanelsOf(family))
            EXPECT_EQ(hit.count(panel), 1u) << panel->metaObject()->className() << " not on screen";
    }

    void Select(MixerFamily family)
    {
        buses::LabelSelectMixer_Click(Ctx().Buses, static_cast<int>(family));
        ASSERT_EQ(Ctx().Image.SelectedFamily, family);
    }

    // Start-up, then the switches before the main window is first shown, then the switches after.
    void RunSwitches(const std::vector<MixerFamily>& beforeShow, const std::vector<MixerFamily>& afterShow)
    {
        ASSERT_TRUE(Start());
        MixerFamily shown = MixerFamily::Family28;
        ExpectOnlyFamilyShown(shown);
        for (const MixerFamily family : beforeShow) {
            Select(family);
            ExpectOnlyFamilyShown(shown = family);
        }
        Main().setAttribute(Qt::WA_DontShowOnScreen);
        Main().show();
        ExpectOnlyFamilyShown(shown);
        for (const MixerFamily family : afterShow) {
            Select(family);
            ExpectOnlyFamilyShown(family);
            const bool big = family == MixerFamily::Family28;
            EXPECT_TRUE(test::SaveScreenshot(&Main(), PicturePath(big ? QStringLiteral("shell_console_28")
                                                                                : QStringLiteral("shell_console_16"))));
        }
    }
};

constexpr MixerFamily k16 = MixerFamily::Family16;
constexpr MixerFamily k28 = MixerFamily::Family28;

TEST_F(FamilyOnScreenTest, SwitchesAfterTheWindowIsShown) { RunSwitches({}, {k16, k28, k16}); }

TEST_F(FamilyOnScreenTest, SwitchesBeforeTheWindowIsShown) { RunSwitches({k16, k28, k16}, {k28, k16}); }

// Each editor page that has a screen of each family, opened from the family's EDIT panel just
// before the switch: the switch takes it away with the rest of its family, in either direction.
TEST_F(FamilyOnScreenTest, AnEditorPageOpenAtTheSwitchGoesWithItsFamily)
{
    ASSERT_TRUE(Start());
    Main().setAttribute(Qt::WA_DontShowOnScreen);
    Main().show();
    const ShellScreens& s = Ctx().Screens;
    const struct {
        int button;
        const QWidget* page16;
        const QWidget* page28;
    } pages[] = {
        {buses::kEditInput, s.FrmInputPar, s.FrmInputPar28},
        {buses::kEditDucker, s.FrmDucker, s.FrmDucker28},
        {buses::kEditFeedback, s.FrmEditFeeback, s.FrmEditfeeback28},
    };
    for (const auto& page : pages) {
        for (const MixerFamily family : {k16, k28}) {
            const bool big = family == k28;
            SCOPED_TRACE(testing::Message() << "EDIT button " << page.button << " open on the "
                                            << (big ? "28" : "16") << "-channel console");
            Select(family);
            (big ? s.FrmEditButton28 : s.FrmEditButton)->LoadButtonBus(page.button);
            ASSERT_TRUE((big ? page.page28 : page.page16)->isVisibleTo(&Main())) << "the page is open";
            Select(big ? k16 : k28);
            ExpectOnlyFamilyShown(big ? k16 : k28);
        }
    }
}

// Hiding a family takes away every screen only it has, whichever of them were shown, and leaves
// the other family's screens as they were. A family switch relies on it whatever page is open.
TEST_F(FamilyOnScreenTest, HidingAFamilyTakesAwayEveryScreenOnlyItHas)
{
    ASSERT_TRUE(Start());
    Main().setAttribute(Qt::WA_DontShowOnScreen);
    Main().show();
    for (const MixerFamily family : {k16, k28}) {
        SCOPED_TRACE(family == k16 ? "hiding the 16-channel family" : "hiding the 28-channel family");
        const MixerFamily other = family == k16 ? k28 : k16;
        for (const MixerFamily each : {k16, k28})
            for (QWidget* screen : OnlyOf(each))
                MDIFrmMain::BringScreenToFront(screen);
        Ctx().HideFamilyScreens(family);
        for (const QWidget* screen : OnlyOf(family))
            EXPECT_FALSE(screen->isVisibleTo(&Main())) << screen->metaObject()->className() << " left shown";
        for (const QWidget* screen : OnlyOf(other))
            EXPECT_TRUE(screen->isVisibleTo(&Main())) << screen->metaObject()->className() << " hidden with it";
    }
}

} // namespace
} // namespace qz
