// Another client's analyser settings reach the analyser window while it is open.

#include "link/ReceiveDispatch.h"
#include "screens/output_eq/FrmMonitorRTA.h"
#include "shell/AppContext.h"

#include <QAction>
#include <gtest/gtest.h>

#include <vector>

namespace {

// The analyser window open on the selected family.
class OpenAnalyserWindow {
public:
    explicit OpenAnalyserWindow(qz::MixerFamily family)
    {
        ctx.Image.SelectedFamily = family;
        ctx.Image.SelectedDevice = 0;
        ctx.Screens.RtaWindow = &window;
        ctx.Shell.RtaWindowOpen = true;
    }

    // Another client's set-up: analyser state, source and samples index.
    void Receive(uint8_t on, uint8_t source, uint8_t samples)
    {
        const std::vector<uint8_t> frame{0xF0, 0x16, 0x02, 33, 0, on, source, samples, 0, 0, 0, 0, 0xF7};
        qz::RC_CommandHandler(ctx.Link, 0, frame);
    }

    qz::AppContext ctx;
    qz::output_eq::FrmMonitorRTA window{ctx.Rta};
};

TEST(ReceivedAnalyserTest, OpenWindowShowsTheReportedSourceAndSamplesCount)
{
    OpenAnalyserWindow open(qz::MixerFamily::Family16);
    open.Receive(1, 5, 3);
    EXPECT_TRUE(open.window.SamplesItem(3)->isChecked());
    EXPECT_TRUE(open.window.ChannelItem(0, 5)->isChecked());
    EXPECT_TRUE(open.window.windowTitle().startsWith(QStringLiteral("RTA: ")));
    EXPECT_EQ(open.ctx.Image.RtaSamplesIndex, 3);
}

// The state byte is kept as the mixer reports it; a value other than 0 and 1 names no state the
// window shows, so the window keeps its channel.
TEST(ReceivedAnalyserTest, TheStateByteIsKeptAsReported)
{
    OpenAnalyserWindow open(qz::MixerFamily::Family28);
    open.Receive(1, 4, 2);
    EXPECT_EQ(open.ctx.Analyser.RtaOn, 1);
    EXPECT_TRUE(open.window.ChannelItem(1, 4)->isChecked());
    const QString title = open.window.windowTitle();

    open.Receive(2, 6, 2);
    EXPECT_EQ(open.ctx.Analyser.RtaOn, 2);
    EXPECT_TRUE(open.window.ChannelItem(1, 4)->isChecked());
    EXPECT_EQ(open.window.windowTitle(), title);

    open.Receive(0, 0, 2);
    EXPECT_EQ(open.ctx.Analyser.RtaOn, 0);
}

// With the window closed, the reported state and source are still the program's own: the window
// and the output EQ editors read them from there.
TEST(ReceivedAnalyserTest, AClosedWindowLeavesTheReportedSourceInTheProgramsState)
{
    OpenAnalyserWindow open(qz::MixerFamily::Family16);
    open.ctx.Shell.RtaWindowOpen = false;
    open.Receive(1, 7, 1);
    EXPECT_EQ(open.ctx.Analyser.RtaOn, 1);
    EXPECT_EQ(open.ctx.Analyser.RtaSource, 7);
    EXPECT_EQ(open.ctx.Image.RtaSamplesIndex, 1);
}

} // namespace
