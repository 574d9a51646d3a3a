// Every dialog and window beside the console, rendered offscreen and saved as a picture, with
// the tidiness a user sees checked where a layout once went wrong.
#include "ShellFixture.h"

#include "link/FrmTestCmd.h"
#include "platform/ui/ShapeSwitch.h"
#include "link/FrmshowInfo.h"
#include "link/connect/FrmAddDevice.h"
#include "link/connect/FrmIPSearch.h"
#include "link/connect/FrmResetMemory.h"
#include "link/connect/FrmSycronize.h"
#include "screens/buses/FamilySelector.h"
#include "screens/buses/FrmOrderBusChn.h"
#include "screens/effects/FrmBPM.h"
#include "screens/effects/FrmBPMRate.h"
#include "screens/output_eq/EqEditorInstance.h"
#include "screens/output_eq/OutputEqEditor.h"
#include "setup/FrmLabels.h"
#include "setup/FrmLabels28.h"
#include "setup/FrmStore.h"
#include "setup/FwUpdateDemo.h"
#include "shell/FrmSplash.h"
#include "usb/FrmEditPlayList.h"
#include "usb/FrmUSB.h"
#include "usb/FrmViewPlaylist.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace qz {
namespace {

class DialogLayoutTest : public test::ShellFixture {
protected:
    void Save(QWidget* dialog, const QString& name)
    {
        // The attribute has to be on the widget before it is shown, or a real window would appear.
        // A picture that cannot be saved fails the test without ending it, so the remaining
        // dialogs are still rendered.
        dialog->setAttribute(Qt::WA_DontShowOnScreen);
        EXPECT_TRUE(test::SaveScreenshot(dialog, PicturePath(QStringLiteral("dialog_") + name)));
    }
};

// The dialogs whose layout has no check of its own below, for the eye.
TEST_F(DialogLayoutTest, EveryDialogIsSaved)
{
    ASSERT_TRUE(Start());
    AppContext& c = Ctx();
    {
        // The inner scope destroys the splash before the other dialogs are built.
        FrmSplash splash(c, Main());
        Save(&splash, QStringLiteral("splash"));
    }
    // Each family gives four pictures, two equalizers and two order pages, named for example
    // dialog_eq_main_16 and dialog_order_1_28. The suffix keeps the second family from overwriting
    // the first one's files.
    for (const MixerFamily family : {MixerFamily::Family16, MixerFamily::Family28}) {
        const int f = static_cast<int>(family);
        const QString suffix = f == 0 ? QStringLiteral("_16") : QStringLiteral("_28");
        // The family is switched before the editors are built, so they are created with it already
        // selected. The loop ends on the 28-channel family, which stays selected for the dialogs
        // further down.
        buses::LabelSelectMixer_Click(c.Buses, f);
        for (const outputs::OutputBus bus : {outputs::OutputBus::Main, outputs::OutputBus::Aux}) {
            output_eq::OutputEqEditor editor(c.EqEditors, output_eq::EditorInstanceOf(bus), &Main());
            // The load step is called by hand here, ahead of the picture.
            editor.Form_Load();
            Save(&editor, (bus == outputs::OutputBus::Main ? QStringLiteral("eq_main") : QStringLiteral("eq_aux")) + suffix);
        }
        for (const int page : {0, 1}) {
            // The page is chosen through this shared field, not through a constructor argument, so
            // it must be set before the dialog is built.
            c.Shell.OrderEditorMode = page;
            buses::FrmOrderBusChn order(c.Buses, Main().MenuAssignedChn(), Main().MenuAssignedEfx(), &Main());
            Save(&order, QStringLiteral("order_%1").arg(page) + suffix);
        }
    }
    effects::FrmBPM delayTempo(*c.Screens.FrmEditEfx, c.EfxState, &Main());
    Save(&delayTempo, QStringLiteral("delay_tempo"));
    effects::FrmBPMRate rateTempo(*c.Screens.FrmEditEfx, c.EfxState, &Main());
    Save(&rateTempo, QStringLiteral("rate_tempo"));
    FrmAddDevice addDevice(c.Connect, &Main());
    Save(&addDevice, QStringLiteral("add_device"));
    FrmIPSearch search(c.Connect, {}, &Main());
    Save(&search, QStringLiteral("ip_search"));
    FwUpdateDemo update(c.Setup, &Main());
    Save(&update, QStringLiteral("firmware_update"));
    int16_t direction = 0;
    FrmSycronize sync(direction, &Main());
    Save(&sync, QStringLiteral("synchronize"));
    FrmResetMemory reset(c.Link, 0, &Main());
    Save(&reset, QStringLiteral("reset_memory"));
    // These three windows come ready made from the shell's screens and are not built here; the
    // playlist dialogs below are then built on the same USB window.
    Save(c.Screens.RetryInfo, QStringLiteral("retry_info"));
    Save(c.Screens.TraceWindow, QStringLiteral("trace"));
    Save(c.Screens.UsbWindow, QStringLiteral("usb"));
    usb::FrmEditPlayList playlist(*c.Screens.UsbWindow);
    Save(&playlist, QStringLiteral("edit_playlist"));
    usb::FrmViewPlaylist viewer(*c.Screens.UsbWindow);
    Save(&viewer, QStringLiteral("view_playlist"));
}

// In the name editor each column of boxes carries its "Edit name " header, standing right over the
// column's first box.
TEST_F(DialogLayoutTest, NameEditorHeadersStandOverTheirColumnsOfBoxes)
{
    ASSERT_TRUE(Start());
    for (const MixerFamily family : {MixerFamily::Family16, MixerFamily::Family28}) {
        SCOPED_TRACE(family == MixerFamily::Family16 ? "16-channel family" : "28-channel family");
        std::unique_ptr<NameEditor> names;
        if (family == MixerFamily::Family16)
            names = std::make_unique<FrmLabels>(Ctx().Setup, &Main());
        else
            names = std::make_unique<FrmLabels28>(Ctx().Setup, &Main());
        Save(names.get(), family == MixerFamily::Family16 ? QStringLiteral("names_16") : QStringLiteral("names_28"));
        for (int g = 0; g < NameEditor::kGroupCount; ++g) {
            SCOPED_TRACE("group " + std::to_string(g));
            // The group is found through its first box, so each group needs at least one.
            // Positions in Qt are relative to the parent, and the comparisons below hold because
            // headers and boxes are taken to share this one.
            const QWidget* group = names->Box(g, 0)->parentWidget();
            std::vector<const QLabel*> headers;
            // Only direct children are searched, for the same reason. The text must match to the
            // last character, including the blank at its end.
            for (const QLabel* label : group->findChildren<const QLabel*>(Qt::FindDirectChildrenOnly))
                if (label->text() == QStringLiteral("Edit name "))
                    headers.push_back(label);
            // findChildren promises no left-to-right order, so the headers are sorted by x; after
            // that, header c belongs to column c.
            std::sort(headers.begin(), headers.end(), [](const QLabel* a, const QLabel* b) { return a->x() < b->x(); });
            // Rounds up to whole columns of eight: 16 boxes give 23 / 8 = 2 and 17 give 24 / 8 =
            // 3.
            const int columns = (names->BoxCount(g) + 7) / 8;
            // Must stop the test on a mismatch, since the loop below indexes headers by column and
            // would run past the end if one were absent.
            ASSERT_EQ(static_cast<int>(headers.size()), columns);
            for (int c = 0; c < columns; ++c) {
                // Boxes are numbered down each column, so column 0 starts at box 0, column 1 at
                // box 8 and column 2 at box 16.
                const QLineEdit* first = names->Box(g, 8 * c);
                EXPECT_EQ(headers[static_cast<size_t>(c)]->x(), first->x()) << "column " << c;
                // bottom() is the last pixel row inside the rectangle: a header at y 10 that is 15
                // high has bottom 24, and passes with a box whose y is 24 or more.
                EXPECT_LE(headers[static_cast<size_t>(c)]->geometry().bottom(), first->y()) << "column " << c;
            }
        }
    }
}

// The preset dialogs end where their controls end: no blank band right of them or below.
TEST_F(DialogLayoutTest, PresetDialogsHaveNoBlankBand)
{
    ASSERT_TRUE(Start());
    constexpr int kMostBlank = 24;
    for (const int recall : {0, 1}) {
        SCOPED_TRACE(recall == 1 ? "Recall Preset" : "Store Preset");
        // Set before the dialog is built, because the one class serves both storing and recalling.
        Ctx().Setup.PresetRecallMode = static_cast<int16_t>(recall);
        FrmStore store(Ctx().Setup, &Main());
        Save(&store, recall == 1 ? QStringLiteral("recall_preset") : QStringLiteral("store_preset"));
        if (recall == 1) {
            // As the dialog stands while the mixer recalls: the wait message whole under the list.
            store.Label2()->show();
            Save(&store, QStringLiteral("recall_preset_wait"));
            const QLabel* wait = store.Label2();
            // Measures the message as a single line in the label's own font, so text wider than
            // the label, which would be cut off, fails. The next two checks keep the label between
            // the list and the first button.
            EXPECT_LE(wait->fontMetrics().horizontalAdvance(wait->text()), wait->width());
            EXPECT_GE(wait->y(), store.List1()->geometry().bottom());
            EXPECT_LE(wait->geometry().bottom(), store.LabelBtnCursor(0)->y());
        }
        // Starts as a null rectangle, which uniting ignores, so the result is exactly the box
        // around the visible controls. isVisibleTo asks whether a child would show along with the
        // dialog, so hidden controls don't count. In the recall round the wait message, shown
        // above, does.
        QRect used;
        for (const QWidget* child : store.findChildren<const QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isVisibleTo(&store))
                used |= child->geometry();
        // right() is the last column inside, so a control flush with the edge gives 1, not 0. In a
        // dialog 300 wide, controls ending at 276 give 24 and pass, and at 275 give 25 and fail.
        EXPECT_LE(store.width() - used.right(), kMostBlank);
        EXPECT_LE(store.height() - used.bottom(), kMostBlank);
    }
}

} // namespace
} // namespace qz
