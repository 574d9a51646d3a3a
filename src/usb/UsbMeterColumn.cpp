#include "usb/UsbMeterColumn.h"

#include "platform/ui/KitStyle.h"
#include "platform/ui/Twips.h"

#include <QPainter>

namespace qz::usb {

UsbMeterColumn::UsbMeterColumn(QWidget* parent) : ui::MeterColumn(parent)
{
    ui::ResizeTwips(this, 240, kBarTop + kBarHeight);
    setCoverTop(kBarTop);
    setCoverHeight(kBarHeight);
    // 0 dB and -10 dB of the USB scale, from the bar's top.
    setScaleMarks(kBarTop + 2.0f, kBarTop + 627.0f);
}

void UsbMeterColumn::paintEvent(QPaintEvent* event)
{
    ui::MeterColumn::paintEvent(event);
    QPainter painter(this);
    ui::UseTwipsCoordinates(painter);
    painter.fillRect(QRectF(0.0, 0.0, ui::TwipsGeometry(this).width, kBarTop), QColor(ui::kPanelDark));
}

}  // namespace qz::usb
