/*
 * Checks the sizes and places the USB window's parts get for a given window size. One starting
 * layout goes through ResizeUsbWindow at widths above and below each family's threshold, and the
 * resulting fields are compared with exact numbers.
 */
#include "usb/logic/UsbWindowLayout.h"

#include <gtest/gtest.h>

using namespace qz::usb;

namespace {

// GridWidth is 10000 so that a grid left alone below the threshold can be told from one that was
// resized.
UsbLayout Before()
{
    UsbLayout l;
    l.FramePlayLeft = 120;
    l.FramePlaylistWidth = 3105;
    l.FramePlayTimeWidth = 2535;
    l.LabelPathWidth = 9000;
    l.GridTop = 4020;
    l.GridWidth = 10000;
    l.OtherColumnsWidth = 4500;
    l.FrameWaitWidth = 3600;
    l.FrameWaitHeight = 600;
    return l;
}

}  // namespace

TEST(UsbWindowLayout, FramesFollowTheWidthFromTheThresholdOn)
{
    struct Case {
        int family;
        double w, h;
        double play, playTimeLeft, playlistLeft, rec, path, label, gridWidth, column0, gridHeight;
    };
    // Grid height is the window height less GridTop and 600: 8070 - 4020 - 600 = 3450. At height
    // 3000 that would be negative, and the floor of 400 applies.
    const Case cases[] = {
        // Family 0 at 11200: the path labels follow the path bar, which is wider than 10650.
        {0, 11200, 8070, 7795, 5240, 7955, 10940, 10940, 10120, 10940, 6140, 3450},
        // Family 0 below its threshold: fixed places; the grid keeps its width.
        {0, 9000, 8070, 7650, 5095, 7765, 10750, 10750, 9930, 10000, 5970, 3450},
        // Family 1 below its threshold.
        {1, 14000, 8070, 11980, 9425, 12140, 15090, 15090, 14270, 10000, 10290, 3450},
        {1, 16000, 3000, 12455, 9900, 12615, 15600, 15600, 14780, 15600, 10800, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        const UsbLayout l = ResizeUsbWindow(c.family, c.w, c.h, Before());
        EXPECT_DOUBLE_EQ(l.FramePlayWidth, c.play);
        EXPECT_DOUBLE_EQ(l.FramePlayTimeLeft, c.playTimeLeft);
        EXPECT_DOUBLE_EQ(l.FramePlaylistLeft, c.playlistLeft);
        EXPECT_DOUBLE_EQ(l.FrameRecWidth, c.rec);
        EXPECT_DOUBLE_EQ(l.FramePathWidth, c.path);
        EXPECT_DOUBLE_EQ(l.LabelPathWidth, c.label);
        EXPECT_DOUBLE_EQ(l.GridWidth, c.gridWidth);
        EXPECT_DOUBLE_EQ(l.Column0Width, c.column0);
        EXPECT_DOUBLE_EQ(l.GridHeight, c.gridHeight);
        // Half the wait frame's width of 3600 is 1800, so the frame stays centred.
        EXPECT_DOUBLE_EQ(l.FrameWaitLeft, c.w / 2 - 1800);
    }
}
