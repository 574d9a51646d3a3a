#pragma once
// What the USB windows use of the rest of the program beyond the recorder's logic, and the
// state the three windows share: the USB operations with their results, the listing, the
// playlist the buttons work on and the playlist windows' flags. The application context
// implements it.

#include "usb/logic/UsbHost.h"
#include "usb/logic/UsbListing.h"
#include "usb/logic/UsbOperations.h"

#include <string>

namespace qz::usb {

class UsbWindowHost : public UsbHost {
public:
    // The shell's flag: raised while the USB window is loaded.
    virtual bool& UsbWindowOpen() = 0;
    // Height of the main window in twips; 0 without one.
    virtual double MainWindowHeight() const = 0;
    // The EDIT panel's USB button of the shown family gets its idle look.
    virtual void UsbButtonIdle() = 0;

    UsbOperations Ops{*this};
    UsbListing Listing;

    // The playlist the PLAYLIST buttons work on, and how the editor was opened (1 EDIT, 0 NEW).
    std::string PlaylistName;
    int PlaylistEditMode = 0;
    bool EditPlayListWindowOpen = false;
    bool ViewPlaylistWindowOpen = false;
};

}  // namespace qz::usb
