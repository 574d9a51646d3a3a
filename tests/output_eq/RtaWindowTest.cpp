// The analyser window against the simulated mixer of each family: what it sends when, what the
// poll shows, and what the mixer's own reports change.

#include "RtaFixture.h"

#include "link/ScopedFlag.h"
#include "qzsim/AnalyserScene.h"
#include "support/Screenshot.h"
#include "ui/WidgetEvents.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include <functional>

using qz::output_eq::kRtaBands;
using qz::output_eq::kRtaSilentDb;

namespace {

// Level bytes from 40 to 69 that differ from band to band. A byte of 69 stands for 0 dB, so band 0
// with its 40 reads -29 dB. The formula alone would give band 10 a 50; it is raised to 69 to have
// a known band at 0 dB.
std::vector<uint8_t> Scene()
{
    std::vector<uint8_t> levels(kRtaBands);
    for (int i = 0; i < kRtaBands; ++i)
        levels[static_cast<size_t>(i)] = static_cast<uint8_t>(40 + (i * 7) % 30);
    levels[10] = 69;
    return levels;
}

} // namespace

// The tests follow one path: StartRta builds the window on a hand-ticked timer, OpenWindow shows
// it and sets the open flag, a channel choice sends a code 33 frame, and a tick asks for levels
// with code 34. StopRta must come last, since it destroys the window before it stops the mixer.
// The window's frames begin with 0, which sets them apart from the panel's.
class RtaWindowTest : public SimRtaTest, public testing::WithParamInterface<int> {};

TEST_P(RtaWindowTest, NothingIsPolledBeforeAChannelIsChosen)
{
    StartRta(GetParam());
    OpenWindow();
    EXPECT_TRUE(poll->active);
    EXPECT_EQ(poll->interval, 80);
    EXPECT_EQ(window->windowTitle(), "RTA: please select a channel");
    EXPECT_EQ(window->SamplesMenu()->title(), "Samples = 2048");
    // Ticks without a chosen channel must not reach the mixer at all, hence the empty log rather
    // than just missing levels.
    for (int i = 0; i < 3; ++i)
        poll->Tick();
    EXPECT_FALSE(window->HasLevels());
    EXPECT_TRUE(sim->Log().empty());
    StopRta();
}

TEST_P(RtaWindowTest, ChannelChoiceSwitchesTheAnalyserOnAndTheTickPolls)
{
    const int family = GetParam();
    StartRta(family);
    // The samples index is set to 2 in the image, the mixer's memory and the setup record, so they
    // agree before the window opens. The title then reads 2048 * 2^2 = 8192, and the frame carries
    // 2 as its fourth argument.
    ctx.Image.RtaSamplesIndex = 2;
    sim->WriteMemory(204, {2});
    if (family == 1)
        ctx.Image.DeviceSetup28[kSlot].RtaSamples = 2;
    else
        ctx.Image.DeviceSetup16[kSlot].RtaSamples = 2;
    OpenWindow();
    EXPECT_EQ(window->SamplesMenu()->title(), "Samples = 8192");
    // The family's menu alone is offered; "Aux6" only in the 28-channel family.
    EXPECT_EQ(window->ChannelMenu(family)->menuAction()->isVisible(), true);
    EXPECT_EQ(window->ChannelMenu(1 - family)->menuAction()->isVisible(), false);
    // The last item of the family's menu; one higher is refused when the mixer reports it, as a
    // later test shows.
    const int item = family == 1 ? 11 : 9;
    window->ChannelItem(family, item)->trigger();
    EXPECT_EQ(window->windowTitle(), family == 1 ? "RTA: Aux6" : "RTA: Aux4");
    EXPECT_TRUE(window->ChannelItem(family, item)->isChecked());
    WaitForAcks(1);
    EXPECT_EQ(FramesOf(33), (std::vector<std::vector<uint8_t>>{
                                Expected(33, {0, 1, static_cast<uint8_t>(item), 2, 8, 0, 0, 0})}));
    EXPECT_TRUE(sim->AnalyserOn());
    EXPECT_EQ(sim->AnalyserSource(), item);
    EXPECT_TRUE(ctx.Analyser.RtaOn);
    EXPECT_FALSE(ctx.Analyser.RtaFromEditor);

    sim->SetAnalyserLevels(Scene());
    // No wait is needed after a tick: the poll has its answer, and the levels are in place, when
    // Tick returns.
    poll->Tick();
    EXPECT_EQ(FramesOf(34), (std::vector<std::vector<uint8_t>>{Expected(34, {})}));
    ASSERT_TRUE(window->HasLevels());
    // The level is the byte less 69, which is exact in a double, so plain equality holds.
    EXPECT_EQ(window->Levels()[10], 0.0);
    EXPECT_EQ(window->Levels()[0], 40.0 - 69.0);
    StopRta();
}

TEST_P(RtaWindowTest, AGarbledOrSuppressedPollKeepsThePlotAndAnOffLineSlotShowsNothing)
{
    StartRta(GetParam());
    OpenWindow();
    window->ChannelMode_Click(3);
    sim->SetAnalyserLevels(Scene());
    poll->Tick();
    const auto shown = window->Levels();

    // A flat scene unlike the one shown, so a poll wrongly taken would change the levels and be
    // noticed.
    sim->SetAnalyserLevels(std::vector<uint8_t>(kRtaBands, 69));
    // The fault spoils one answer; the fourth poll below gets through without it being cleared.
    sim->SetFault(34, {qzsim::FaultKind::NoEndByte, 1});
    poll->Tick();
    EXPECT_EQ(window->Levels(), shown);
    // The bad answer must not leave the link's garbled flag set behind the poll.
    EXPECT_FALSE(ctx.Link.GarbledReply);
    {
        // The block ends the suppression before the next tick, which has to send again.
        const qz::ScopedFlag quiet(ctx.Link.SendingSuppressed);
        poll->Tick();
    }
    EXPECT_EQ(window->Levels(), shown);
    poll->Tick();
    // Band 0 goes from -29 to 69 - 69 = 0, so this poll did replace the kept levels.
    EXPECT_EQ(window->Levels()[0], 0.0);

    // Unlike a failed poll, an unconnected slot wipes the plot: the tick sends no query and sets
    // the bands to the silent level.
    ctx.Image.DeviceTable[kSlot].Connected = 0;
    sim->ClearLog();
    poll->Tick();
    EXPECT_TRUE(sim->FramesWithCode(34).empty());
    for (double level : window->Levels())
        EXPECT_EQ(level, kRtaSilentDb);
    StopRta();
}

TEST_P(RtaWindowTest, SamplesItemSendsAndStoresTheWindow)
{
    const int family = GetParam();
    StartRta(family);
    OpenWindow();
    window->SamplesItem(3)->trigger();
    EXPECT_EQ(window->SamplesMenu()->title(), "Samples = 16384");
    EXPECT_TRUE(window->SamplesItem(3)->isChecked());
    EXPECT_EQ(ctx.Image.RtaSamplesIndex, 3);
    const uint8_t stored = family == 1 ? ctx.Image.DeviceSetup28[kSlot].RtaSamples : ctx.Image.DeviceSetup16[kSlot].RtaSamples;
    EXPECT_EQ(stored, 3);
    WaitForAcks(1);
    // The switch argument is 0: choosing a samples window is sent at once but does not turn the
    // analyser on.
    EXPECT_EQ(FramesOf(33), (std::vector<std::vector<uint8_t>>{Expected(33, {0, 0, 0, 3, 8, 0, 0, 0})}));
    EXPECT_EQ(sim->MemoryAt(204), 3);
    StopRta();
}

TEST_P(RtaWindowTest, ReportedSettingsSendNothingAndBadOnesChangeNothing)
{
    const int family = GetParam();
    StartRta(family);
    OpenWindow();
    // Plays a report from the mixer: source 4, switched on. It updates title, menu and flags as a
    // click would, but must not send a frame back.
    window->SetChannelMode(4, 1);
    EXPECT_EQ(window->windowTitle(), "RTA: Main Right");
    EXPECT_TRUE(window->ChannelItem(family, 4)->isChecked());
    EXPECT_EQ(ctx.Analyser.RtaSource, 4);
    EXPECT_TRUE(ctx.Analyser.RtaOn);
    window->SetSamplesWlen(1);
    EXPECT_EQ(window->SamplesMenu()->title(), "Samples = 4096");
    EXPECT_EQ(ctx.Image.RtaSamplesIndex, 1);

    // A source beyond the family's menu, an on value other than 0/1, an index above 4.
    window->SetChannelMode(family == 1 ? 12 : 10, 1);
    window->SetChannelMode(2, 2);
    window->SetSamplesWlen(5);
    EXPECT_EQ(window->windowTitle(), "RTA: Main Right");
    EXPECT_EQ(ctx.Analyser.RtaSource, 4);
    EXPECT_EQ(ctx.Image.RtaSamplesIndex, 1);

    // A reported switch-off also clears the source to 0, although the report itself names 4.
    window->SetChannelMode(4, 0);
    EXPECT_EQ(window->windowTitle(), "RTA: please select a channel");
    EXPECT_EQ(ctx.Analyser.RtaSource, 0);
    EXPECT_FALSE(ctx.Analyser.RtaOn);
    // The log is not cleared in this test, so this covers the refused reports as well as the
    // accepted ones.
    EXPECT_TRUE(sim->Log().empty());
    StopRta();
}

TEST_P(RtaWindowTest, CloseSwitchesTheAnalyserOffAndAReopenStartsAfresh)
{
    StartRta(GetParam());
    OpenWindow();
    window->ChannelMode_Click(5);
    window->close();
    EXPECT_FALSE(poll->active);
    EXPECT_FALSE(ctx.Shell.RtaWindowOpen);
    EXPECT_FALSE(ctx.Analyser.RtaOn);
    // One frame for the channel choice and one for the close. The closing frame still names source
    // 5, with the switch at 0.
    WaitForAcks(2);
    ASSERT_FALSE(FramesOf(33).empty());
    EXPECT_EQ(FramesOf(33).back(), Expected(33, {0, 0, 5, 0, 8, 0, 0, 0}));
    EXPECT_FALSE(sim->AnalyserOn());

    // The same window object is shown again, so title, check mark and levels must have been reset
    // and not just hidden.
    OpenWindow();
    EXPECT_EQ(window->windowTitle(), "RTA: please select a channel");
    EXPECT_FALSE(window->ChannelItem(GetParam(), 5)->isChecked());
    EXPECT_FALSE(window->HasLevels());
    StopRta();
}

TEST_P(RtaWindowTest, EveryWayOfClosingSwitchesTheAnalyserOff)
{
    StartRta(GetParam());
    // The menu action is looked up by its text among the window's children, so renaming it would
    // leave the window open and fail the checks below.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"close box", [&] { qz::test::CloseBox(window.get()); }},
        {"Close RTA window",
         [&] {
             for (QAction* action : window->findChildren<QAction*>())
                 if (action->text() == "Close RTA window")
                     action->trigger();
         }},
        {"closed by the program", [&] { window->close(); }},
    };
    for (const auto& [name, close] : ways) {
        SCOPED_TRACE(name);
        OpenWindow();
        window->ChannelMode_Click(5);
        // Drops the switch-on frame, so that the exact comparison below sees the closing frame
        // alone.
        sim->ClearLog();
        close();
        EXPECT_TRUE(window->isHidden());
        EXPECT_FALSE(poll->active);
        EXPECT_FALSE(ctx.Shell.RtaWindowOpen);
        EXPECT_FALSE(ctx.Analyser.RtaOn);
        WaitForAcks(1);
        EXPECT_EQ(FramesOf(33), (std::vector<std::vector<uint8_t>>{Expected(33, {0, 0, 5, 0, 8, 0, 0, 0})}));
        EXPECT_FALSE(sim->AnalyserOn());
    }
    StopRta();
}

// The demo's mixer answers a moving spectrum: every poll draws its own bars.
TEST_P(RtaWindowTest, TheDemoSpectrumMovesTheBarsFromPollToPoll)
{
    StartRta(GetParam());
    sim->SetAnalyserScene(qzsim::AnalyserScene::Demo());
    OpenWindow();
    window->resize(1000, 600);
    window->ChannelMode_Click(5);
    // Starts as all zeros, so the first poll too must bring something different.
    qz::output_eq::RtaLevels previous{};
    for (int tick = 0; tick < 3; ++tick) {
        SCOPED_TRACE(tick);
        poll->Tick();
        ASSERT_TRUE(window->HasLevels());
        EXPECT_NE(window->Levels(), previous);
        previous = window->Levels();
        // The top of every bar inside the plot is drawn at its level.
        const QImage plot = window->Plot()->grab().toImage();
        const auto bars = qz::output_eq::RtaBarLines(window->Scale(), window->Levels());
        // Leaves out the first and the last band, which stand at the plot's edges.
        for (size_t band = 1; band + 1 < kRtaBands; ++band) {
            // A bar takes three consecutive lines in the list, its top edge first.
            const qz::output_eq::RtaLine& top = bars[3 * band];
            // Coordinates are in twips, 15 to a pixel: a top edge from 300 to 600 is probed at 450
            // / 15 = 30.
            const int x = static_cast<int>((top.x1 + top.x2) / 2 / 15.0);
            const int y = static_cast<int>(top.y1 / 15.0);
            bool orange = false;
            // One row either way allows for rounding when the line is drawn.
            for (int dy = -1; dy <= 1; ++dy)
                orange = orange || plot.pixelColor(x, y + dy) == QColor(255, 128, 0);
            EXPECT_TRUE(orange) << "band " << band;
        }
    }
    StopRta();
}

TEST_P(RtaWindowTest, ZoomAndShiftStopAtTheirEnds)
{
    StartRta(GetParam());
    OpenWindow();
    EXPECT_FALSE(window->ShiftButton(1)->isEnabled());
    // One click more than the end level asks for, to show that the zoom stops at 4.
    for (int i = 0; i < 5; ++i)
        window->ZoomButton(0)->click();
    EXPECT_EQ(window->Scale().ZoomLevel(), 4);
    EXPECT_FALSE(window->ZoomButton(0)->isEnabled());
    // Calls the handler directly, past the disabled button, to check that it keeps the limit
    // itself.
    window->ImgFZoom_Click(0);
    EXPECT_EQ(window->Scale().ZoomLevel(), 4);
    window->ImgFZoom_Click(1);
    window->ShiftButton(0)->click();
    EXPECT_EQ(window->YLabel(0)->text(), "-1.2");
    window->ImgFShiftReset_Click();
    EXPECT_EQ(window->YLabel(0)->text(), "10");
    EXPECT_TRUE(window->ZoomButton(1)->isEnabled());
    StopRta();
}

TEST_P(RtaWindowTest, ScreenshotShowsTheBars)
{
    const int family = GetParam();
    StartRta(family);
    OpenWindow();
    window->resize(1000, 600);
    window->ChannelMode_Click(5);
    sim->SetAnalyserLevels(Scene());
    poll->Tick();
    const QString name = QStringLiteral("rta_window_%1").arg(family == 1 ? 28 : 16);
    ASSERT_TRUE(qz::test::SaveScreenshot(window.get(), qz::test::ScreenshotPath(name)));
    // Band 10 (200 Hz) stands at 0 dB: its top edge is orange on the 0-dB line.
    const QImage plot = window->Plot()->grab().toImage();
    const auto& scale = window->Scale();
    // The band's edges lie a sixth of an octave above 160 and 200 Hz, at about 179.6 and 224.5 Hz.
    // Averaging their plot positions, not the frequencies, gives the middle of the bar as drawn.
    const double x = (scale.X(160 * 1.1225) + scale.X(200 * 1.1225)) / 2 / 15.0;
    const double y = scale.Y(0) / 15.0;
    bool orange = false;
    for (int dy = -1; dy <= 1; ++dy)
        orange = orange || plot.pixelColor(static_cast<int>(x), static_cast<int>(y) + dy) == QColor(255, 128, 0);
    EXPECT_TRUE(orange);
    StopRta();
}

// The values must stay 0 and 1: they also serve as menu indices, and 1 - family picks the other
// family's menu.
INSTANTIATE_TEST_SUITE_P(BothFamilies, RtaWindowTest, testing::Values(0, 1));
