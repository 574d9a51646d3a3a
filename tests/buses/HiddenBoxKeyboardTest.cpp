// A box the engineer typed into, then hidden or disabled by the program (another client's change
// arrives): the keyboard goes to the box's screen, never along the tab chain to another box, so
// "2 0 Enter" typed then reaches nothing. Every path the program hides or disables a box on, in
// one table.
#include "KeyboardFixture.h"

#include "platform/ui/ValueField.h"
#include "screens/buses/FrmBusButton.h"
#include "screens/effects/FrmDucker.h"
#include "screens/output_eq/OutputEqEditor.h"
#include "screens/outputs/FrmMaster.h"
#include "screens/strips/FrmInputMix28.h"
#include "screens/strips/InputStripWidget.h"
#include "screens/effects/EfxCommands.h"
#include "screens/effects/EfxEditorTables.h"
#include "screens/effects/FrmEditEfx.h"

#include <QLineEdit>
#include <QTimer>

#include <functional>
#include <memory>

namespace qz {
namespace {

class HiddenBoxKeyboardTest;

// Names every control that takes the keyboard while it lives, even for a moment.
class ControlsTakingTheKeyboard : public QObject {
public:
    ControlsTakingTheKeyboard() { qApp->installEventFilter(this); }
    ~ControlsTakingTheKeyboard() override { qApp->removeEventFilter(this); }
    const std::vector<std::string>& Seen() const { return seen_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn && watched->isWidgetType() && test::KeyboardFixture::IsControl(static_cast<QWidget*>(watched)))
            seen_.push_back(watched->metaObject()->className());
        return false;
    }

private:
    std::vector<std::string> seen_;
};

struct HidePath {
    const char* what;
    std::vector<int> families;
    // Brings the box on view, as the engineer would find it.
    std::function<void(HiddenBoxKeyboardTest&)> show;
    std::function<QWidget*(HiddenBoxKeyboardTest&)> box;
    // Another client's change that hides or disables the box.
    std::function<void(HiddenBoxKeyboardTest&)> change;
};

class HiddenBoxKeyboardTest : public test::KeyboardFixture {
protected:
    static std::vector<HidePath> Paths();

    effects::FrmEditEfx* EffectsEditor() { return Ctx().Screens.FrmEditEfx; }

    // The modulation type of FX3 (the first member of its pair in the 28-channel family), as
    // another client sets it.
    void ReceiveModulationType(uint8_t type)
    {
        const uint8_t unit = FamilyIndex() == 1 ? 0 : 2;
        Receive(OtherClientsCommand(effects::kCmdEfxModType, {0, unit, type, 0, 0, 0, 0, 0}));
    }

    QLineEdit* EffectsParameterBox(int Index) { return EffectsEditor()->ParField(Index)->textBox(); }

    // The ducker switched on or off by another client, its times and threshold as they were.
    void ReceiveDucker(uint8_t on)
    {
        Receive(OtherClientsCommand(kCmdDucker, {0, 0, 0, 10, 10, 10, 30, on}));
    }

    QLineEdit* DuckerThresholdBox()
    {
        return Ctx().DuckerOf(FamilyIndex() == 1 ? MixerFamily::Family28 : MixerFamily::Family16)->TextInCmp(0)->textBox();
    }

    // The effect pair FX1/FX5 linked or unlinked by another client.
    void ReceiveFx1Link(uint8_t linked) { Receive(OtherClientsCommand(kCmdStereoLink, {1, 0, linked, 0, 0, 0, 0, 0})); }

    // The main output's equaliser switched on or off by another client.
    void ReceiveMainEqOff(uint8_t off) { Receive(OtherClientsCommand(kCmdEqOnOff, {1, 0, off, 0, 0, 0, 0, 0})); }

    static constexpr uint8_t kCmdEqOnOff = 8;
    static constexpr uint8_t kCmdGeqBypass = 11;
    static constexpr uint8_t kCmdDucker = 31;
    static constexpr uint8_t kCmdStereoLink = 21;

    // The screen a frame of the workspace holds around `widget`.
    static QWidget* ScreenAround(QWidget* widget)
    {
        for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
            if (auto* frame = qobject_cast<QMdiSubWindow*>(w))
                return frame->widget();
        }
        return nullptr;
    }
};

std::vector<HidePath> HiddenBoxKeyboardTest::Paths()
{
    return {
        {"the effects editor's FEEDBACK box, hidden when the modulation type becomes CHORUS",
         {16, 28},
         [](HiddenBoxKeyboardTest& t) {
             t.Press(buses::kEditFx);
             t.ReceiveModulationType(1); // FLANGER
         },
         [](HiddenBoxKeyboardTest& t) { return t.EffectsParameterBox(effects::kParModFeedback); },
         [](HiddenBoxKeyboardTest& t) { t.ReceiveModulationType(0); }},
        {"the effects editor's Mod Amp box, disabled when the modulation type becomes CHORUS",
         {16, 28},
         [](HiddenBoxKeyboardTest& t) {
             t.Press(buses::kEditFx);
             t.ReceiveModulationType(4); // CHORUS + TREMOLO
         },
         [](HiddenBoxKeyboardTest& t) { return t.EffectsParameterBox(effects::kParModAmp); },
         [](HiddenBoxKeyboardTest& t) { t.ReceiveModulationType(0); }},
        {"the ducker's threshold box, disabled when the ducker is switched off",
         {16, 28},
         [](HiddenBoxKeyboardTest& t) {
             t.Press(buses::kEditDucker);
             t.ReceiveDucker(1);
         },
         [](HiddenBoxKeyboardTest& t) { return t.DuckerThresholdBox(); },
         [](HiddenBoxKeyboardTest& t) { t.ReceiveDucker(0); }},
        {"the main output's first EQ gain box, disabled when the equaliser is switched off",
         {16, 28},
         [](HiddenBoxKeyboardTest& t) {
             t.Press(buses::kEditMain);
             t.ReceiveMainEqOff(0);
         },
         [](HiddenBoxKeyboardTest& t) -> QWidget* { return t.Ctx().Screens.FrmMaster->TxtEqGain(0)->textBox(); },
         [](HiddenBoxKeyboardTest& t) { t.ReceiveMainEqOff(1); }},
        {"channel 17's level box in the FX1 view, hidden when FX1 and FX5 are unlinked",
         {28},
         [](HiddenBoxKeyboardTest& t) {
             t.Press(buses::kEditMixer);
             t.ReceiveFx1Link(1);
             QTest::mouseClick(t.Ctx().Screens.FrmBusButton28->ViewButton(7), Qt::LeftButton);
         },
         [](HiddenBoxKeyboardTest& t) -> QWidget* { return t.Ctx().Screens.FrmInputMix28->Strip(16)->LevelBox(); },
         [](HiddenBoxKeyboardTest& t) { t.ReceiveFx1Link(0); }},
    };
}

TEST_P(HiddenBoxKeyboardTest, TheKeyboardGoesToTheBoxsScreenAndTypedDigitsReachNothing)
{
    StartOnLine();
    for (const HidePath& path : Paths()) {
        if (std::find(path.families.begin(), path.families.end(), GetParam()) == path.families.end())
            continue;
        SCOPED_TRACE(path.what);
        path.show(*this);
        QWidget* box = path.box(*this);
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->isVisible() && box->isEnabled());
        QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), box);

        {
            const ControlsTakingTheKeyboard spy;
            path.change(*this);
            EXPECT_EQ(spy.Seen(), std::vector<std::string>{}) << "controls took the keyboard on the way";
        }
        EXPECT_FALSE(box->isVisible() && box->isEnabled()) << "the change left the box as it was";
        EXPECT_EQ(QApplication::focusWidget(), ScreenAround(box)) << "the keyboard is in " << FocusName();
        ClearEdits();
        const std::vector<uint8_t> record = Record();
        Type("20");
        EXPECT_EQ(Edits(), std::vector<std::string>{});
        EXPECT_EQ(Record(), record);
    }
}

// The main output's EQ editor, a window of its own over the console, takes the keyboard itself
// when another client switches the graphic EQ off and its band boxes go grey.
TEST_P(HiddenBoxKeyboardTest, TheOutputEqEditorTakesTheKeyboardOfABandBoxThatGoesGrey)
{
    StartOnLine();
    Press(buses::kEditMain);
    Receive(OtherClientsCommand(kCmdGeqBypass, {0, 0, 0, 0, 0, 0, 0, 0}));
    bool ran = false;
    QTimer::singleShot(0, [this, &ran] {
        output_eq::OutputEqEditor* editor = Ctx().Screens.FrmEditOut;
        ASSERT_NE(editor, nullptr);
        // Closed however the steps end, so the modal editor never waits.
        const std::unique_ptr<QWidget, void (*)(QWidget*)> closing(editor, [](QWidget* w) { w->close(); });
        editor->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([editor] { return QApplication::activeWindow() == editor; }));
        QLineEdit* box = editor->TxtGeqGain(0)->textBox();
        ASSERT_TRUE(box->isVisible() && box->isEnabled());
        QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), box) << "the keyboard is in " << FocusName();
        Receive(OtherClientsCommand(kCmdGeqBypass, {0, 0, 1, 0, 0, 0, 0, 0}));
        EXPECT_FALSE(box->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), editor) << "the keyboard is in " << FocusName();
        ClearEdits();
        const std::vector<uint8_t> record = Record();
        Type("20");
        EXPECT_EQ(Edits(), std::vector<std::string>{});
        EXPECT_EQ(Record(), record);
        ran = true;
    });
    QTest::mouseClick(Ctx().Screens.FrmMaster->LabelGeqEdit(), Qt::LeftButton);
    EXPECT_TRUE(ran);
}

INSTANTIATE_TEST_SUITE_P(BothFamilies, HiddenBoxKeyboardTest, ::testing::Values(16, 28));

} // namespace
} // namespace qz
