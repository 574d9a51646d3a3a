#pragma once
// The EDIT panel, one class for both families (FrmEditButton and FrmEditButton28): one row of
// page buttons, the USB and RTA buttons, and the preset buttons.

#include "screens/buses/EditPanelConsole.h"

#include <QWidget>

#include <map>

namespace qz::ui {
class PictureSwitch;
class ShapeSwitch;
} // namespace qz::ui

namespace qz::buses {

class FrmEditButton : public QWidget {
    Q_OBJECT
public:
    FrmEditButton(BusHost& host, int family, QWidget* parent = nullptr);

    EditPanelConsole& Console() { return console_; }
    int Family() const { return family_; }
    void Sync();

    // Hides the panel and empties the bus panel's address and state labels.
    void Form_Load();
    void LoadButtonBus(int index);
    void LabelUSB_Click();
    void LabelRTA_Click();
    // The USB window and the analyser paint their button idle when they close.
    void PaintUsbButton(bool lit);
    void PaintRtaButton(bool lit);

    ui::ShapeSwitch* PageButton(int index) const;
    ui::ShapeSwitch* UsbButton() const { return usb_; }
    ui::ShapeSwitch* RtaButton() const { return rta_; }

private:
    int family_;
    EditPanelConsole console_;
    std::map<int, ui::ShapeSwitch*> pages_;
    ui::ShapeSwitch* usb_ = nullptr;
    ui::ShapeSwitch* rta_ = nullptr;
};

} // namespace qz::buses
