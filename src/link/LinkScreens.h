#pragma once
// What the send routines touch on screens that belong to other parts of the program when a
// link is given up. The application context implements it; every operation defaults to nothing.

namespace qz {

class LinkScreens {
public:
    virtual ~LinkScreens() = default;
    // Unloads the playlist editor and viewer when they are open.
    virtual void ClosePlaylistWindows() {}
    // Unloads the USB window when it is open.
    virtual void CloseUsbWindow() {}
    // Repaints the bus panel's remote-device labels for the slot.
    virtual void PrintRemoteInfo(int /*slot*/) {}
    // Writes "Off-line" into the slot's status cell of the setup grid.
    virtual void ShowSlotOffLine(int /*slot*/) {}
};

}  // namespace qz
