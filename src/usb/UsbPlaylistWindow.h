#pragma once
// What the playlist viewer and editor share: modal over the USB window, a flag raised while the
// window is loaded, and a one-shot timer for their first read. Closed before that read, a window
// whose button left a playlist read open on the mixer closes it.

#include "platform/ui/ClosingWindow.h"

#include <QDialog>
#include <QTimer>

namespace qz::usb {

class FrmUSB;

class UsbPlaylistWindow : public ui::ClosingDialog {
    Q_OBJECT
protected:
    UsbPlaylistWindow(FrmUSB& usb, bool& openFlag);
    ~UsbPlaylistWindow() override;

    // Raises the flag and starts the first read's timer.
    void StartLoaded(int firstReadMs, bool readOpenOnMixer);
    // However the window closes, and when it goes without having been shown.
    void Form_Unload() final;

    FrmUSB& usb_;
    QTimer timer1_;

private:
    bool& openFlag_;
    bool loaded_ = false;
    bool readOpenOnMixer_ = false;
};

}  // namespace qz::usb
