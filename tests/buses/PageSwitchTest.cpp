// One page at a time, each in its place. After any EDIT key A and then any key B of the shown
// family (every ordered pair, pressed through the keys themselves), of all the pages of both
// families only B's window is on screen and takes clicks; it stands at the overview's place above
// the strips' row with nothing on it cut, and every other screen of the console is either left
// whole or covered whole.
#include "shell/ShellFixture.h"

#include "EditKeyWalk.h"

#include "platform/ui/CaptionSwitch.h"
#include "platform/ui/ShapeSwitch.h"
#include "platform/ui/TravelKnob.h"
#include "platform/ui/ValueField.h"
#include "screens/buses/EditPanelConsole.h"
#include "screens/buses/FamilySelector.h"
#include "screens/buses/FrmBusButton.h"
#include "screens/buses/FrmEditButton.h"
#include "screens/buses/FrmOutput28.h"
#include "screens/channel/FrmInputPar.h"
#include "screens/effects/FrmEditEfx.h"
#include "screens/outputs/FrmAux.h"
#include "screens/outputs/FrmMaster.h"
#include "setup/FrmSetup.h"
#include "support/Screenshot.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace qz {
namespace {

using buses::EditButton;

// What a user reads or works: captions, switches, fields, lists and knobs.
bool IsControl(const QWidget* widget)
{
    return qobject_cast<const QLabel*>(widget) != nullptr || qobject_cast<const QAbstractButton*>(widget) != nullptr ||
           qobject_cast<const QLineEdit*>(widget) != nullptr || qobject_cast<const QComboBox*>(widget) != nullptr ||
           qobject_cast<const QAbstractSpinBox*>(widget) != nullptr ||
           qobject_cast<const ui::CaptionSwitch*>(widget) != nullptr ||
           qobject_cast<const ui::ValueField*>(widget) != nullptr ||
           qobject_cast<const ui::TravelKnob*>(widget) != nullptr;
}

class PageSwitchTest : public test::ShellFixture {
protected:
    // The window each EDIT key shows, looked up in the started program.
    const QWidget* PageOf(MixerFamily family, int index)
    {
        const ShellScreens& s = Ctx().Screens;
        const bool big = family == MixerFamily::Family28;
        switch (index) {
        case buses::kEditMixer: return big ? s.FrmInfoMain28 : s.FrmInfoMain;
        case buses::kEditInput: return big ? s.FrmInputPar28 : s.FrmInputPar;
        case buses::kEditFx: return s.FrmEditEfx;
        case buses::kEditDucker: return big ? s.FrmDucker28 : s.FrmDucker;
        case buses::kEditFeedback: return big ? s.FrmEditfeeback28 : s.FrmEditFeeback;
        case buses::kEditMain: return s.FrmMaster;
        case buses::kEditLevel: return s.FrmOutput28;
        case buses::kEditSetup: return s.FrmSetup;
        default: return s.FrmAux;
        }
    }

    std::vector<const QWidget*> AllPages()
    {
        const ShellScreens& s = Ctx().Screens;
        return {s.FrmInfoMain,    s.FrmInfoMain28,    s.FrmInputPar, s.FrmInputPar28, s.FrmEditEfx,
                s.FrmDucker,      s.FrmDucker28,      s.FrmEditFeeback, s.FrmEditfeeback28, s.FrmMaster,
                s.FrmAux,         s.FrmOutput28,      s.FrmSetup};
    }

    buses::FrmEditButton* EditPanel(MixerFamily family)
    {
        return family == MixerFamily::Family28 ? Ctx().Screens.FrmEditButton28 : Ctx().Screens.FrmEditButton;
    }

    // Top of the strips' row: the BUS panel and the strips beside it start there.
    int StripsTop(MixerFamily family)
    {
        const QWidget* bus = family == MixerFamily::Family28 ? static_cast<QWidget*>(Ctx().Screens.FrmBusButton28)
                                                              : static_cast<QWidget*>(Ctx().Screens.FrmBusButton);
        return bus->parentWidget()->geometry().top();
    }

    void Press(MixerFamily family, int index)
    {
        ui::ShapeSwitch* key = EditPanel(family)->PageButton(index);
        ASSERT_NE(key, nullptr);
        ASSERT_TRUE(key->isVisible());
        QTest::mouseClick(key, Qt::LeftButton);
    }

    // The screen under a point of the area, as a click there would find it.
    const QWidget* ScreenAt(const QPoint& point)
    {
        for (const QWidget* w = Main().viewport()->childAt(point); w != nullptr; w = w->parentWidget()) {
            if (const auto* frame = qobject_cast<const QMdiSubWindow*>(w))
                return frame->widget();
        }
        return nullptr;
    }

    // What of each shown screen lies open to clicks: walked from the front, each screen keeps the
    // part of its rectangle that no screen in front of it covers.
    std::map<const QWidget*, QRegion> OpenParts(std::map<const QWidget*, QRect>& frames)
    {
        std::map<const QWidget*, QRegion> open;
        QRegion covered;
        const QList<QMdiSubWindow*> stack = Main().subWindowList(QMdiArea::StackingOrder);
        for (auto it = stack.crbegin(); it != stack.crend(); ++it) {
            const QMdiSubWindow* frame = *it;
            if (!frame->isVisible())
                continue;
            const QRect rect = frame->geometry() & Main().viewport()->rect();
            open[frame->widget()] = QRegion(rect) - covered;
            frames[frame->widget()] = rect;
            covered += rect;
        }
        return open;
    }

    void ExpectOnlyPageShown(MixerFamily family, int index)
    {
        const QWidget* page = PageOf(family, index);
        std::map<const QWidget*, QRect> frames;
        const std::map<const QWidget*, QRegion> open = OpenParts(frames);
        ASSERT_EQ(open.count(page), 1u) << "the page is not shown";
        EXPECT_EQ(open.at(page), QRegion(frames.at(page))) << "something lies over the page";
        EXPECT_EQ(frames.at(page).topLeft(), PageOf(family, buses::kEditMixer)->parentWidget()->geometry().topLeft())
            << "the page is not at the overview's place";
        EXPECT_LE(frames.at(page).bottom(), StripsTop(family) - 1) << "the page reaches into the strips' row";
        for (const QWidget* other : AllPages()) {
            if (other != page) {
                EXPECT_FALSE(other->isVisibleTo(&Main())) << other->metaObject()->className() << " left shown";
            }
        }
        for (const auto& [screen, part] : open) {
            if (screen == page)
                continue;
            EXPECT_TRUE(part.isEmpty() || part == QRegion(frames.at(screen)))
                << screen->metaObject()->className() << " is partly covered: " << part.boundingRect().width() << "x"
                << part.boundingRect().height() << " of " << frames.at(screen).width() << "x"
                << frames.at(screen).height() << " open";
            if (frames.at(screen).top() >= StripsTop(family)) {
                EXPECT_EQ(part, QRegion(frames.at(screen))) << screen->metaObject()->className() << " covered";
            }
        }
        // Nothing of the page is cut: every control and caption on it shows whole within the page
        // and the frames that hold it, or (scrolled away, or beyond the edge as designed) not at all.
        for (const QWidget* control : page->findChildren<const QWidget*>()) {
            if (!IsControl(control) || !control->isVisibleTo(page))
                continue;
            const QRect whole(control->mapTo(page, QPoint(0, 0)), control->size());
            QRect shown = whole & page->rect();
            for (const QWidget* holder = control->parentWidget(); holder != page; holder = holder->parentWidget())
                shown &= QRect(holder->mapTo(page, QPoint(0, 0)), holder->size());
            EXPECT_TRUE(shown.isEmpty() || shown == whole)
                << control->metaObject()->className() << " " << control->objectName().toStdString() << " cut: "
                << shown.width() << "x" << shown.height() << " of " << whole.width() << "x" << whole.height()
                << " shown";
        }
        // Clicks over the page's rectangle reach the page, and no click anywhere reaches another.
        const std::vector<const QWidget*> pages = AllPages();
        const QRect area = Main().viewport()->rect();
        int strayHits = 0;
        for (int y = 0; y < area.height(); y += 9) {
            for (int x = 0; x < area.width(); x += 9) {
                const QWidget* hit = ScreenAt({x, y});
                if (frames.at(page).contains(x, y)) {
                    EXPECT_EQ(hit, page) << "at " << x << "," << y;
                } else if (std::find(pages.begin(), pages.end(), hit) != pages.end()) {
                    ++strayHits;
                }
            }
        }
        EXPECT_EQ(strayHits, 0);
    }

    // Presses the family's EDIT keys in a walk that holds every ordered pair of keys (A then B,
    // A = B included) once, checking the console after each press.
    void RunFamily(MixerFamily family, const char* name)
    {
        buses::LabelSelectMixer_Click(Ctx().Buses, static_cast<int>(family));
        ASSERT_EQ(Ctx().Image.SelectedFamily, family);
        const std::vector<EditButton> keys = buses::EditButtonsOf(static_cast<int>(family));
        const std::vector<size_t> walk = test::EveryOrderedPair(keys.size());
        std::set<std::pair<size_t, size_t>> pairs;
        std::set<size_t> pictured;
        Press(family, keys[walk.front()].index);
        for (size_t step = 1; step < walk.size(); ++step) {
            const EditButton& first = keys[walk[step - 1]];
            const EditButton& second = keys[walk[step]];
            SCOPED_TRACE(std::string(name) + ": " + first.caption + " then " + second.caption);
            pairs.insert({walk[step - 1], walk[step]});
            Press(family, second.index);
            ExpectOnlyPageShown(family, second.index);
            if (::testing::Test::HasFailure())
                return;
            if (pictured.insert(walk[step]).second) {
                QString picture = QStringLiteral("page_%1_%2").arg(QString::fromLatin1(name),
                                                                        QString::fromLatin1(second.caption));
                EXPECT_TRUE(test::SaveScreenshot(&Main(), PicturePath(picture.replace(u' ', u'_'))));
            }
        }
        EXPECT_EQ(pairs.size(), keys.size() * keys.size());
    }
};

TEST_F(PageSwitchTest, EveryPairOfPagesInBothFamilies)
{
    ASSERT_TRUE(Start());
    Main().setAttribute(Qt::WA_DontShowOnScreen);
    Main().show();
    RunFamily(MixerFamily::Family16, "16");
    RunFamily(MixerFamily::Family28, "28");
}

} // namespace
} // namespace qz
