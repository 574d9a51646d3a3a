#pragma once
// The playlist viewer: the entries of the playlist the VIEW button opened on the mixer, with
// name (full path), size, duration and date, read once 200 ms after the window loads.

#include "usb/UsbPlaylistWindow.h"
#include "usb/logic/UsbAnswers.h"

#include <string>

namespace qz::usb {

class UsbGrid;

class FrmViewPlaylist : public UsbPlaylistWindow {
    Q_OBJECT
public:
    static constexpr int kReadDelayMs = 200;

    explicit FrmViewPlaylist(FrmUSB& usb);

    void ReadCurrentPlayList();
    void AddToListaItemPlaylist(int idx, const std::string& nameItem, int typeItem, const UsbEntryWords& words);

    void Timer1_Timer();
    UsbGrid* MSFlexGrid1() const { return grid_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Load();

    UsbGrid* grid_ = nullptr;
};

}  // namespace qz::usb
