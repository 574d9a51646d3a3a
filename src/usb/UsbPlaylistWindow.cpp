/*
 * Ties the open flag and the first read's timer to the time a playlist window is loaded:
 * StartLoaded sets them, Form_Unload takes them back.
 */
#include "usb/UsbPlaylistWindow.h"

#include "usb/FrmUSB.h"
#include "usb/UsbWindowHost.h"

namespace qz::usb {

UsbPlaylistWindow::UsbPlaylistWindow(FrmUSB& usb, bool& openFlag) : ClosingDialog(&usb), usb_(usb), openFlag_(openFlag)
{
    timer1_.setSingleShot(true);
}

UsbPlaylistWindow::~UsbPlaylistWindow() { Form_Unload(); }

void UsbPlaylistWindow::StartLoaded(int firstReadMs, bool readOpenOnMixer)
{
    openFlag_ = true;
    loaded_ = true;
    readOpenOnMixer_ = readOpenOnMixer;
    timer1_.start(firstReadMs);
}

void UsbPlaylistWindow::Form_Unload()
{
    // Makes a second call harmless, as when the destructor follows a close.
    if (!loaded_)
        return;
    loaded_ = false;
    openFlag_ = false;
    // A single-shot timer still active means its read has not started.
    if (timer1_.isActive()) {
        timer1_.stop();
        if (readOpenOnMixer_)
            usb_.Host().Ops.UsbClosePlaylistRead();
    }
}

}  // namespace qz::usb
