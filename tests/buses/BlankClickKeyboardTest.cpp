// The keyboard after a click. A click on a blank spot of a screen (the screen's own background, a
// panel's background between its controls) activates the screen's frame, and gives the keyboard
// to no control: arrows, digits and Enter typed then reach nothing, so the mixer gets no frame and
// the record stays as it was. Every page of the EDIT keys, the strips and every panel beside them,
// both families. A control clicked takes the keys.
#include "KeyboardFixture.h"

#include "platform/ui/PanKnob.h"
#include "platform/ui/ValueField.h"
#include "screens/strips/FrmInputMix.h"
#include "screens/strips/FrmInputMix28.h"
#include "screens/strips/InputStripWidget.h"

#include <QLineEdit>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace qz {
namespace {

using buses::EditButton;

// A point of the main window where a click lands on a screen and no control.
struct BlankSpot {
    QWidget* screen;
    QPoint inWindow;
    std::string where;
};

std::string NameOf(const QWidget* widget)
{
    return widget->objectName().isEmpty() ? widget->metaObject()->className() : widget->objectName().toStdString();
}

// A widget a click on which is no click on a control: the screen itself, or a panel of it (a
// widget that holds other widgets, not a number field, which steps by its arrows), and nothing
// between it and the screen that takes the keyboard by a click.
bool IsBlank(const QWidget* hit, const QWidget* screen)
{
    if (hit != screen && (hit->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty() ||
                          qobject_cast<const ui::ValueField*>(hit) != nullptr))
        return false;
    for (const QWidget* w = hit; w != screen; w = w->parentWidget()) {
        if (w == nullptr || (w->focusPolicy() & Qt::ClickFocus) != 0)
            return false;
    }
    return true;
}

class BlankClickKeyboardTest : public test::KeyboardFixture {
protected:
    QWindow* MainWindow() { return Main().window()->windowHandle(); }

    // On every screen shown, one spot of its own background and one of a panel's, where the
    // engineer sees them (not under another screen); every screen in view has one or both.
    std::vector<BlankSpot> BlankSpots()
    {
        QWidget* top = Main().window();
        std::vector<BlankSpot> spots;
        for (QMdiSubWindow* frame : Main().subWindowList()) {
            QWidget* screen = frame->widget();
            if (screen == nullptr || !frame->isVisible() || !screen->isVisible())
                continue;
            bool inView = false;
            bool background = false;
            bool panel = false;
            for (int y = 1; y < screen->height() && !(background && panel); y += 3) {
                for (int x = 1; x < screen->width() && !(background && panel); x += 3) {
                    const QPoint at = screen->mapTo(top, QPoint(x, y));
                    const QWidget* hit = top->childAt(at);
                    inView = inView || (hit != nullptr && (hit == screen || screen->isAncestorOf(hit)));
                    if (hit == nullptr || !IsBlank(hit, screen) || (hit == screen ? background : panel))
                        continue;
                    (hit == screen ? background : panel) = true;
                    spots.push_back({screen, at, NameOf(screen) + (hit == screen ? "" : " panel " + NameOf(hit))});
                }
            }
            EXPECT_TRUE(!inView || background || panel) << NameOf(screen) << " shows no blank spot";
        }
        return spots;
    }

    void ClickAt(QPoint inWindow)
    {
        QTest::mouseClick(MainWindow(), Qt::LeftButton, {}, inWindow);
        QCoreApplication::processEvents();
    }

    void ClickOn(QWidget* control) { ClickAt(control->mapTo(Main().window(), control->rect().center())); }

    // Arrows, digits and Enter, as the engineer types them after a click: what reached a control
    // (the keyboard's holder, the frames sent, a changed record, a refusal), or nothing.
    std::string KeysReach()
    {
        ClearEdits();
        const std::vector<uint8_t> record = Record();
        const size_t prompts = ui::PromptService::instance().history().size();
        const std::string holder = KeyboardInAControl() ? FocusName() : "";
        PressArrows();
        Type("20");
        const std::vector<std::string> edits = Edits();
        std::string reached = holder;
        if (!edits.empty())
            reached += " sent " + std::to_string(edits.size()) + " frames (" + edits.front() + " first)";
        if (Record() != record)
            reached += " changed the record";
        if (ui::PromptService::instance().history().size() != prompts)
            reached += " got a refusal";
        return reached;
    }

    // Clicks each spot in turn; the spots whose keys reached a control, with what they reached.
    std::vector<std::string> ClickEach(const std::vector<BlankSpot>& spots)
    {
        std::vector<std::string> reached;
        for (const BlankSpot& spot : spots) {
            ClickAt(spot.inWindow);
            const std::string what = KeysReach();
            if (!what.empty())
                reached.push_back(spot.where + ": " + what);
        }
        return reached;
    }

    // The first box of a screen's tab chain the engineer can see and click into, if any.
    static QLineEdit* FirstBoxOf(QWidget* screen)
    {
        for (QWidget* w = screen->nextInFocusChain(); w != screen && screen->isAncestorOf(w); w = w->nextInFocusChain()) {
            auto* box = qobject_cast<QLineEdit*>(w);
            if (box != nullptr && box->isVisible() && box->isEnabled() && (box->focusPolicy() & Qt::ClickFocus) != 0 &&
                box->window()->childAt(box->mapTo(box->window(), box->rect().center())) == box)
                return box;
        }
        return nullptr;
    }

    // Where Tab leads from the screen itself: the first control of its tab chain that takes it.
    static QWidget* FirstTabStopOf(QWidget* screen)
    {
        for (QWidget* w = screen->nextInFocusChain(); w != screen && screen->isAncestorOf(w); w = w->nextInFocusChain()) {
            if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) != 0)
                return w;
        }
        return nullptr;
    }

    strips::InputStripScreen* StripsScreen()
    {
        return FamilyIndex() == 1 ? static_cast<strips::InputStripScreen*>(Ctx().Screens.FrmInputMix28)
                                  : Ctx().Screens.FrmInputMix;
    }

    strips::InputStripWidget* FirstStrip() { return StripsScreen()->Strip(0); }

    // A blank spot of a screen other than `screen`, and one of `screen`.
    std::pair<BlankSpot, BlankSpot> SpotsElsewhereAndOn(const QWidget* screen)
    {
        std::optional<BlankSpot> elsewhere;
        std::optional<BlankSpot> on;
        for (const BlankSpot& spot : BlankSpots()) {
            std::optional<BlankSpot>& slot = spot.screen == screen ? on : elsewhere;
            if (!slot)
                slot = spot;
        }
        EXPECT_TRUE(elsewhere && on);
        return {elsewhere.value_or(BlankSpot{}), on.value_or(BlankSpot{})};
    }
};

// Every page an EDIT key brings up, and every screen shown beside it: a click on a blank spot
// gives the keyboard to no control, whichever screen had it before.
TEST_P(BlankClickKeyboardTest, AClickOnABlankSpotOfAnyScreenGivesNoControlTheKeyboard)
{
    StartOnLine();
    for (const EditButton& key : buses::EditButtonsOf(FamilyIndex())) {
        SCOPED_TRACE(key.caption);
        Press(key.index);
        EXPECT_EQ(ClickEach(BlankSpots()), std::vector<std::string>{});
    }
}

// A screen clicked again on a blank spot gives the keyboard not back to the box that had it: the
// first box of every screen shown beside every page, clicked into, then a blank spot of another
// screen, then one of its own.
TEST_P(BlankClickKeyboardTest, AScreenClickedAgainGivesNoBoxBackTheKeyboard)
{
    StartOnLine();
    std::set<std::string> tried;
    for (const EditButton& key : buses::EditButtonsOf(FamilyIndex())) {
        SCOPED_TRACE(key.caption);
        Press(key.index);
        const std::vector<BlankSpot> spots = BlankSpots();
        for (const BlankSpot& spot : spots) {
            QLineEdit* box = FirstBoxOf(spot.screen);
            if (box == nullptr || !tried.insert(spot.where).second)
                continue;
            const auto elsewhere = std::find_if(spots.begin(), spots.end(),
                                                [&](const BlankSpot& other) { return other.screen != spot.screen; });
            ASSERT_NE(elsewhere, spots.end());
            ClickOn(box);
            ASSERT_EQ(QApplication::focusWidget(), box) << "the keyboard is in " << FocusName();
            EXPECT_EQ(ClickEach({*elsewhere, spot}), std::vector<std::string>{});
            QTest::keyClick(MainWindow(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), FirstTabStopOf(spot.screen))
                << spot.where << ": Tab led to " << FocusName();
        }
    }
}

// A control clicked takes the keys: channel 1's pan knob the arrows, its level box the digits.
// A blank spot of another screen, then of the strips, leaves the keyboard with no control again;
// so does its MUTE switch, which takes no keys.
TEST_P(BlankClickKeyboardTest, AControlClickedTakesTheKeysUntilABlankSpotIsClicked)
{
    StartOnLine();
    strips::InputStripWidget* strip = FirstStrip();
    const auto [elsewhere, onStrips] = SpotsElsewhereAndOn(StripsScreen());

    std::vector<uint8_t> before = Record();
    ClickOn(strip->Pan());
    ASSERT_EQ(QApplication::focusWidget(), strip->Pan()) << "the keyboard is in " << FocusName();
    PressArrows();
    EXPECT_FALSE(Edits().empty());
    EXPECT_NE(Record(), before);

    ClearEdits();
    before = Record();
    ClickOn(strip->LevelBox());
    ASSERT_EQ(QApplication::focusWidget(), strip->LevelBox()) << "the keyboard is in " << FocusName();
    QTest::keyClick(MainWindow(), Qt::Key_A, Qt::ControlModifier);
    Type("5");
    EXPECT_FALSE(Edits().empty());
    EXPECT_NE(Record(), before);
    EXPECT_EQ(strip->LevelBox()->text(), QStringLiteral("5"));

    EXPECT_EQ(ClickEach({elsewhere, onStrips}), std::vector<std::string>{});

    // A switch takes no keys: clicked while another screen is active, it does its own work and
    // gives the keyboard to no control.
    QWidget* mute = strip->findChild<QWidget*>(QStringLiteral("ImageInMute"));
    ASSERT_NE(mute, nullptr);
    ClickAt(elsewhere.inWindow);
    ClearEdits();
    ClickOn(mute);
    EXPECT_FALSE(Edits().empty());
    EXPECT_EQ(KeysReach(), "");
}

// The main window activated again after another window had the keyboard gives it to no control:
// neither at start-up nor after a blank spot of any screen was clicked.
TEST_P(BlankClickKeyboardTest, TheMainWindowActivatedAgainGivesNoControlTheKeyboard)
{
    StartOnLine();
    EXPECT_EQ(KeysReach(), "");
    ClickOn(FirstStrip()->Pan());
    for (const BlankSpot& spot : BlankSpots()) {
        SCOPED_TRACE(spot.where);
        ClickAt(spot.inWindow);
        QWidget other;
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        other.hide();
        Main().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Main()));
        QCoreApplication::processEvents();
        EXPECT_EQ(KeysReach(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(BothFamilies, BlankClickKeyboardTest, ::testing::Values(16, 28));

} // namespace
} // namespace qz
