// The Store Preset dialog shows the position once, numbered as the list numbers it; its up-down
// control is arrows only, and a store goes to the position shown.

#include "SetupFixture.h"

#include "platform/ui/UpDownArrows.h"
#include "setup/FrmStore.h"
#include "support/Screenshot.h"

#include <QAbstractSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QToolButton>

namespace qz::test {
namespace {

class PresetPositionTest : public SetupTest {
protected:
    void SetUp() override
    {
        SetupTest::SetUp();
        // Five names give rows 0 to 4, listed as 1 to 5. The empty fourth name still counts as a
        // position, and the store test fills it.
        image.PresetNames[0].Stored = {"Intro", "Band", "Crowd", "", "Encore"};
        ctx.PresetRecallMode = 0;
    }

    // A real mouse event, unlike a call to click handlers, also shows that a disabled arrow does
    // nothing.
    static void Click(QToolButton* arrow) { QTest::mouseClick(arrow, Qt::LeftButton); }

    // The texts of the dialog's visible controls outside the list that show a number.
    static std::vector<QString> NumbersShown(const FrmStore& dialog)
    {
        // A text counts only if the whole of it converts to an integer: "5" is taken, "Gig" or
        // "05: Encore" is not. Hidden controls are skipped, and the arrows are searched too, so a
        // number drawn on a button would be found.
        std::vector<QString> shown;
        const auto add = [&](const QString& text) {
            bool number = false;
            text.toInt(&number);
            if (number)
                shown.push_back(text);
        };
        for (const QLabel* label : dialog.findChildren<const QLabel*>())
            if (label->isVisibleTo(&dialog))
                add(label->text());
        for (const QLineEdit* box : dialog.findChildren<const QLineEdit*>())
            if (box->isVisibleTo(&dialog))
                add(box->text());
        for (const QToolButton* arrow : dialog.findChildren<const QToolButton*>())
            if (arrow->isVisibleTo(&dialog))
                add(arrow->text());
        return shown;
    }
};

TEST_F(PresetPositionTest, ThePositionShowsOnceAsTheListNumbersItWhileTheArrowsMove)
{
    FrmStore dialog(ctx);
    // Must be set before show(): the dialog is then laid out and its controls count as visible,
    // but no window appears on the screen.
    dialog.setAttribute(Qt::WA_DontShowOnScreen);
    dialog.show();
    ui::UpDownArrows* upDown = dialog.UpDownPos();
    EXPECT_TRUE(dialog.findChildren<QAbstractSpinBox*>().empty());
    EXPECT_TRUE(upDown->findChildren<QLineEdit*>().empty());
    EXPECT_TRUE(upDown->findChildren<QLabel*>().empty());
    EXPECT_EQ(upDown->upArrow()->arrowType(), Qt::UpArrow);
    EXPECT_EQ(upDown->downArrow()->arrowType(), Qt::DownArrow);

    // Takes the number as listed, one more than the row: for 3 the current row is 2 and its text
    // starts with "03: ". Comparing the whole vector makes a second number anywhere in the dialog
    // fail, even if it is the right one. The "0%1" prefix suits single digits only.
    const auto expectShown = [&](int listed) {
        SCOPED_TRACE("entry " + std::to_string(listed));
        EXPECT_EQ(dialog.List1()->currentRow() + 1, listed);
        EXPECT_TRUE(dialog.List1()->currentItem()->text().startsWith(QStringLiteral("0%1: ").arg(listed)));
        EXPECT_EQ(NumbersShown(dialog), std::vector<QString>{QString::number(listed)});
    };
    expectShown(1);
    EXPECT_FALSE(upDown->downArrow()->isEnabled());
    // Up to the last entry and one click beyond it, then down to the first and one beyond.
    for (int listed = 2; listed <= 5; ++listed) {
        Click(upDown->upArrow());
        expectShown(listed);
    }
    EXPECT_FALSE(upDown->upArrow()->isEnabled());
    // A click beyond the end must leave entry 5 in place and not wrap round to 1.
    Click(upDown->upArrow());
    expectShown(5);
    EXPECT_TRUE(SaveScreenshot(&dialog, ScreenshotPath(QStringLiteral("store_preset_position_5")), 2.0));
    for (int listed = 4; listed >= 1; --listed) {
        Click(upDown->downArrow());
        expectShown(listed);
    }
    Click(upDown->downArrow());
    expectShown(1);
    EXPECT_TRUE(SaveScreenshot(&dialog, ScreenshotPath(QStringLiteral("store_preset_position_1")), 2.0));

    // The argument is a row counted from 0, so 2 is entry 3. The next up click must go on from
    // there to 4, which shows that the arrows follow a choice made in the list.
    dialog.List1Click(2);
    expectShown(3);
    EXPECT_TRUE(upDown->upArrow()->isEnabled());
    EXPECT_TRUE(upDown->downArrow()->isEnabled());
    EXPECT_TRUE(SaveScreenshot(&dialog, ScreenshotPath(QStringLiteral("store_preset_position_3")), 2.0));
    Click(upDown->upArrow());
    expectShown(4);
}

TEST_F(PresetPositionTest, AStoreGoesToThePositionShown)
{
    ConnectMixer(28);
    FrmStore dialog(ctx);
    dialog.setAttribute(Qt::WA_DontShowOnScreen);
    dialog.show();
    // Row 1 and two steps up give row 3, which the label shows as 4.
    dialog.List1Click(1);
    Click(dialog.UpDownPos()->upArrow());
    Click(dialog.UpDownPos()->upArrow());
    ASSERT_EQ(dialog.LabelPos1()->text(), QStringLiteral("4"));
    dialog.Text1()->setText(QStringLiteral("Gig"));
    dialog.RunStoreRecall(0);

    const auto stores = sim->FramesWithCode(56);
    ASSERT_EQ(stores.size(), 1u);
    // The frame carries the position counted from 0, so the 4 on the label goes out as 3, while
    // the caption below counts from 1 and reads P04.
    EXPECT_EQ(stores[0].bytes[4], 3);
    EXPECT_EQ(image.PresetNames[0].Stored[3], "Gig");
    EXPECT_EQ(screens.caption, "QZ Test - P04:Gig");
}

}  // namespace
}  // namespace qz::test
