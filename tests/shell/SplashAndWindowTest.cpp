/*
 * Checks the splash's key handling and hand-over to the main window, then the window's size rules,
 * rendering and screen placement. The splash tests build their own context and window, because the
 * splash itself has to bring the main window up. The window tests go through the fixture's Start
 * first, since the screens they look at are created by that load. Timer and placement steps are
 * called directly, so no test waits for the clock.
 */
#include "ShellFixture.h"
#include "support/Screenshot.h"

#include "platform/ui/KitStyle.h"
#include "platform/ui/Twips.h"
#include "screens/buses/FrmBus.h"
#include "screens/buses/FrmBusButton.h"
#include "screens/buses/FrmBusEfx.h"
#include "screens/buses/FrmBusGroup.h"
#include "screens/buses/FrmEditButton.h"
#include "screens/buses/FrmFaderMonitor.h"
#include "screens/buses/FrmFaderSelect.h"
#include "screens/buses/FrmMainOut.h"
#include "screens/buses/FrmOutput28.h"
#include "screens/channel/FrmInputPar.h"
#include "screens/strips/FrmInputMix.h"
#include "screens/strips/FrmInputMix28.h"
#include "setup/FrmSetup.h"
#include "shell/FrmSplash.h"

#include <QImage>
#include <QMdiSubWindow>
#include <QTest>

namespace qz::test {
namespace {

using SplashTest = ShellFixture;

TEST_F(SplashTest, KeysArmTraceButtonAndMemoryReset)
{
    // The flags expected once the whole key string has been typed.
    struct Case {
        const char* keys;
        bool trace, arm1, arm2, reset;
    };
    // T shows the trace button, while R and M each set one arm key. The reset request needs both
    // arm keys, in either order and either case: "r" alone leaves it false, "Mr" and "Rm" both
    // raise it. Other keys change nothing.
    const Case cases[] = {
        {"", false, false, false, false},   {"t", true, false, false, false},
        {"r", false, true, false, false},   {"m", false, false, true, false},
        {"Mr", false, true, true, true},    {"Rm", false, true, true, true},
        {"xyz12", false, false, false, false}, {"TRM", true, true, true, true},
    };
    for (const Case& c : cases) {
        // A new context for each case, because the flags stay set once typed and would carry over
        // into the next string.
        AppContext ctx;
        MDIFrmMain main(ctx);
        FrmSplash splash(ctx, main);
        QTest::keyClicks(&splash, QString::fromLatin1(c.keys));
        SCOPED_TRACE(c.keys);
        EXPECT_EQ(ctx.Connect.TraceButtonVisible, c.trace);
        EXPECT_EQ(ctx.Shell.ResetArmKey1, c.arm1);
        EXPECT_EQ(ctx.Shell.ResetArmKey2, c.arm2);
        EXPECT_EQ(ctx.Connect.ResetMemoryRequest, c.reset);
    }
}

TEST_F(SplashTest, TimerOpensTheMainWindowAndEndsTheKeys)
{
    AppContext ctx;
    MDIFrmMain main(ctx);
    FrmSplash splash(ctx, main);
    splash.show();
    // The screen size must be known before the main window opens, as the window's size rule reads
    // it.
    EXPECT_GT(ctx.Shell.ScreenWidthPx, 0);
    // Runs the timer's handler at once instead of waiting for the interval.
    splash.Timer1_Timer();
    EXPECT_TRUE(main.isVisible());
    EXPECT_FALSE(splash.isVisible());
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Default - Mixer QZ Series v0.9.2"));
    // The same letters raise both flags while the splash is active, so flags still false here show
    // that the keys stopped counting once the timer had run.
    QTest::keyClicks(&splash, QStringLiteral("trm"));
    EXPECT_FALSE(ctx.Connect.TraceButtonVisible);
    EXPECT_FALSE(ctx.Connect.ResetMemoryRequest);
}

using MainWindowTest = ShellFixture;

TEST_F(MainWindowTest, LargeScreenHoldsTheWindowAtNormalSize)
{
    ASSERT_TRUE(Start());
    // Overwrites the screen size after the start, so the outcome doesn't depend on the display of
    // the machine running the test.
    Ctx().Shell.ScreenWidthPx = 1920;
    Ctx().Shell.ScreenHeightPx = 1080;
    Main().showMaximized();
    EXPECT_FALSE(Main().windowState() & Qt::WindowMaximized);
    EXPECT_EQ(Main().width(), ui::TwipsToPixelEdge(19400));
    EXPECT_EQ(Main().height(), ui::TwipsToPixelEdge(11200));
    // A later resize is undone too: 1500 by 900 falls back to the fixed size.
    Main().resize(1500, 900);
    EXPECT_EQ(Main().width(), ui::TwipsToPixelEdge(19400));
    EXPECT_EQ(Main().height(), ui::TwipsToPixelEdge(11200));
    // The flag must be down again after the resizing.
    EXPECT_FALSE(Ctx().Link.ControlsBeingSet);
}

TEST_F(MainWindowTest, SmallScreenLeavesTheWindowMaximised)
{
    ASSERT_TRUE(Start());
    // With 1280 by 768 in the context the size rule does not step in, and the maximised state
    // survives.
    Ctx().Shell.ScreenWidthPx = 1280;
    Ctx().Shell.ScreenHeightPx = 768;
    Main().showMaximized();
    EXPECT_TRUE(Main().windowState() & Qt::WindowMaximized);
}

// The console as it comes up, for looking at: both families' screens in their places, the
// 28-channel family in front; and the splash.
TEST_F(MainWindowTest, StartedWindowRendersToAPicture)
{
    ASSERT_TRUE(Start());
    Main().show();
    // PicturePath switches to the original folder and back, so the picture outlives the temporary
    // start folder.
    const QString windowPath = PicturePath("shell_main_window");
    ASSERT_TRUE(SaveScreenshot(&Main(), windowPath));
    const QImage window(windowPath);
    ASSERT_FALSE(window.isNull());
    // The 28-channel strips stand on their dark panel; the workspace around the screens is not.
    const QPoint stripsCorner = Ctx().Screens.FrmInputMix28->mapTo(&Main(), QPoint(1, 1));
    // mapTo gives the strip panel's corner in window coordinates, which match the picture's pixels
    // as long as it is saved unscaled.
    EXPECT_EQ(window.pixel(stripsCorner), ui::kPanelDark);
    EXPECT_NE(window.pixel(window.width() - 5, window.height() - 5), ui::kPanelDark);

    FrmSplash splash(Ctx(), Main());
    const QString splashPath = PicturePath("shell_splash");
    ASSERT_TRUE(SaveScreenshot(&splash, splashPath));
    const QImage picture(splashPath);
    ASSERT_FALSE(picture.isNull());
    // White ground; the first meter bar rises green from the bottom of its band.
    EXPECT_EQ(picture.pixel(2, 2), qRgb(255, 255, 255));
    // The width is 28 * 1.5 + 1 = 43 bar widths. In a picture 430 pixels wide a bar is 10 wide,
    // and the sample at 1.25 bars falls on x = 12.
    const double barWidth = picture.width() / (28 * 1.5 + 1.0);
    const QColor barFoot =
        picture.pixelColor(static_cast<int>(barWidth * 1.25), static_cast<int>(picture.height() * 0.9) - 2);
    // Bounds instead of an exact colour leave room for shading at the foot of the bar.
    EXPECT_GT(barFoot.green(), 140);
    EXPECT_LT(barFoot.red(), 60);
}

// Screens of other areas stand in by their sizes beside the real console screens; the placement
// table decides where they go.
TEST_F(MainWindowTest, ScreensArePlacedByTheTable)
{
    ASSERT_TRUE(Start());
    AppContext& c = Ctx();
    // Returns the inner widget, not its subwindow, because the context's screen pointers hold the
    // inner one. The main window owns both.
    const auto screen = [this](double width, double height) {
        auto* w = new QWidget;
        QMdiSubWindow* sub = Main().addSubWindow(w, Qt::FramelessWindowHint);
        ui::ResizeTwips(sub, width, height);
        return static_cast<QWidget*>(w);
    };
    ShellScreens& s = c.Screens;
    s.FrmInfoMain = screen(9000, 3000);
    s.FrmInfoMain28 = screen(9000, 3000);
    Main().PlaceFamily0Screens();
    Main().PlaceFamily1Screens();

    // Positions belong to the subwindow around a screen, hence parentWidget. Pairs are top first,
    // then left.
    const auto frame = [](const QWidget* w) { return ui::TwipsGeometry(w->parentWidget()); };
    const auto at = [&](const QWidget* w) { return std::pair<double, double>(frame(w).top, frame(w).left); };
    using P = std::pair<double, double>;
    // The EDIT panel is one row of 405 twips; the overview 30 below it, the BUS panel 30 below that.
    EXPECT_EQ(at(s.FrmEditButton), P(10, 10));
    EXPECT_EQ(at(s.FrmInfoMain), P(445, 10));
    EXPECT_EQ(at(s.FrmBusButton), P(3475, 10));
    EXPECT_EQ(at(s.FrmInputMix), P(3475, frame(s.FrmBusButton).right() + 20));
    EXPECT_EQ(at(s.FrmBusEfx), P(3475, frame(s.FrmInputMix).right() + 20));
    EXPECT_EQ(at(s.FrmBusGroup), P(3475, frame(s.FrmBusEfx).right() + 20));
    EXPECT_EQ(at(s.FrmFaderSelect), P(3475, frame(s.FrmBusGroup).right() + 20));
    EXPECT_EQ(at(s.FrmFaderMonitor), P(445, 9060));
    EXPECT_EQ(at(s.FrmMainOut), P(445, frame(s.FrmFaderMonitor).right()));
    EXPECT_EQ(at(s.FrmBus), P(445, frame(s.FrmMainOut).right()));
    // These screens share the overview's corner, so only visibility and stacking decide which one
    // is seen.
    EXPECT_EQ(at(s.FrmInputPar), P(445, 10));
    EXPECT_EQ(at(s.FrmSetup), P(445, 10));
    EXPECT_EQ(at(s.FrmOutput28), P(445, 10));
    EXPECT_EQ(at(s.FrmInfoMain28), P(445, 10));
    // Its place comes from the DCA screen both families share.
    EXPECT_EQ(at(s.FrmFaderSelect28).second, frame(s.FrmBusGroup).right() + 20);
    // isVisibleTo works although the main window is not shown in this test; isVisible would be
    // false for every screen.
    EXPECT_TRUE(s.FrmBus->parentWidget()->isVisibleTo(&Main()));
    EXPECT_FALSE(s.FrmInfoMain28->parentWidget()->isVisibleTo(&Main()));
    EXPECT_EQ(at(s.FrmBusButton28), P(3475, 10));
    EXPECT_EQ(at(s.FrmInputMix28), P(3475, frame(s.FrmBusButton28).right() + 20));
    EXPECT_EQ(at(s.FrmBusEfx28), P(3475, frame(s.FrmInputMix28).right() + 20));
    EXPECT_EQ(at(s.FrmFaderMonitor28), P(445, 9060));
}

} // namespace
} // namespace qz::test
