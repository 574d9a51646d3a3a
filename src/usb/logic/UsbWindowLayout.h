#pragma once
// The USB window's resize rule: the widths of its frames, path labels and grid follow the
// window's width from the family's threshold width on, and keep fixed widths below it; the grid
// takes the height left below its top. All values in twips.

namespace qz::usb {

// Window width from which the frames follow the window, and the load sizes.
inline constexpr double kUsbThresholdWidth16 = 11000;
inline constexpr double kUsbThresholdWidth28 = 15495;
inline constexpr double kUsbWindowHeight = 8070;

struct UsbLayout {
    double FramePlayLeft = 0;
    double FramePlayWidth = 0;
    double FramePlayTimeLeft = 0;
    double FramePlayTimeWidth = 0;
    double FramePlaylistLeft = 0;
    double FramePlaylistWidth = 0;
    double FrameRecWidth = 0;
    double FramePathWidth = 0;
    double LabelPathWidth = 0;  // LabelPath and LabelPath1
    double GridTop = 0;
    double GridWidth = 0;
    double GridHeight = 0;
    double OtherColumnsWidth = 0;  // columns 1, 2 and 3
    double Column0Width = 0;
    double FrameWaitLeft = 0;
    double FrameWaitTop = 0;
    double FrameWaitWidth = 0;
    double FrameWaitHeight = 0;
};

// The layout after the window took width w and height h, from the layout before.
UsbLayout ResizeUsbWindow(int family, double w, double h, UsbLayout layout);

}  // namespace qz::usb
