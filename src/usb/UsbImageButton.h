#pragma once
// A picture button of the USB windows: a transport key, a source check, the parent-folder or
// the save image. It shows an off or an on look; clicking only reports the click, and setting
// the look never reports anything.

#include "platform/ui/CaptionSwitch.h"
#include "usb/UsbPictures.h"

namespace qz::usb {

class UsbImageButton : public ui::CaptionSwitch {
    Q_OBJECT
public:
    explicit UsbImageButton(UsbPicture picture, QWidget* parent = nullptr);

    UsbPicture picture() const { return picture_; }
    bool isOn() const { return on_; }
    // Returns whether the look changed.
    bool setOn(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    UsbPicture picture_;
    bool on_ = false;
};

}  // namespace qz::usb
