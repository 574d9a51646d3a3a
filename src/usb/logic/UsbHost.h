#pragma once
// What the USB recorder's logic needs of the rest of the program: the link and the device image,
// the pause between busy repeats, the PC's clock and the warning box. The application context
// implements it; tests replace the pause and the clock.

#include <string>

namespace qz {
struct DeviceImage;
struct LinkContext;
}  // namespace qz

namespace qz::usb {

// One reading of the PC's local clock.
struct LocalTime {
    int Year = 1980;
    int Month = 1;   // 1..12
    int Day = 1;     // 1..31
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
};

class UsbHost {
public:
    virtual ~UsbHost() = default;

    virtual LinkContext& Link() = 0;
    virtual DeviceImage& Image() = 0;
    // Pauses the thread between two busy answers; never runs the event loop, so nothing else
    // can start an exchange meanwhile.
    virtual void Wait(int ms) = 0;
    virtual LocalTime Now() = 0;
    // A modal message box with a warning icon and OK.
    virtual void Warn(const std::string& text, const std::string& title) = 0;
};

}  // namespace qz::usb
