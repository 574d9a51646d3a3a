// Every control within reach: a main window smaller than the console scrolls (scroll bars as
// needed), so that each part of every screen can be brought on view and clicked; a window of the
// console's size or larger shows no scroll bars, whatever page is up.
#include "ShellFixture.h"

#include "link/FrmTestCmd.h"
#include "platform/ui/ShapeSwitch.h"
#include "platform/ui/Twips.h"
#include "screens/buses/EditPanelConsole.h"
#include "screens/buses/FamilySelector.h"
#include "screens/buses/FrmEditButton.h"
#include "screens/channel/FrmInputPar.h"
#include "screens/strips/FrmInputMix28.h"

#include <QScrollBar>
#include <QTest>

#include <string>
#include <vector>

namespace qz::test {
namespace {

class WorkspaceScrollTest : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        ASSERT_TRUE(Start());
        Main().show();
    }

    void ShowFamily(int family)
    {
        buses::LabelSelectMixer_Click(Ctx().Buses, family);
        QCoreApplication::processEvents();
    }

    void Press(int family, int index)
    {
        buses::FrmEditButton* panel = family == 1 ? Ctx().Screens.FrmEditButton28 : Ctx().Screens.FrmEditButton;
        ui::ShapeSwitch* key = panel->PageButton(index);
        ASSERT_NE(key, nullptr);
        QTest::mouseClick(key, Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    void ResizeTo(const QSize& size)
    {
        Main().resize(size);
        QCoreApplication::processEvents();
        ASSERT_EQ(Main().size(), size);
    }

    // The screens on view, in the workspace's coordinates as it is scrolled now.
    QRect Console() { return Main().viewport()->childrenRect(); }
    QRect View() { return Main().viewport()->rect(); }
    bool Bars() { return Main().horizontalScrollBar()->isVisible() || Main().verticalScrollBar()->isVisible(); }

    void ScrollToEnd(bool end)
    {
        QScrollBar* h = Main().horizontalScrollBar();
        QScrollBar* v = Main().verticalScrollBar();
        h->setValue(end ? h->maximum() : h->minimum());
        v->setValue(end ? v->maximum() : v->minimum());
        QCoreApplication::processEvents();
    }

    // Moves the bars by what a control lies beyond the view, as the engineer scrolls to it.
    void ScrollToShow(const QWidget* control)
    {
        const QRect rect(control->mapTo(Main().viewport(), QPoint(0, 0)), control->size());
        const auto beyond = [](int low, int high, int viewLow, int viewHigh) {
            return low < viewLow ? low - viewLow : high > viewHigh ? high - viewHigh : 0;
        };
        QScrollBar* h = Main().horizontalScrollBar();
        QScrollBar* v = Main().verticalScrollBar();
        h->setValue(h->value() + beyond(rect.left(), rect.right(), View().left(), View().right()));
        v->setValue(v->value() + beyond(rect.top(), rect.bottom(), View().top(), View().bottom()));
        QCoreApplication::processEvents();
    }

    // Whole on view, and a click at its middle reaches it.
    bool OnView(const QWidget* control)
    {
        const QRect rect(control->mapTo(Main().viewport(), QPoint(0, 0)), control->size());
        if (!View().contains(rect))
            return false;
        const QWidget* hit = Main().viewport()->childAt(rect.center());
        return hit == control || control->isAncestorOf(hit);
    }

    std::vector<const ui::ShapeSwitch*> PagingKeys()
    {
        std::vector<const ui::ShapeSwitch*> keys;
        for (const ui::ShapeSwitch* key : Ctx().Screens.FrmInputMix28->findChildren<ui::ShapeSwitch*>()) {
            const QString caption = key->caption();
            if (caption == "<" || caption == "<<" || caption == ">>" || caption == ">")
                keys.push_back(key);
        }
        return keys;
    }
};

TEST_F(WorkspaceScrollTest, ASmallerWindowScrollsToEveryControl)
{
    for (const QSize size : {QSize(1300, 650), QSize(1000, 560)}) {
        for (const int family : {1, 0}) {
            SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()) + ", family " +
                         std::to_string(family));
            ResizeTo(size);
            ShowFamily(family);
            const QRect placed = Console();
            EXPECT_EQ(Main().verticalScrollBar()->isVisible(), placed.bottom() > View().bottom());
            EXPECT_EQ(Main().horizontalScrollBar()->isVisible(), placed.right() > View().right());
            EXPECT_TRUE(Main().verticalScrollBar()->isVisible());

            ScrollToEnd(true);
            EXPECT_TRUE(View().contains(Console().bottomRight())) << "the console's lower right corner is out of view";
            // The bars reach the console's end and no further: no blank workspace beyond it, the
            // screens of the family just hidden included.
            EXPECT_EQ(Console().bottom(), View().bottom()) << "the bars scroll past the console's lower edge";
            if (Main().horizontalScrollBar()->isVisible()) {
                EXPECT_EQ(Console().right(), View().right()) << "the bars scroll past the console's right edge";
            }
            ScrollToEnd(false);
            EXPECT_TRUE(View().contains(Console().topLeft())) << "the console's upper left corner is out of view";
            if (family == 1) {
                ASSERT_EQ(PagingKeys().size(), 4u);
                for (const ui::ShapeSwitch* key : PagingKeys()) {
                    EXPECT_FALSE(OnView(key)) << key->caption().toStdString() << " on view unscrolled";
                    ScrollToShow(key);
                    EXPECT_TRUE(OnView(key)) << key->caption().toStdString() << " out of view";
                    ScrollToEnd(false);
                }
            }
            EXPECT_TRUE(View().contains(Console().topLeft())) << "the console's upper left corner is out of view";
            EXPECT_EQ(Console(), placed) << "the screens are not back in their places";
        }
    }
}

// Scrolled, a page comes up at its place over the scrolled console, and is back at the overview's
// place with the console when scrolled back.
TEST_F(WorkspaceScrollTest, APageShownWhileScrolledTakesItsPlaceInTheConsole)
{
    ResizeTo({1300, 650});
    ShowFamily(1);
    const QPoint overview = Ctx().Screens.FrmInfoMain28->parentWidget()->pos();
    ScrollToEnd(true);
    const QPoint scrolled = Ctx().Screens.FrmInfoMain28->parentWidget()->pos();
    ASSERT_NE(scrolled, overview);
    Press(1, buses::kEditInput);
    EXPECT_EQ(Ctx().Screens.FrmInputPar28->parentWidget()->pos(), scrolled);
    ScrollToEnd(false);
    EXPECT_EQ(Ctx().Screens.FrmInputPar28->parentWidget()->pos(), overview);
}

// With room for the console, no scroll bars, on any page.
TEST_F(WorkspaceScrollTest, AWindowOfTheConsolesSizeOrLargerHasNoScrollBars)
{
    const QSize normal(ui::TwipsToPixelEdge(MDIFrmMain::kNormalWidthTwips),
                       ui::TwipsToPixelEdge(MDIFrmMain::kNormalHeightTwips));
    ASSERT_EQ(normal, QSize(1293, 747));
    for (const QSize size : {normal, QSize(1920, 1080)}) {
        ResizeTo(size);
        for (const int family : {1, 0}) {
            ShowFamily(family);
            for (const buses::EditButton& key : buses::EditButtonsOf(family)) {
                SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()) + ", " + key.caption);
                Press(family, key.index);
                EXPECT_FALSE(Bars());
                EXPECT_TRUE(View().contains(Console()));
            }
        }
    }
}

// A window floating inside the workspace that the engineer moved past the view's edge brings bars
// to reach it; closed, it takes them along: they do not scroll into blank workspace.
TEST_F(WorkspaceScrollTest, AFloatingWindowClosedTakesItsScrollRangeAlong)
{
    ResizeTo({1293, 747});
    ShowFamily(1);
    ASSERT_FALSE(Bars());
    QWidget* trace = Ctx().Screens.TraceWindow;
    ASSERT_NE(trace, nullptr);
    Main().ShowInside(trace);
    QWidget* frame = trace->parentWidget();
    frame->move(View().right() - frame->width() / 2, View().bottom() - frame->height() / 2);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Main().horizontalScrollBar()->isVisible() && Main().verticalScrollBar()->isVisible());

    frame->close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(frame->isVisible());
    EXPECT_FALSE(Bars()) << "the bars still reach where the window was";
}

// For looking at: a window smaller than the console, scrolled to its top and to its lower right
// end, and the window at the console's size.
TEST_F(WorkspaceScrollTest, ScrolledWindowRendersToPictures)
{
    ResizeTo({1300, 650});
    ShowFamily(1);
    EXPECT_TRUE(SaveScreenshot(&Main(), PicturePath("shell_window_1300x650_top")));
    ScrollToEnd(true);
    EXPECT_TRUE(SaveScreenshot(&Main(), PicturePath("shell_window_1300x650_end")));
    ScrollToEnd(false);
    ResizeTo({1293, 747});
    EXPECT_TRUE(SaveScreenshot(&Main(), PicturePath("shell_window_1293x747")));
}

} // namespace
} // namespace qz::test
