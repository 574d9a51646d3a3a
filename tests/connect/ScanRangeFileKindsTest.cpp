// The search window's range file by the name of something that is no regular file: a FIFO is
// not waited on and stays, and the range stays as it was.

#include "ConnectRig.h"

#include "link/connect/FrmIPSearch.h"
#include "support/FifoGuard.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qz;
using namespace qz::test;

TEST(ScanRangeFileKinds, AFifoIsNotWaitedOnAndLeavesTheRange)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    FifoGuard fifo(folder.filePath(QStringLiteral("init.cfg")).toStdString());
    ASSERT_TRUE(fifo.Made());
    ConnectRig rig;
    rig.ctx.StartFolder = folder.path().toStdString();
    rig.ctx.ScanRange.octets = {127, 0, 0, 2, 127, 0, 0, 9};
    ui::ScopedPromptAnswers answers(AnswerAll(ui::PromptAnswer::Ok));

    FrmIPSearch search(rig.ctx, [] { return QStringList{QStringLiteral("192.0.2.10")}; });

    EXPECT_EQ(search.TextSeveralIP(0)->text(), QStringLiteral("127"));
    EXPECT_EQ(search.TextSeveralIP(7)->text(), QStringLiteral("9"));
    EXPECT_EQ(rig.ctx.ScanRange.octets, (std::array<int16_t, 8>{127, 0, 0, 2, 127, 0, 0, 9}));
    EXPECT_FALSE(fifo.Released());
    EXPECT_TRUE(fifo.StillAFifo());
}
