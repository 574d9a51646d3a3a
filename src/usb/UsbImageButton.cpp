/*
 * Draws a button as a picture instead of a caption and repaints it when its on look or enabled
 * state changes.
 */
#include "usb/UsbImageButton.h"

#include <QEvent>
#include <QPainter>

namespace qz::usb {

UsbImageButton::UsbImageButton(UsbPicture picture, QWidget* parent)
    : CaptionSwitch(QString(), 7.0, parent), picture_(picture)
{
}

bool UsbImageButton::setOn(bool on)
{
    if (on == on_)
        return false;
    on_ = on;
    update();
    return true;
}

void UsbImageButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Half a pixel in on each side, so a one-pixel outline falls inside the widget.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    PaintUsbPicture(painter, box, picture_, on_, isEnabled());
    if (isPressed()) {
        painter.setPen(Qt::NoPen);
        // Black at 60 of 255 darkens the finished picture by about a quarter.
        painter.setBrush(QColor(0, 0, 0, 60));
        painter.drawRect(box);
    }
}

void UsbImageButton::changeEvent(QEvent* event)
{
    CaptionSwitch::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        update();
}

}  // namespace qz::usb
