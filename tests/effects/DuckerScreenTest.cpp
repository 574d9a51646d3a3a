// The ducker and eliminator windows of both families rendered offscreen, and how the
// application context reaches them: the refills after an unpacked image or an assignment made
// elsewhere, and the EDIT panel's showing of each window.
#include "screens/effects/FrmDucker.h"
#include "screens/effects/FrmEditFeeback.h"
#include "platform/ui/KitStyle.h"
#include "platform/ui/ShapeSwitch.h"
#include "platform/ui/ValueField.h"
#include "shell/AppContext.h"
#include "shell/ShellFixture.h"
#include "shell/wiring/AppDuckerFeedbackHost.h"
#include "support/Screenshot.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace qz::effects;

namespace {

// The fill colour of a switch, inside its top left corner, clear of its caption.
QRgb FillColour(const QImage& picture, QWidget* window, QWidget* control)
{
    // mapTo turns the control's own point into window coordinates, so the picture must be a grab
    // of that same window, and the control must lie inside it.
    return picture.pixel(control->mapTo(window, QPoint(2, 2)));
}

// Works on a bare application context with no mixer. The lookup tables are built in the
// constructor, before a test creates a window on the context.
class DuckerScreenTest : public testing::Test {
protected:
    DuckerScreenTest() { ctx.Tables = qz::BuildLookupTables(); }

    qz::AppContext ctx;
};

using DuckerStartupTest = qz::test::ShellFixture;

} // namespace

TEST_F(DuckerScreenTest, DuckerWindowsShowTheirPrioritiesInOrange)
{
    struct Case {
        int family;
        const char* name;
        std::vector<int> marked;
        int unmarked;
    };
    // Each unmarked channel is a direct neighbour of a marked one, 3 beside 2 and 16 beside 17, so
    // a shift by one shows up as a wrong colour.
    const Case cases[] = {{0, "FrmDucker", {2, 7}, 3}, {1, "FrmDucker28", {0, 17, 29}, 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ctx.Image.SelectedFamily = c.family == 1 ? qz::MixerFamily::Family28 : qz::MixerFamily::Family16;
        auto& record16 = ctx.Image.DeviceState16[0];
        auto& record28 = ctx.Image.DeviceState28[0];
        record16.DuckerOn = 1;
        record28.DuckerOn = 1;
        for (int ch : c.marked) {
            // The mask has its high byte first: channel 17 is bit 1 of byte 3 - 2 = 1, and channel
            // 29 is bit 5 of byte 0. The small family has two bytes, so channel 7 is bit 7 of byte
            // 1.
            if (c.family == 1)
                record28.DuckerPriorityMask[static_cast<size_t>(3 - ch / 8)] |= static_cast<uint8_t>(1 << (ch % 8));
            else
                record16.DuckerPriorityMask[static_cast<size_t>(1 - ch / 8)] |= static_cast<uint8_t>(1 << (ch % 8));
        }
        FrmDucker screen(ctx.DuckerFbk, c.family);
        screen.Form_Load();
        EXPECT_EQ(screen.objectName(), c.name);
        ASSERT_TRUE(qz::test::SaveScreenshot(&screen, qz::test::ScreenshotPath(c.name)));
        // The colours are read from a rendered picture, so this checks what is painted, not just
        // the state of the switches.
        const QImage picture = screen.grab().toImage();
        for (int ch : c.marked)
            EXPECT_EQ(FillColour(picture, &screen, screen.LabelDuckerPrioroty(ch)), qz::ui::kActiveOrange) << ch;
        EXPECT_EQ(FillColour(picture, &screen, screen.LabelDuckerPrioroty(c.unmarked)), qz::ui::kIdleFill);
        EXPECT_EQ(FillColour(picture, &screen, screen.LabelDuckerEnable()), qz::ui::kActiveOrange);
        // The large family's second row lies below the first, column under column.
        if (c.family == 1) {
            EXPECT_EQ(screen.FrameInput(16)->x(), screen.FrameInput(0)->x());
            EXPECT_GT(screen.FrameInput(16)->y(), screen.FrameInput(0)->y());
        }
    }
}

// Assignments and bypass switches are set in the record first, then read back as colours from the
// rendered window.
TEST_F(DuckerScreenTest, EliminatorWindowsLightTheAssignedChannels)
{
    struct Case {
        int family;
        const char* name;
        std::array<uint8_t, 2> src;
    };
    // src holds one source for each of the two units. The second is 0 in the small family and 12
    // in the large, which also covers the lowest choice and one the small family doesn't have.
    const Case cases[] = {{0, "FrmEditFeeback", {3, 0}}, {1, "FrmEditfeeback28", {3, 12}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& record16 = ctx.Image.DeviceState16[0];
        auto& record28 = ctx.Image.DeviceState28[0];
        // Bit 1 set means the second unit is off, so its switch is expected idle and the first
        // unit's, with bit 0 clear, orange.
        record16.FbkOffMask = 0x02;
        record28.FbkOffMask = 0x02;
        record16.FbkSrcChn = c.src;
        record28.FbkSrcChn = c.src;
        FrmEditFeeback screen(ctx.DuckerFbk, c.family);
        screen.Form_Load();
        EXPECT_EQ(screen.objectName(), c.name);
        ASSERT_TRUE(qz::test::SaveScreenshot(&screen, qz::test::ScreenshotPath(c.name)));
        const QImage picture = screen.grab().toImage();
        const int choices = c.family == 1 ? 17 : 9;
        EXPECT_EQ(FillColour(picture, &screen, screen.LabelFeedback(3)), qz::ui::kActiveOrange);
        EXPECT_EQ(FillColour(picture, &screen, screen.LabelFeedback(4)), qz::ui::kIdleFill);
        // The second unit's switches follow the first unit's: 9 + 0 = 9 in the small family, 17 +
        // 12 = 29 in the large.
        EXPECT_EQ(FillColour(picture, &screen, screen.LabelFeedback(choices + c.src[1])), qz::ui::kActiveOrange);
        EXPECT_EQ(FillColour(picture, &screen, screen.LabelCheckFbkByp(0)), qz::ui::kActiveOrange);
        EXPECT_EQ(FillColour(picture, &screen, screen.LabelCheckFbkByp(1)), qz::ui::kIdleFill);
        // Choices count from 0, so the last of 17 has index 16 and reads CH.16, and the last of 9
        // reads CH.8.
        EXPECT_EQ(screen.LabelFeedback(choices - 1)->caption(), c.family == 1 ? "CH.16" : "CH.8");
    }
}

TEST_F(DuckerScreenTest, TheContextRefillsAndShowsEachFamilysWindows)
{
    FrmDucker ducker16(ctx.DuckerFbk, 0), ducker28(ctx.DuckerFbk, 1);
    FrmEditFeeback feedback16(ctx.DuckerFbk, 0), feedback28(ctx.DuckerFbk, 1);
    // All four windows start hidden, so a window found visible later was shown by the context.
    for (QWidget* w : std::initializer_list<QWidget*>{&ducker16, &ducker28, &feedback16, &feedback28})
        w->setVisible(false);
    // The context gets plain pointers to windows on this test's stack and does not own them here.
    ctx.Screens.FrmDucker = &ducker16;
    ctx.Screens.FrmDucker28 = &ducker28;
    ctx.Screens.FrmEditFeeback = &feedback16;
    ctx.Screens.FrmEditfeeback28 = &feedback28;
    auto& record28 = ctx.Image.DeviceState28[0];

    // The channel editor's assignment and an unpacked image refill the family's windows.
    record28.FbkSrcChn = {5, 0};
    // Only the large family's record was changed and only its window refilled; the small family's
    // switch 5 must stay dark.
    ctx.InitFrmEditFeeback(qz::MixerFamily::Family28);
    EXPECT_TRUE(feedback28.LabelFeedback(5)->isActive());
    EXPECT_FALSE(feedback16.LabelFeedback(5)->isActive());
    record28.DuckerThr = 30;
    ctx.InitFrmDucker(qz::MixerFamily::Family28);
    // Threshold code 30 shows as 30 - 56 = -26.
    EXPECT_EQ(ducker28.TextInCmp(0)->text(), "-26");
    EXPECT_NE(ducker16.TextInCmp(0)->text(), "-26");

    // DUCKER shows the window as it is; FBK ELIM refills it first.
    record28.DuckerThr = 40;
    ctx.ShowFrmDucker(qz::MixerFamily::Family28);
    EXPECT_TRUE(ducker28.isVisible());
    // The record now holds 40, which would read -16. The old -26 proves that showing the ducker
    // did not refill it.
    EXPECT_EQ(ducker28.TextInCmp(0)->text(), "-26");
    record28.FbkSrcChn = {7, 0};
    ctx.ShowFrmEditFeeback(qz::MixerFamily::Family28);
    EXPECT_TRUE(feedback28.isVisible());
    // Source 7 was written after the last refill, so its switch can only be lit because showing
    // the editor filled it again.
    EXPECT_TRUE(feedback28.LabelFeedback(7)->isActive());
    EXPECT_FALSE(ducker16.isVisible());
    EXPECT_FALSE(feedback16.isVisible());
    // The context outlives the four windows, so its pointers to them are cleared before they go
    // out of scope.
    ctx.Screens = {};
}

// The main window's start-up makes every family's ducker and eliminator window and fills it.
TEST_F(DuckerStartupTest, StartUpCreatesAndFillsTheWindowsOfBothFamilies)
{
    ASSERT_TRUE(Start());
    const qz::ShellScreens& s = Ctx().Screens;
    for (auto family : {qz::MixerFamily::Family16, qz::MixerFamily::Family28}) {
        FrmDucker* ducker = Ctx().DuckerOf(family);
        FrmEditFeeback* feedback = Ctx().FeedbackEditorOf(family);
        ASSERT_NE(ducker, nullptr);
        ASSERT_NE(feedback, nullptr);
        // Non-empty texts tell a filled window from one that was merely created; the values
        // themselves don't matter here.
        EXPECT_FALSE(ducker->TextInCmp(1)->text().isEmpty());
        EXPECT_FALSE(feedback->TextFreqFeedback(0)->text().isEmpty());
    }
    EXPECT_EQ(s.FrmDucker28->objectName(), "FrmDucker28");
    EXPECT_EQ(s.FrmEditfeeback28->objectName(), "FrmEditfeeback28");
}

// The EDIT panel's DUCKER button shows the ducker as it stands; FBK ELIM refills the eliminator
// editor first. Each hides the other.
TEST_F(DuckerStartupTest, EditPanelButtonsShowTheWindows)
{
    ASSERT_TRUE(Start());
    for (auto family : {qz::MixerFamily::Family16, qz::MixerFamily::Family28}) {
        SCOPED_TRACE(static_cast<int>(family));
        Ctx().Image.SelectedFamily = family;
        FrmDucker* ducker = Ctx().DuckerOf(family);
        FrmEditFeeback* feedback = Ctx().FeedbackEditorOf(family);
        const bool big = family == qz::MixerFamily::Family28;
        // References into the first record of the chosen family, so the assignments below change
        // the record directly and no window hears of it.
        uint8_t& thr = big ? Ctx().Image.DeviceState28[0].DuckerThr : Ctx().Image.DeviceState16[0].DuckerThr;
        auto& src = big ? Ctx().Image.DeviceState28[0].FbkSrcChn : Ctx().Image.DeviceState16[0].FbkSrcChn;
        const QString shown = ducker->TextInCmp(0)->text();
        // The new code always differs from the stored one, so a refill would change the text. With
        // 30 already stored, 31 is taken.
        thr = static_cast<uint8_t>(thr == 30 ? 31 : 30);
        src = {6, 0};

        // Button 28 is DUCKER and 27 FBK ELIM, for both families.
        Ctx().LoadEditButton(family, 28);
        // isVisibleTo asks whether the window would be visible if the main window were, so the
        // main window needn't be on screen.
        EXPECT_TRUE(ducker->isVisibleTo(&Main()));
        EXPECT_FALSE(feedback->isVisibleTo(&Main()));
        EXPECT_EQ(ducker->TextInCmp(0)->text(), shown);

        Ctx().LoadEditButton(family, 27);
        EXPECT_TRUE(feedback->isVisibleTo(&Main()));
        // Showing the eliminator editor must also hide the ducker that the previous button brought
        // up, so the order of the two calls matters.
        EXPECT_FALSE(ducker->isVisibleTo(&Main()));
        EXPECT_TRUE(feedback->LabelFeedback(6)->isActive());
    }
}
