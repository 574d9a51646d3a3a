#pragma once
// The USB recorder's view of the application context. Tests replace the pause between busy
// answers and the clock.

#include "usb/UsbWindowHost.h"

#include <functional>

namespace qz {
class AppContext;
}

namespace qz::usb {

class AppUsbHost : public UsbWindowHost {
public:
    explicit AppUsbHost(AppContext& ctx);

    LinkContext& Link() override;
    DeviceImage& Image() override;
    void Wait(int ms) override;
    LocalTime Now() override;
    void Warn(const std::string& text, const std::string& title) override;

    bool& UsbWindowOpen() override;
    double MainWindowHeight() const override;
    void UsbButtonIdle() override;

    std::function<void(int ms)> WaitOverride;
    std::function<LocalTime()> ClockOverride;

private:
    AppContext& ctx_;
};

}  // namespace qz::usb
