#pragma once
// The USB recorder's view of the application context, and the state its three windows share:
// the USB operations with their results, the listing, the playlist the buttons work on and the
// playlist windows' flags. Tests replace the pause between busy answers and the clock.

#include "usb/logic/UsbHost.h"
#include "usb/logic/UsbListing.h"
#include "usb/logic/UsbOperations.h"

#include <functional>
#include <string>

namespace qz {
class AppContext;
}

namespace qz::usb {

class AppUsbHost : public UsbHost {
public:
    explicit AppUsbHost(AppContext& ctx);

    LinkContext& Link() override;
    DeviceImage& Image() override;
    void Wait(int ms) override;
    LocalTime Now() override;
    void Warn(const std::string& text, const std::string& title) override;

    // The shell's flag: raised while the USB window is loaded.
    bool& UsbWindowOpen();
    // Height of the main window in twips; 0 without one.
    double MainWindowHeight() const;
    // The EDIT panel's USB button of the shown family gets its idle look.
    void UsbButtonIdle();

    std::function<void(int ms)> WaitOverride;
    std::function<LocalTime()> ClockOverride;

    UsbOperations Ops{*this};
    UsbListing Listing;

    // The playlist the PLAYLIST buttons work on, and how the editor was opened (1 EDIT, 0 NEW).
    std::string PlaylistName;
    int PlaylistEditMode = 0;
    bool EditPlayListWindowOpen = false;
    bool ViewPlaylistWindowOpen = false;

private:
    AppContext& ctx_;
};

}  // namespace qz::usb
