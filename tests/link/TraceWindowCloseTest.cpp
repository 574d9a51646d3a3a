// The trace window inside the main window's frame: its frame's close box unloads it (the trace
// stops), minimising the frame does not, and showing it again loads it afresh.

#include "link/FrmTestCmd.h"
#include "link/LinkContext.h"
#include "state/DeviceImage.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

#include <memory>

TEST(TraceWindow, ItsFramesCloseBoxStopsTheTraceAndMinimisingDoesNot)
{
    const auto image = std::make_unique<qz::DeviceImage>();
    qz::LinkContext link{nullptr, image.get()};
    QMdiArea area;
    auto* trace = new qz::FrmTestCmd(link);
    QMdiSubWindow* frame = area.addSubWindow(trace);
    frame->setAttribute(Qt::WA_DeleteOnClose, false);
    area.show();
    frame->show();
    ASSERT_TRUE(link.TraceOn);
    link.TraceSink("TX:  F0 16 1 1 F7");
    frame->showMinimized();
    frame->showNormal();
    EXPECT_TRUE(link.TraceOn);
    EXPECT_EQ(trace->Lines(), QStringList{QStringLiteral("TX:  F0 16 1 1 F7")});
    frame->close();
    EXPECT_FALSE(link.TraceOn);
    EXPECT_FALSE(link.TraceSink);
    frame->show();
    trace->show();
    EXPECT_TRUE(link.TraceOn);
}
