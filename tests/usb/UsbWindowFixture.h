#pragma once
// The USB window on a context talking to a simulated mixer: loaded as the EDIT panel's button
// shows it, with its timers driven by the test.

#include "UsbSimFixture.h"

#include "platform/ui/ShapeSwitch.h"
#include "usb/FrmUSB.h"
#include "usb/UsbGrid.h"
#include "usb/UsbImageButton.h"
#include "usb/UsbMeterColumn.h"

#include <memory>

namespace qz::test {

class UsbWindowTest : public UsbSimTest {
protected:
    void OpenWindow()
    {
        window = std::make_unique<usb::FrmUSB>(ctx.Usb);
        ctx.Screens.UsbWindow = window.get();
        ctx.ShowUsbWindow();
    }

    // The first read 25 ms after the load.
    void FirstRead()
    {
        window->Timer1_Timer();
        window->TimerUSBStatus().stop();
    }

    void Poll()
    {
        window->TimerUSBStatus_Timer();
        window->TimerUSBStatus().stop();
    }

    void CloseWindow()
    {
        ctx.Screens.UsbWindow = nullptr;
        window.reset();
    }

    // The names of the grid's rows below the header.
    std::vector<std::string> GridNames(const usb::UsbGrid* grid) const
    {
        std::vector<std::string> names;
        for (int r = 1; r < grid->Rows(); ++r)
            names.push_back(grid->RowAt(r).Name);
        return names;
    }

    void SelectRow(const std::string& name)
    {
        usb::UsbGrid* grid = window->MSFlexGrid1();
        for (int r = 1; r < grid->Rows(); ++r)
            if (grid->RowAt(r).Name == name) {
                grid->setCurrentCell(r, 0);
                return;
            }
        ADD_FAILURE() << "no row " << name;
    }

    const usb::UsbWindowLook& Look() { return window->Console().Look(); }

    std::unique_ptr<usb::FrmUSB> window;
};

}  // namespace qz::test
