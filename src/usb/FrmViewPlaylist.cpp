/*
 * Shows the audio files of the host's current playlist in a four-column grid. The constructor
 * builds the grid and connects the timer before Form_Load sizes the window and starts the delayed
 * read. When the timer fires it stops itself and the playlist is read, each entry coming back
 * through a callback that adds one row. Resizing then fits the grid to the window and gives spare
 * width to the name column.
 */
#include "usb/FrmViewPlaylist.h"

#include "platform/ui/KitStyle.h"
#include "platform/ui/QtText.h"
#include "platform/ui/Twips.h"
#include "usb/FrmUSB.h"
#include "usb/UsbGrid.h"
#include "usb/UsbWindowHost.h"
#include "usb/logic/UsbListing.h"
#include "usb/logic/UsbReads.h"

#include <algorithm>

namespace qz::usb {

namespace {

constexpr double kGridLeft = 120;
constexpr double kGridTop = 120;
constexpr double kNarrowGrid = 10650;
constexpr double kNarrowColumn0 = 5900;

}  // namespace

FrmViewPlaylist::FrmViewPlaylist(FrmUSB& usb) : UsbPlaylistWindow(usb, usb.Host().ViewPlaylistWindowOpen)
{
    ui::UseDarkPanel(this);
    grid_ = new UsbGrid({{"Name", 5000, Qt::AlignLeft | Qt::AlignVCenter},
                         {"Size", 1000, Qt::AlignCenter},
                         {"Duration", 1500, Qt::AlignCenter},
                         {"Date", 2000, Qt::AlignCenter}},
                        this);
    grid_->setObjectName(QStringLiteral("MSFlexGrid1"));
    connect(&timer1_, &QTimer::timeout, this, &FrmViewPlaylist::Timer1_Timer);
    Form_Load();
}

void FrmViewPlaylist::Form_Load()
{
    UsbWindowHost& host = usb_.Host();
    setWindowTitle(QStringLiteral("View Playlist: ") + Q(host.PlaylistName));
    ui::SetTwipsGeometry(grid_, {kGridLeft, kGridTop, 13000 - 200, 9000 - 1200});
    ui::ResizeTwips(this, 13000, 9000);
    // The VIEW button left the playlist open on the mixer.
    StartLoaded(kReadDelayMs, true);
}

void FrmViewPlaylist::Timer1_Timer()
{
    // The timer would otherwise repeat and add the rows again; stopping it before the read also
    // prevents a second read if events are handled meanwhile.
    timer1_.stop();
    ReadCurrentPlayList();
}

void FrmViewPlaylist::ReadCurrentPlayList()
{
    UsbWindowHost& host = usb_.Host();
    ReadOpenPlaylist(host, host.Ops, host.PlaylistName, 0,
                     [this](int n, const std::string& path, const UsbEntryWords& words) {
                         AddToListaItemPlaylist(n, path, kUsbAudioFile, words);
                     });
}

void FrmViewPlaylist::AddToListaItemPlaylist(int idx, const std::string& nameItem, int /*typeItem*/,
                                             const UsbEntryWords& words)
{
    // Only audio files reach the viewer: every row shows its size and duration.
    const UsbEntry entry = MakeUsbEntry(nameItem, kUsbAudioFile, words);
    grid_->InsertFileRow(idx, entry.Name, {entry.SizeText, entry.DurationText, entry.DateText});
}

void FrmViewPlaylist::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // A minimised window has no useful size, so the last layout is kept.
    if (isMinimized())
        return;
    const ui::TwipsRect window = ui::TwipsGeometry(this);
    // The floor of 400 keeps the grid's height positive in a very low window.
    const double height = std::max(window.height - (kGridTop + 600), 400.0);
    const double width = window.width - 260;
    ui::ResizeTwips(grid_, width, height);
    const double others = grid_->ColumnWidthTwips(1) + grid_->ColumnWidthTwips(2) + grid_->ColumnWidthTwips(3);
    // The name column takes what the other three leave, less 300. At a window width of 13000 the
    // grid is 12740 and the others about 4500, so it gets about 7940. Below 10650 it stays at
    // 5900, and the columns can then be wider than the grid.
    grid_->SetColumnWidthTwips(0, width < kNarrowGrid ? kNarrowColumn0 : width - (others + 300));
}

}  // namespace qz::usb
