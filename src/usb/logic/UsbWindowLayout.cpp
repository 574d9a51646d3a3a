#include "usb/logic/UsbWindowLayout.h"

#include <algorithm>

namespace qz::usb {

namespace {

constexpr double kMinGridHeight = 400;
constexpr double kGridBottomMargin = 600;
constexpr double kColumnMargin = 300;
constexpr double kPathLabelMargin = 820;

// What differs between the families.
struct FamilyRule {
    double threshold;
    double edge;           // frames are the window width less this
    double playGap;        // FramePlay is the window width less this and FramePlaylist
    double fixedPlay;      // below the threshold
    double fixedFrame;     // FrameRec and FramePath below the threshold
    double fixedColumn0;
};
constexpr FamilyRule kRule16{kUsbThresholdWidth16, 260, 300, 7650, 10750, 5970};
constexpr FamilyRule kRule28{kUsbThresholdWidth28, 400, 440, 11980, 15090, 10290};

// Family 0 keeps a few places fixed below its threshold where family 1 always computes them.
constexpr double kFixedPlayTimeLeft16 = 5095;
constexpr double kFixedPlaylistLeft16 = 7765;
constexpr double kFixedPathLabel16 = 9930;
constexpr double kPathLabelFollowsFrom16 = 10650;

}  // namespace

UsbLayout ResizeUsbWindow(int family, double w, double h, UsbLayout l)
{
    const bool f28 = family == 1;
    const FamilyRule& rule = f28 ? kRule28 : kRule16;
    const bool wide = w >= rule.threshold;

    l.FramePlayWidth = wide ? w - rule.playGap - l.FramePlaylistWidth : rule.fixedPlay;
    const double playTimeLeft = l.FramePlayWidth - l.FramePlayTimeWidth - 20;
    const double playlistLeft = l.FramePlayLeft + l.FramePlayWidth + 40;
    l.FramePlayTimeLeft = f28 || wide ? playTimeLeft : kFixedPlayTimeLeft16;
    l.FramePlaylistLeft = f28 || wide ? playlistLeft : kFixedPlaylistLeft16;
    l.FrameRecWidth = wide ? w - rule.edge : rule.fixedFrame;
    l.FramePathWidth = wide ? w - rule.edge : rule.fixedFrame;
    if (f28 || (wide && l.FramePathWidth > kPathLabelFollowsFrom16))
        l.LabelPathWidth = l.FramePathWidth - kPathLabelMargin;
    else if (!wide)
        l.LabelPathWidth = kFixedPathLabel16;
    l.GridHeight = std::max(h - (l.GridTop + kGridBottomMargin), kMinGridHeight);
    if (wide)
        l.GridWidth = w - rule.edge;
    l.Column0Width = wide ? l.GridWidth - (l.OtherColumnsWidth + kColumnMargin) : rule.fixedColumn0;
    l.FrameWaitTop = h / 2 - l.FrameWaitHeight / 2;
    l.FrameWaitLeft = w / 2 - l.FrameWaitWidth / 2;
    return l;
}

}  // namespace qz::usb
