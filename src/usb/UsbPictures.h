#pragma once
// The pictures of the USB windows, all drawn here: the transport keys with their off and on
// looks, the check of the source page, the parent-folder and save images, and the row pictures
// of the browser grids (folder, audio file, playlist file, blank row).

#include <QIcon>
#include <QRectF>

class QPainter;

namespace qz::usb {

enum class UsbPicture {
    Play, Pause, Forward, Rewind, Loop, Rec,   // transport keys
    Check,                                     // source-page check
    Leave, Save,                               // parent folder, save playlist
    Folder, File, Playlist, Empty,             // grid rows
};

void PaintUsbPicture(QPainter& painter, const QRectF& box, UsbPicture picture, bool on, bool enabled);

// A grid row's picture as a cell icon.
QIcon UsbRowIcon(UsbPicture picture);

}  // namespace qz::usb
