// Another client's analyser settings reach the analyser window while it is open.

#include "link/ReceiveDispatch.h"
#include "screens/output_eq/FrmMonitorRTA.h"
#include "shell/AppContext.h"

#include <QAction>
#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(ReceivedAnalyserTest, OpenWindowShowsTheReportedSourceAndSamplesCount)
{
    qz::AppContext ctx;
    ctx.Image.SelectedFamily = qz::MixerFamily::Family16;
    ctx.Image.SelectedDevice = 0;
    qz::output_eq::FrmMonitorRTA window(ctx.Rta);
    ctx.Screens.RtaWindow = &window;
    ctx.Shell.RtaWindowOpen = true;

    // Analyser on, source 5, samples index 3.
    const std::vector<uint8_t> frame{0xF0, 0x16, 0x02, 33, 0, 1, 5, 3, 0, 0, 0, 0, 0xF7};
    qz::RC_CommandHandler(ctx.Link, 0, frame);

    EXPECT_TRUE(window.SamplesItem(3)->isChecked());
    EXPECT_TRUE(window.ChannelItem(0, 5)->isChecked());
    EXPECT_TRUE(window.windowTitle().startsWith(QStringLiteral("RTA: ")));
    EXPECT_EQ(ctx.Image.RtaSamplesIndex, 3);
}

// The state byte is kept as the mixer reports it; a value other than 0 and 1 names no state the
// window shows, so the window keeps its channel.
TEST(ReceivedAnalyserTest, TheStateByteIsKeptAsReported)
{
    qz::AppContext ctx;
    ctx.Image.SelectedFamily = qz::MixerFamily::Family28;
    ctx.Image.SelectedDevice = 0;
    qz::output_eq::FrmMonitorRTA window(ctx.Rta);
    ctx.Screens.RtaWindow = &window;
    ctx.Shell.RtaWindowOpen = true;
    const auto receive = [&ctx](uint8_t on, uint8_t source) {
        const std::vector<uint8_t> frame{0xF0, 0x16, 0x02, 33, 0, on, source, 2, 0, 0, 0, 0, 0xF7};
        qz::RC_CommandHandler(ctx.Link, 0, frame);
    };

    receive(1, 4);
    EXPECT_EQ(ctx.Shell.RtaOn, 1);
    EXPECT_TRUE(window.ChannelItem(1, 4)->isChecked());
    const QString title = window.windowTitle();

    receive(2, 6);
    EXPECT_EQ(ctx.Shell.RtaOn, 2);
    EXPECT_TRUE(window.ChannelItem(1, 4)->isChecked());
    EXPECT_EQ(window.windowTitle(), title);

    receive(0, 0);
    EXPECT_EQ(ctx.Shell.RtaOn, 0);
}

} // namespace
