// The preset dialog worked from the keyboard: Tab goes from the list to the position and on to
// the name, Up and Down step the position with the list, and an entry chosen by the arrow keys
// counts as a click on it, in store and in recall mode.

#include "SetupFixture.h"

#include "platform/ui/UpDownArrows.h"
#include "setup/FrmStore.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <memory>

namespace qz::test {
namespace {

struct KeyStep {
    Qt::Key key;
    int position;
};

class PresetDialogKeyboardTest : public SetupTest {
protected:
    void SetUp() override
    {
        SetupTest::SetUp();
        image.PresetNames[0].Stored = {"Intro", "Band", "Crowd", "", "Encore"};
    }

    // The dialog in the mode given, shown and active, the keyboard where the dialog puts it.
    std::unique_ptr<FrmStore> Open(int16_t recallMode)
    {
        ctx.PresetRecallMode = recallMode;
        auto dialog = std::make_unique<FrmStore>(ctx);
        dialog->show();
        dialog->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        return dialog;
    }

    static QWidget* Keyboard() { return QApplication::focusWidget(); }
    static void Key(Qt::Key key) { QTest::keyClick(Keyboard(), key); }

    // Each key, pressed where the keyboard is, leaves the list entry, the position and its number
    // at the position given, and the name as it was.
    void ExpectSteps(const FrmStore& dialog, std::initializer_list<KeyStep> steps)
    {
        const QString name = dialog.Text1()->text();
        for (const KeyStep& step : steps) {
            SCOPED_TRACE((step.key == Qt::Key_Up ? "Up" : "Down") + std::string(" to position ") +
                         std::to_string(step.position));
            Key(step.key);
            EXPECT_EQ(dialog.List1()->currentRow(), step.position);
            EXPECT_EQ(dialog.UpDownPos()->value(), step.position);
            EXPECT_EQ(dialog.LabelPos1()->text(), QString::number(step.position + 1));
            EXPECT_EQ(dialog.Text1()->text(), name);
        }
        EXPECT_FALSE(link.ControlsBeingSet);
    }
};

TEST_F(PresetDialogKeyboardTest, TabGoesFromTheListToThePositionAndTheNameAndUpDownStepThePosition)
{
    const auto dialog = Open(0);
    ASSERT_EQ(Keyboard(), dialog->List1());
    // The buttons are clicked, not tabbed to: after the name the keyboard comes back to the list.
    for (const QWidget* next : {static_cast<QWidget*>(dialog->UpDownPos()), static_cast<QWidget*>(dialog->Text1()),
                                static_cast<QWidget*>(dialog->List1())}) {
        Key(Qt::Key_Tab);
        EXPECT_EQ(Keyboard(), next);
    }
    Key(Qt::Key_Tab);
    ASSERT_EQ(Keyboard(), dialog->UpDownPos());
    ExpectSteps(*dialog, {{Qt::Key_Down, 0},
                          {Qt::Key_Up, 1},
                          {Qt::Key_Up, 2},
                          {Qt::Key_Up, 3},
                          {Qt::Key_Up, 4},
                          {Qt::Key_Up, 4},
                          {Qt::Key_Down, 3}});
}

TEST_F(PresetDialogKeyboardTest, AnEntryChosenByTheArrowKeysSetsThePositionAndTheStoreGoesThere)
{
    ConnectMixer(16);
    const auto dialog = Open(0);
    dialog->Text1()->setText(QStringLiteral("Gig"));
    ASSERT_EQ(Keyboard(), dialog->List1());
    ExpectSteps(*dialog, {{Qt::Key_Down, 1}, {Qt::Key_Down, 2}, {Qt::Key_Down, 3}, {Qt::Key_Up, 2}, {Qt::Key_Down, 3}});
    dialog->RunStoreRecall(0);

    const auto stores = sim->FramesWithCode(56);
    ASSERT_EQ(stores.size(), 1u);
    EXPECT_EQ(stores[0].bytes[4], 3);
    EXPECT_EQ(image.PresetNames[0].Stored[3], "Gig");
}

TEST_F(PresetDialogKeyboardTest, InRecallModeTheArrowKeysChooseTheEntryRecalled)
{
    ConnectMixer(16);
    const auto dialog = Open(1);
    ASSERT_EQ(Keyboard(), dialog->List1());
    // The position and the name are hidden: the list is the only Tab stop.
    Key(Qt::Key_Tab);
    EXPECT_EQ(Keyboard(), dialog->List1());
    for (int position = 1; position <= 3; ++position) {
        Key(Qt::Key_Down);
        EXPECT_EQ(dialog->List1()->currentRow(), position);
        EXPECT_EQ(dialog->UpDownPos()->value(), position);
    }
    dialog->RunStoreRecall(0);

    const auto recalls = sim->FramesWithCode(55);
    ASSERT_EQ(recalls.size(), 1u);
    EXPECT_EQ(recalls[0].bytes[4], 3);
}

}  // namespace
}  // namespace qz::test
