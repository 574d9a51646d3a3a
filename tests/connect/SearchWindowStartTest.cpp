// The search window whose own client cannot be prepared tells the user and closes unseen.

#include "ConnectRig.h"

#include "link/connect/FrmIPSearch.h"

#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace qz;
using namespace qz::test;

TEST(FrmIPSearch, FailedClientStartTellsTheUserAndClosesUnseen)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ConnectRig rig;
    rig.ctx.StartFolder = folder.path().toStdString();
    rig.ctx.SearchLinkSlots = 0;  // a count the networking layer refuses
    ui::ScopedPromptAnswers answers(AnswerAll(ui::PromptAnswer::Ok));
    FrmIPSearch search(rig.ctx, [] { return QStringList{QStringLiteral("192.0.2.10")}; });

    // Should the window be shown all the same, this notes it and closes it.
    bool shown = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        shown = search.isVisible();
        search.reject();
    });
    guard.start(300);
    EXPECT_EQ(search.exec(), QDialog::Rejected);
    EXPECT_FALSE(shown);
    EXPECT_FALSE(search.isVisible());

    const auto& history = ui::PromptService::instance().history();
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].text, QStringLiteral("Wrong TCP initialization!"));
    EXPECT_EQ(history[0].title, QStringLiteral("TCPLibDemo"));
    EXPECT_EQ(history[0].icon, ui::PromptIcon::Critical);
}
