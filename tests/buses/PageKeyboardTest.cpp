// The keyboard after a page switch. After any EDIT key A and then any key B of the family (every
// ordered pair, pressed through the keys themselves), no box of any page has the keyboard: digits
// and Enter typed then reach no box, so the mixer gets no frame and the record stays as it was. A
// box the engineer clicks into, or tabs to, takes the keys.
#include "KeyboardFixture.h"

#include "EditKeyWalk.h"

#include "platform/ui/ValueField.h"
#include "screens/channel/FrmInputPar.h"

#include <QLineEdit>
#include <QWidget>

namespace qz {
namespace {

using buses::EditButton;

class PageKeyboardTest : public test::KeyboardFixture {
protected:
    channel::FrmInputPar* ChannelEditor()
    {
        return FamilyIndex() == 1 ? Ctx().Screens.FrmInputPar28 : Ctx().Screens.FrmInputPar;
    }

    // The text box of the channel editor's GAIN field, its first box.
    QWidget* GainBox()
    {
        auto* gain = ChannelEditor()->findChild<ui::ValueField*>(QStringLiteral("TextInGainSens"));
        return gain != nullptr ? gain->textBox() : nullptr;
    }

    // The gain box clicked into, then a page switch of the program's own (MIXER, as start-up,
    // a preset load and a family switch press it; FX, a page with boxes); `elsewhere`: while
    // another window is active, the main window activated again afterwards.
    void SwitchAwayFromAClickedBox(bool elsewhere)
    {
        StartOnLine();
        for (const int page : {buses::kEditFx, buses::kEditMixer}) {
            SCOPED_TRACE(page == buses::kEditFx ? "FX" : "MIXER");
            Press(buses::kEditInput);
            QTest::mouseClick(GainBox(), Qt::LeftButton);
            ASSERT_EQ(QApplication::focusWidget(), GainBox());
            const std::vector<uint8_t> record = Record();
            QWidget other;
            if (elsewhere) {
                other.show();
                other.activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
            }

            Ctx().LoadEditButton(FamilyIndex() == 1 ? MixerFamily::Family28 : MixerFamily::Family16, page);
            if (elsewhere) {
                other.hide();
                Main().activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(&Main()));
            }
            QCoreApplication::processEvents();

            EXPECT_FALSE(KeyboardInAControl()) << "the keyboard is in " << FocusName();
            Type("20");
            EXPECT_EQ(Edits(), std::vector<std::string>{});
            EXPECT_EQ(Record(), record);
        }
    }
};

TEST_P(PageKeyboardTest, AfterEveryPairOfPagesTypedDigitsReachNothing)
{
    StartOnLine();
    const std::vector<EditButton> keys = buses::EditButtonsOf(FamilyIndex());
    const std::vector<size_t> walk = test::EveryOrderedPair(keys.size());
    const std::vector<uint8_t> record = Record();
    Press(keys[walk.front()].index);
    for (size_t step = 1; step < walk.size(); ++step) {
        SCOPED_TRACE(std::string(keys[walk[step - 1]].caption) + " then " + keys[walk[step]].caption);
        Press(keys[walk[step]].index);
        EXPECT_FALSE(KeyboardInAControl()) << "the keyboard is in " << FocusName();
        Type("20");
        EXPECT_EQ(Edits(), std::vector<std::string>{});
        EXPECT_TRUE(ui::PromptService::instance().history().empty());
        if (::testing::Test::HasFailure())
            return;
    }
    EXPECT_EQ(Record(), record);
}

// The gain box clicked into takes the keys; after a page switch and back, it has them no more.
TEST_P(PageKeyboardTest, ABoxClickedIntoTakesTheKeysUntilThePageGoes)
{
    StartOnLine();
    Press(buses::kEditInput);
    const std::vector<uint8_t> before = Record();
    QTest::mouseClick(GainBox(), Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), GainBox());
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_A, Qt::ControlModifier);
    Type("20");
    EXPECT_FALSE(Edits().empty());
    const std::vector<uint8_t> record = Record();
    EXPECT_NE(record, before);
    ClearEdits();

    Press(buses::kEditFx);
    EXPECT_FALSE(KeyboardInAControl()) << "the keyboard is in " << FocusName();
    Press(buses::kEditInput);
    EXPECT_FALSE(KeyboardInAControl()) << "the keyboard is in " << FocusName();
    Type("5");
    EXPECT_TRUE(Edits().empty());
    EXPECT_EQ(Record(), record);
}

// Tab still leads from the page into its first box, which then takes the keys.
TEST_P(PageKeyboardTest, TabLeadsIntoThePagesFirstBox)
{
    StartOnLine();
    Press(buses::kEditMixer);
    Press(buses::kEditInput);
    ASSERT_FALSE(KeyboardInAControl()) << "the keyboard is in " << FocusName();
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), GainBox()) << "the keyboard is in " << FocusName();
    Type("20");
    EXPECT_FALSE(Edits().empty());
}

// Shift+Tab leads from the page into its boxes as Tab does, from the last one back.
TEST_P(PageKeyboardTest, BacktabLeadsIntoThePagesBoxes)
{
    StartOnLine();
    Press(buses::kEditMixer);
    Press(buses::kEditInput);
    ASSERT_FALSE(KeyboardInAControl()) << "the keyboard is in " << FocusName();
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(KeyboardInAControl()) << "the keyboard is in " << FocusName();
    EXPECT_TRUE(ChannelEditor()->isAncestorOf(QApplication::focusWidget())) << "the keyboard is in " << FocusName();
}

// A page the program switches away from takes the keyboard from its box along and hands it to no
// other box.
TEST_P(PageKeyboardTest, APageThatGoesTakesTheKeyboardFromItsBox) { SwitchAwayFromAClickedBox(false); }

// The same while another window has the keyboard: the main window, active again, gives it to no box.
TEST_P(PageKeyboardTest, APageThatGoesWhileAnotherWindowIsActiveLeavesNoBoxTheKeyboard)
{
    SwitchAwayFromAClickedBox(true);
}

INSTANTIATE_TEST_SUITE_P(BothFamilies, PageKeyboardTest, ::testing::Values(16, 28));

} // namespace
} // namespace qz
