// The keyboard after a page switch. After any EDIT key A and then any key B of the family (every
// ordered pair, pressed through the keys themselves), no box of any page has the keyboard: digits
// and Enter typed then reach no box, so the mixer gets no frame and the record stays as it was. A
// box the engineer clicks into, or tabs to, takes the keys.
#include "shell/ShellFixture.h"

#include "EditKeyWalk.h"

#include "link/CommandFrame.h"
#include "platform/ui/PromptService.h"
#include "platform/ui/ShapeSwitch.h"
#include "platform/ui/ValueField.h"
#include "screens/buses/EditPanelConsole.h"
#include "screens/buses/FamilySelector.h"
#include "screens/buses/FrmEditButton.h"
#include "screens/channel/FrmInputPar.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qz {
namespace {

using buses::EditButton;

class PageKeyboardTest : public test::ShellFixture, public ::testing::WithParamInterface<int> {
protected:
    int FamilyIndex() const { return GetParam() == 28 ? 1 : 0; }

    // The program with the family's screens in front, shown and active, and a simulated mixer of
    // the family on line in slot 0.
    void StartOnLine()
    {
        ASSERT_TRUE(Start());
        buses::LabelSelectMixer_Click(Ctx().Buses, FamilyIndex());
        qzsim::SimConfig config;
        config.family = GetParam();
        config.modelCode = GetParam() == 16 ? 0 : 16;
        config.host = QStringLiteral("127.0.0.3");
        sim_ = std::make_unique<qzsim::Simulator>(config);
        ASSERT_TRUE(sim_->Start());
        WaitForAnswersOf(sim_);
        ASSERT_EQ(Ctx().TcpLink->OpenLink(0, config.host, sim_->Port(), 2000), 0);
        DeviceEntry& entry = Ctx().Image.DeviceTable[0];
        entry.Connected = -1;
        entry.InUse = -1;
        entry.Host = config.host.toStdString();
        Ctx().Link.ClientId = 1;
        Main().show();
        Main().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Main()));
    }

    buses::FrmEditButton* EditPanel()
    {
        return FamilyIndex() == 1 ? Ctx().Screens.FrmEditButton28 : Ctx().Screens.FrmEditButton;
    }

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

    void Press(int index)
    {
        ui::ShapeSwitch* key = EditPanel()->PageButton(index);
        ASSERT_NE(key, nullptr);
        ASSERT_TRUE(key->isVisible());
        QTest::mouseClick(key, Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    // Keys as the engineer types them: to the window that has the keyboard, which hands them to
    // its focus widget, if any.
    void Type(const char* keys)
    {
        QWindow* window = QGuiApplication::focusWindow();
        ASSERT_NE(window, nullptr);
        for (const char* key = keys; *key != '\0'; ++key)
            QTest::keyClick(window, *key);
        QTest::keyClick(window, Qt::Key_Return);
    }

    std::vector<uint8_t> Record()
    {
        const std::span<uint8_t> bytes = SelectedStateRecord(Ctx().Image, FamilyIndex());
        return {bytes.begin(), bytes.end()};
    }

    // The frames the mixer got beside the meter poll and memory reads, which change nothing.
    std::vector<std::string> Edits() const
    {
        std::vector<std::string> edits;
        for (const qzsim::LogEntry& entry : sim_->Log()) {
            if (entry.kind != qzsim::LogEntry::Kind::Frame || entry.bytes.size() < 4)
                continue;
            const int code = entry.bytes[3];
            if (code != CmdMeterPoll && code != CmdMemRead)
                edits.push_back("code " + std::to_string(code));
        }
        return edits;
    }

    std::string FocusName() const
    {
        const QWidget* focus = QApplication::focusWidget();
        if (focus == nullptr)
            return "nothing";
        std::string name = focus->metaObject()->className();
        if (auto* f = qobject_cast<const QMdiSubWindow*>(focus))
            name += std::string(" of ") + (f->widget() ? f->widget()->metaObject()->className() : "none");
        for (const QWidget* w = focus->parentWidget(); w != nullptr; w = w->parentWidget()) {
            if (!w->objectName().isEmpty())
                return name + " in " + w->objectName().toStdString();
        }
        return name;
    }

    // The keyboard is in a box, knob, list or any other control of a screen: below the screen
    // a frame of the workspace holds, not on the frame or the screen itself.
    static bool KeyboardInAControl()
    {
        const QWidget* focus = QApplication::focusWidget();
        for (const QWidget* w = focus; w != nullptr; w = w->parentWidget()) {
            if (const auto* frame = qobject_cast<const QMdiSubWindow*>(w))
                return focus != frame && focus != frame->widget();
        }
        return false;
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

    std::unique_ptr<qzsim::Simulator> sim_;
    ui::ScopedPromptAnswers answers_{[](const ui::PromptRecord&) { return ui::PromptAnswer::Ok; }};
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
    sim_->ClearLog();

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
