/*
 * Renders the USB window, the playlist viewer and the playlist editor against the simulated mixer
 * and saves a picture of each. Single pixels of a fresh grab are then compared with expected
 * colours, so a wrong highlight or a missing icon fails without a reference image.
 */
#include "UsbWindowFixture.h"

#include "support/Screenshot.h"
#include "platform/ui/KitStyle.h"
#include "usb/FrmEditPlayList.h"
#include "usb/FrmViewPlaylist.h"

#include <QDialog>
#include <QImage>
#include <QLineEdit>

namespace qz::test {
namespace {

class UsbScreenshotTest : public UsbWindowTest {
protected:
    // Colour of `child`'s body (left of its caption or symbol), in the window's picture.
    static QRgb BodyColour(QWidget* top, QWidget* child)
    {
        // The point is in widget coordinates, so it matches the picture only at one image pixel
        // per widget unit. A child 20 high is sampled 5 in and 10 down.
        const QImage picture = top->grab().toImage();
        return picture.pixel(child->mapTo(top, QPoint(5, child->height() / 2)));
    }
};

TEST_F(UsbScreenshotTest, WindowOfEachFamilyWithItsListing)
{
    for (int family : {16, 28}) {
        SCOPED_TRACE(family);
        StartMixer(family);
        OpenWindow();
        FirstRead();
        SelectRow("Welcome.wav");
        window->ImagePlay_Click();
        Poll();
        EXPECT_TRUE(SaveScreenshot(window.get(), ScreenshotPath(family == 16 ? "usb_window_16" : "usb_window_28")));
        EXPECT_EQ(BodyColour(window.get(), window->LabelButtonSrcType(0)), ui::kActiveOrange);
        // Only red is compared here; green and blue may differ.
        EXPECT_EQ(qRed(BodyColour(window.get(), window->ImagePlay())), qRed(ui::kActiveOrange));
        EXPECT_EQ(window->ImageCheckCh(20)->isVisible(), family == 28);
        CloseWindow();
        StopMixer();
    }
}

TEST_F(UsbScreenshotTest, ViewerAndEditorWithAListing)
{
    StartMixer(16);
    OpenWindow();
    FirstRead();
    SelectRow("Party.lst");
    window->SetModalRunner([&](QDialog& dialog) {
        dialog.show();
        // Both buttons end in this runner, so the dialog's type picks the branch; any third type
        // makes the reference cast throw.
        if (auto* viewer = dynamic_cast<usb::FrmViewPlaylist*>(&dialog)) {
            viewer->Timer1_Timer();
            EXPECT_TRUE(SaveScreenshot(viewer, ScreenshotPath("usb_view_playlist")));
            EXPECT_EQ(viewer->MSFlexGrid1()->Rows(), 4);
        } else {
            auto& editor = dynamic_cast<usb::FrmEditPlayList&>(dialog);
            editor.Timer1_Timer();
            editor.MSFlexGrid2()->setCurrentCell(1, 0);
            editor.LabelButtonSrcType_Click(1);
            EXPECT_TRUE(SaveScreenshot(&editor, ScreenshotPath("usb_edit_playlist")));
            // The folder row's picture is drawn in the browser's name cell.
            const QImage picture = editor.grab().toImage();
            // The rectangle is relative to the grid's viewport, so the mapping starts there and
            // not at the grid.
            const QRect cell = editor.MSFlexGrid1()->visualItemRect(editor.MSFlexGrid1()->item(1, 0));
            const QPoint icon = editor.MSFlexGrid1()->viewport()->mapTo(&editor, cell.topLeft() + QPoint(10, cell.height() / 2));
            EXPECT_GT(qRed(picture.pixel(icon)), 200);
            EXPECT_GT(qGreen(picture.pixel(icon)), 150);
        }
        dialog.close();
    });
    // Button 1 opens the viewer, button 0 the editor, both on the row selected above.
    window->LabelCommandPlayList_Click(1);
    window->LabelCommandPlayList_Click(0);
}

}  // namespace
}  // namespace qz::test
