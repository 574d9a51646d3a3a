// The rule that keeps the keyboard out of every box nobody chose, on a small workspace of two
// screens: what the program hides, disables or shows never hands the keyboard to another box (at
// once, or when the window is activated again), not even for a moment; the engineer's clicks, Tab
// and Backtab still reach every box.
#include "shell/KeyboardStaysOut.h"
#include "shell/WorkspaceFrame.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qz {
namespace {

// Names every box that takes the keyboard while it lives, even for a moment.
class BoxesTakingTheKeyboard : public QObject {
public:
    BoxesTakingTheKeyboard() { qApp->installEventFilter(this); }
    ~BoxesTakingTheKeyboard() override { qApp->removeEventFilter(this); }
    std::vector<std::string> seen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn && qobject_cast<QLineEdit*>(watched) != nullptr)
            seen.push_back(watched->objectName().toStdString());
        return false;
    }
};

// Screen A holds boxes a1, a2 and, in a panel of its own, a3; screen B holds b1 and b2. A window
// of its own, D (as the program's dialogs), holds d1 and d2.
class KeyboardStaysOutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        area_ = std::make_unique<QMdiArea>();
        area_->resize(640, 320);
        screenA_ = AddScreen("A", 0);
        a1_ = AddBox(screenA_, "a1", 10);
        a2_ = AddBox(screenA_, "a2", 40);
        panel_ = new QWidget(screenA_);
        panel_->setGeometry(0, 70, 200, 40);
        a3_ = AddBox(panel_, "a3", 5);
        screenB_ = AddScreen("B", 300);
        b1_ = AddBox(screenB_, "b1", 10);
        b2_ = AddBox(screenB_, "b2", 40);
        dialog_ = std::make_unique<QWidget>();
        dialog_->setObjectName(QStringLiteral("D"));
        dialog_->resize(200, 100);
        d1_ = AddBox(dialog_.get(), "d1", 10);
        d2_ = AddBox(dialog_.get(), "d2", 40);
        area_->show();
        area_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(area_.get()));
    }

    void ShowTheDialog()
    {
        dialog_->show();
        dialog_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog_.get()));
    }

    QWidget* AddScreen(const char* name, int left)
    {
        auto* screen = new QWidget;
        screen->setObjectName(QString::fromLatin1(name));
        screen->resize(280, 200);
        auto* frame = new WorkspaceFrame(*area_, screen, Qt::FramelessWindowHint);
        area_->addSubWindow(frame);
        frame->setGeometry(left, 0, 280, 200);
        return screen;
    }

    static QLineEdit* AddBox(QWidget* parent, const char* name, int top)
    {
        auto* box = new QLineEdit(QStringLiteral("10"), parent);
        box->setObjectName(QString::fromLatin1(name));
        box->setGeometry(10, top, 120, 24);
        return box;
    }

    static std::string HasTheKeyboard()
    {
        const QWidget* focus = QApplication::focusWidget();
        return focus == nullptr ? "nothing" : focus->objectName().isEmpty() ? focus->metaObject()->className() : focus->objectName().toStdString();
    }

    static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QGuiApplication::focusWindow(), key, modifiers);
    }

    // The frame around a screen, shown or hidden as the program switches a page.
    static void SetPageShown(QWidget* screen, bool shown) { screen->parentWidget()->setVisible(shown); }

    // While another window has the keyboard, then the workspace activated again.
    void Elsewhere(const std::function<void()>& change)
    {
        QWidget other;
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        change();
        other.hide();
        area_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(area_.get()));
    }

    KeyboardStaysOut guard_;
    std::unique_ptr<QMdiArea> area_;
    std::unique_ptr<QWidget> dialog_;
    QWidget* screenA_ = nullptr;
    QWidget* screenB_ = nullptr;
    QWidget* panel_ = nullptr;
    QLineEdit* a1_ = nullptr;
    QLineEdit* a2_ = nullptr;
    QLineEdit* a3_ = nullptr;
    QLineEdit* b1_ = nullptr;
    QLineEdit* b2_ = nullptr;
    QLineEdit* d1_ = nullptr;
    QLineEdit* d2_ = nullptr;
};

class ProgramChangeTest;

struct ProgramChange {
    const char* what;
    // The box the engineer clicked into first.
    std::function<QLineEdit*(ProgramChangeTest&)> clicked;
    std::function<void(ProgramChangeTest&)> change;
    const char* expected; // the widget with the keyboard afterwards, or kNoBox
};

constexpr const char* kNoBox = "no box";

class ProgramChangeTest : public KeyboardStaysOutTest, public ::testing::WithParamInterface<ProgramChange> {
public:
    static std::vector<ProgramChange> Changes();
    void Run(bool elsewhere);
};

std::vector<ProgramChange> ProgramChangeTest::Changes()
{
    using T = ProgramChangeTest;
    return {
        {"the box hidden", [](T& t) { return t.a1_; }, [](T& t) { t.a1_->hide(); }, "A"},
        {"the box disabled", [](T& t) { return t.a1_; }, [](T& t) { t.a1_->setEnabled(false); }, "A"},
        {"the panel around the box hidden", [](T& t) { return t.a3_; }, [](T& t) { t.panel_->hide(); }, "A"},
        {"the panel around the box disabled", [](T& t) { return t.a3_; }, [](T& t) { t.panel_->setEnabled(false); }, "A"},
        // The screen goes too: the keyboard goes to no box.
        {"the box's page hidden", [](T& t) { return t.a1_; }, [](T& t) { SetPageShown(t.screenA_, false); }, kNoBox},
        {"the box's screen hidden", [](T& t) { return t.a1_; }, [](T& t) { t.screenA_->hide(); }, kNoBox},
        // A box the engineer is typing in keeps the keyboard while other pages come and go.
        {"another page hidden and shown again", [](T& t) { return t.a1_; },
         [](T& t) {
             SetPageShown(t.screenB_, false);
             SetPageShown(t.screenB_, true);
         },
         "a1"},
        {"another page's screen hidden and shown again", [](T& t) { return t.a1_; },
         [](T& t) {
             t.screenB_->hide();
             t.screenB_->show();
         },
         "a1"},
        {"another box hidden and disabled", [](T& t) { return t.a1_; },
         [](T& t) {
             t.a2_->hide();
             t.b1_->setEnabled(false);
         },
         "a1"},
    };
}

void ProgramChangeTest::Run(bool elsewhere)
{
    const ProgramChange& c = GetParam();
    QLineEdit* box = c.clicked(*this);
    QTest::mouseClick(box, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), box);
    BoxesTakingTheKeyboard boxes;
    if (elsewhere)
        Elsewhere([&] { c.change(*this); });
    else
        c.change(*this);
    QCoreApplication::processEvents();
    if (c.expected == kNoBox)
        EXPECT_EQ(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr) << "the keyboard is in " << HasTheKeyboard();
    else
        EXPECT_EQ(HasTheKeyboard(), c.expected);
    if (std::string(c.expected) != box->objectName().toStdString()) {
        EXPECT_EQ(boxes.seen, std::vector<std::string>{}) << "boxes took the keyboard on the way";
    }
}

TEST_P(ProgramChangeTest, LeavesNoOtherBoxTheKeyboard) { Run(false); }
TEST_P(ProgramChangeTest, LeavesNoOtherBoxTheKeyboardWhileAnotherWindowIsActive) { Run(true); }

INSTANTIATE_TEST_SUITE_P(Changes, ProgramChangeTest, ::testing::ValuesIn(ProgramChangeTest::Changes()),
                         [](const auto& info) {
                             std::string name;
                             for (const char ch : std::string(info.param.what))
                                 if (std::isalnum(static_cast<unsigned char>(ch)))
                                     name += ch;
                             return name;
                         });

// A window of its own (as the program's dialogs) takes the keyboard itself from a box the program
// hides or disables there; keys typed then reach no box.
TEST_F(KeyboardStaysOutTest, ADialogsBoxHiddenOrDisabledLeavesTheKeyboardToTheDialog)
{
    ShowTheDialog();
    for (const bool hide : {true, false}) {
        SCOPED_TRACE(hide ? "hidden" : "disabled");
        d1_->setVisible(true);
        d1_->setEnabled(true);
        QTest::mouseClick(d1_, Qt::LeftButton);
        ASSERT_EQ(HasTheKeyboard(), "d1");
        if (hide)
            d1_->hide();
        else
            d1_->setEnabled(false);
        EXPECT_EQ(HasTheKeyboard(), "D");
        Key(Qt::Key_2);
        EXPECT_EQ(d2_->text(), "10");
    }
}

// A box the engineer typed into and selected all in keeps its selection when another page shows:
// the next key types over it, as the engineer expects.
TEST_F(KeyboardStaysOutTest, ABoxKeepsItsSelectionWhileAnotherPageShows)
{
    SetPageShown(screenB_, false);
    QTest::mouseClick(a1_, Qt::LeftButton);
    a1_->selectAll();
    SetPageShown(screenB_, true);
    ASSERT_EQ(HasTheKeyboard(), "a1");
    Key(Qt::Key_5);
    EXPECT_EQ(a1_->text(), "5");
}

// A page the program shows while the keyboard is on a screen takes it to its own screen, not to
// the box it had last.
TEST_F(KeyboardStaysOutTest, APageShownTakesTheKeyboardToItsScreen)
{
    QTest::mouseClick(b2_, Qt::LeftButton);
    SetPageShown(screenB_, false);
    screenA_->setFocus();
    SetPageShown(screenB_, true);
    EXPECT_EQ(HasTheKeyboard(), "B");
}

// The engineer's own keys and clicks: Tab and Backtab move from box to box and lead from a screen
// into its boxes, a click into a box gives it the keyboard, a click on a blank spot its screen.
TEST_F(KeyboardStaysOutTest, TheEngineersTabBacktabAndClicksReachEveryBox)
{
    QTest::mouseClick(a1_, Qt::LeftButton);
    Key(Qt::Key_Tab);
    EXPECT_EQ(HasTheKeyboard(), "a2");
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(HasTheKeyboard(), "a1");

    QTest::mouseClick(screenB_, Qt::LeftButton, {}, QPoint(200, 150));
    EXPECT_EQ(HasTheKeyboard(), "B");
    Key(Qt::Key_Tab);
    EXPECT_EQ(HasTheKeyboard(), "b1");

    QTest::mouseClick(screenB_, Qt::LeftButton, {}, QPoint(200, 150));
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr) << "the keyboard is on " << HasTheKeyboard();
}

} // namespace
} // namespace qz
