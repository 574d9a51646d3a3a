// The USB window and its playlist windows unload however they close.

#include "UsbWindowFixture.h"

#include "ui/WidgetEvents.h"

#include <QDialog>

#include <functional>

namespace qz::test {
namespace {

class UsbWindowCloseTest : public UsbWindowTest {};

TEST_F(UsbWindowCloseTest, TheCloseBoxUnloadsTheWindow)
{
    StartMixer(16);
    OpenWindow();
    FirstRead();
    CloseBox(window.get());
    EXPECT_FALSE(window->Loaded());
    EXPECT_FALSE(ctx.Shell.UsbWindowOpen);
    EXPECT_FALSE(window->TimerUSBStatus().isActive());
}

// Closed before its first read, a playlist window closes the read its button opened on the
// mixer, and its flag is down as soon as it has closed.
TEST_F(UsbWindowCloseTest, EveryWayOfClosingAPlaylistWindowUnloadsIt)
{
    StartMixer(28);
    OpenWindow();
    FirstRead();
    const std::pair<const char*, std::function<void(QDialog&)>> ways[] = {
        {"close box", [](QDialog& d) { CloseBox(&d); }},
        {"Escape", [](QDialog& d) { SendKey(&d, Qt::Key_Escape); }},
        {"closed by the program", [this](QDialog&) { ctx.ClosePlaylistWindows(); }},
    };
    for (const auto& [name, close] : ways) {
        for (int button : {1, 0}) {  // VIEW, EDIT
            SCOPED_TRACE(testing::Message() << name << ", button " << button);
            SelectRow("Party.lst");
            bool& flag = button == 1 ? ctx.Usb.ViewPlaylistWindowOpen : ctx.Usb.EditPlayListWindowOpen;
            bool openWhileShown = false;
            bool unloadedWhenClosed = false;
            std::vector<int> readWhenClosed;
            window->SetModalRunner([&](QDialog& dialog) {
                dialog.show();
                openWhileShown = flag;
                close(dialog);
                unloadedWhenClosed = !flag && dialog.isHidden();
                readWhenClosed = SubCodesOf(53);
            });
            sim->ClearLog();
            window->LabelCommandPlayList_Click(button);
            EXPECT_TRUE(openWhileShown);
            EXPECT_TRUE(unloadedWhenClosed);
            EXPECT_EQ(readWhenClosed, (std::vector<int>{0, 224}));
        }
    }
}

}  // namespace
}  // namespace qz::test
