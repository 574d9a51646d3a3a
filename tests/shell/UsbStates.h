#pragma once
// Brings the USB window through the states of its transport, against the simulated mixer of a
// started program: idle after its first read, playing a file, paused, and recording as well.

#include "usb/FrmUSB.h"
#include "usb/UsbGrid.h"

#include <gtest/gtest.h>

#include <functional>

namespace qz::test {

// Shows the window offscreen and runs `check` with the name of each state, the window in it.
inline void ForEachUsbState(usb::FrmUSB& window, const std::function<bool()>& show,
                            const std::function<void(const char* state)>& check)
{
    window.setAttribute(Qt::WA_DontShowOnScreen);
    ASSERT_TRUE(show());
    const auto poll = [&window] {
        window.TimerUSBStatus_Timer();
        window.TimerUSBStatus().stop();
    };
    window.Timer1_Timer();
    window.TimerUSBStatus().stop();
    check("idle");
    usb::UsbGrid* grid = window.MSFlexGrid1();
    for (int row = 1; row < grid->Rows(); ++row)
        if (grid->RowAt(row).Name == "Welcome.wav")
            grid->setCurrentCell(row, 0);
    window.ImagePlay_Click();
    poll();
    ASSERT_TRUE(window.Console().Look().PlayTimeShown);
    check("playing");
    window.ImagePause_Click();
    poll();
    ASSERT_TRUE(window.Console().Look().PauseOn);
    check("paused");
    window.ImageRec_Click();
    poll();
    ASSERT_TRUE(window.Console().Look().RecTimeShown);
    check("recording");
    window.close();
}

} // namespace qz::test
