#pragma once
// A recording meter of the USB window: the lit bar 1235 twips high with its cover, which rests
// at top 190 over the whole bar. The column spans from the frame's top, so the cover's top is
// given in the frame's twips; above the bar nothing is lit.

#include "platform/ui/MeterColumn.h"

namespace qz::usb {

class UsbMeterColumn : public ui::MeterColumn {
    Q_OBJECT
public:
    static constexpr float kBarTop = 190.0f;
    static constexpr float kBarHeight = 1235.0f;

    explicit UsbMeterColumn(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace qz::usb
