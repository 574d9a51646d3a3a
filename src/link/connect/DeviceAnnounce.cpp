/*
 * Turns one announcement datagram into changes of the device grid and device table and, while no
 * row is on line, into a boot loader notice or an offer to connect. A row that already shows the
 * mixer's mode and unique id is refreshed; otherwise a free row and its slot are filled. Mode and
 * unique id together are the key, so one mixer reached over LAN and WLAN counts as two. A key in
 * DisconnectedDevices silences further prompts for that mixer, and a key in DeletedDevices keeps
 * it from taking a new row.
 */
#include "link/connect/DeviceAnnounce.h"

#include "link/LinkContext.h"
#include "link/ScopedFlag.h"
#include "link/connect/AnnounceMessage.h"
#include "link/connect/ConnectContext.h"
#include "link/connect/ConnectDevice.h"
#include "link/connect/ConnectScreens.h"
#include "platform/ui/PromptService.h"
#include "platform/ui/QtText.h"
#include "state/DeviceImage.h"
#include "state/NameTables.h"
#include "state/Windows1252.h"

#include <span>

namespace qz {

namespace {

using connect::DeviceGrid;
using ui::PromptAnswer;
using ui::PromptButtons;
using ui::PromptIcon;
using ui::PromptService;

struct Announced {
    std::string host;
    std::string mode;
    std::string model;
    std::string uniqueId;
    std::string name;
    DeviceKey key() const { return {uniqueId, mode}; }
};

std::string FoundLine(const Announced& a)
{
    return "Found " + NameForDisplay(a.name) + "@" + a.host + " (UDID:" + a.uniqueId + ").";
}

QString Title(const Announced& a) { return Q(a.mode + " Device Discovery"); }

void FillEntry(ConnectContext& ctx, int slot, const Announced& a)
{
    DeviceEntry& e = ctx.Image.DeviceTable[static_cast<std::size_t>(slot)];
    e.InUse = -1;
    e.Connected = 0;
    e.Reserved = 0;
    e.Host = a.host;
    e.Name = a.name;
    // Placeholders until a connect reads the mixer's setup block, from which FillEntryTexts takes
    // the real mask and gateway.
    e.Mask = kDefaultMask;
    e.Gateway = kDefaultGateway;
    e.UniqueId = a.uniqueId;
    e.Mode = a.mode;
    e.ModelName = a.model;
    // A model name without a known family leaves the slot's Family as it was.
    if (const auto family = connect::FamilyOfModelName(a.model))
        e.Family = *family;
}

void BootLoaderNotice(ConnectContext& ctx, int row, const Announced& a)
{
    PromptService::instance().tell(Q(FoundLine(a)), Title(a), PromptIcon::Information);
    FillEntry(ctx, row - 1, a);
    DeviceGrid& grid = ctx.Grid;
    grid.SetCell(row, connect::ColMode, a.mode);
    grid.SetCell(row, connect::ColModel, a.model);
    grid.SetCell(row, connect::ColName, a.name);
    grid.SetCell(row, connect::ColUniqueId, a.uniqueId);
    grid.SetCell(row, connect::ColStatus, connect::kOffLine);
    ctx.Screens.GridChanged();
    // With the key listed, the next announcement of this mixer stops before the notice, so it is
    // shown once and not at each datagram.
    AddDeviceKey(ctx.Image.DisconnectedDevices, a.uniqueId, a.mode);
}

void Offer(ConnectContext& ctx, int row, const Announced& a)
{
    LinkContext& link = ctx.Link;
    // The modal question keeps the event loop running, so more announcements can arrive meanwhile;
    // with this flag set UDP_DeviceAnnounce returns at once and no second question opens on top.
    const ScopedFlag blocked(link.AnnounceBlocked);
    const auto answer = PromptService::instance().ask(Q(FoundLine(a) + "\r\nDo you want to connect?"),
                                                      Title(a), PromptIcon::Question, PromptButtons::YesNo);
    if (answer == PromptAnswer::Yes) {
        // Held for this branch only, so it ends when ConnectDevice returns, whatever came of the
        // connect.
        const ScopedFlag paused(link.SyncPaused);
        ConnectDevice(ctx, row);
    } else {
        // A declined mixer still gets its slot entry, and its key is listed so that it is not
        // offered again at the next announcement.
        FillEntry(ctx, row - 1, a);
        AddDeviceKey(ctx.Image.DisconnectedDevices, a.uniqueId, a.mode);
    }
}

void BootLoaderNoticeOrOffer(ConnectContext& ctx, int row, const Announced& a)
{
    if (a.model == connect::kBootLoaderName)
        BootLoaderNotice(ctx, row, a);
    else
        Offer(ctx, row, a);
}

// Unlike FindRow, this counts a row only while it is on line. It keeps the unreachable notice away
// from a mixer that is in use under the same key.
bool OnLineRowOf(const DeviceGrid& grid, const Announced& a)
{
    for (int row = 1; row <= DeviceGrid::kLastRow; ++row)
        if (grid.IsRowOnLine(row) && grid.Cell(row, connect::ColMode) == a.mode &&
            grid.Cell(row, connect::ColUniqueId) == a.uniqueId)
            return true;
    return false;
}

// A row free for a new mixer: empty, or entered by hand for its address.
int FreeRow(const DeviceGrid& grid, const std::string& host)
{
    // The lowest matching row wins. A row entered by hand has an address but an empty unique id,
    // see AddDeviceToSlot; once an announcement has filled in the id, the row is no longer free
    // for others.
    for (int row = 1; row <= DeviceGrid::kLastRow; ++row) {
        const std::string& ip = grid.Cell(row, connect::ColIpAddress);
        if (ip.empty() || (ip == host && grid.Cell(row, connect::ColUniqueId).empty()))
            return row;
    }
    // Row 0 is the header, so 0 can stand for a full grid.
    return 0;
}

}  // namespace

void UDP_DeviceAnnounce(ConnectContext& ctx, const QString& hostAddress, const QByteArray& msg,
                        bool isReachable)
{
    // Dropped, not queued: a mixer passed over here is handled only if it announces itself again.
    if (ctx.Link.AnnounceBlocked || ctx.ConnectInProgress)
        return;
    const auto parsed = connect::ParseAnnounce(
        std::span(reinterpret_cast<const uint8_t*>(msg.constData()), static_cast<std::size_t>(msg.size())));
    if (!parsed)
        return;

    const Announced a{hostAddress.toStdString(), connect::ModeText(parsed->mode),
                      connect::AnnouncedModelName(parsed->modelCode), connect::UniqueIdText(parsed->uniqueId),
                      connect::TrimTrailingSpaces(Windows1252ToUtf8(std::span<const uint8_t>(parsed->name)))};
    DeviceGrid& grid = ctx.Grid;
    DeviceKeyList& disconnected = ctx.Image.DisconnectedDevices;

    // Warns once per key. Listing the key afterwards does not end the handling: the mixer still
    // gets its row below, but the later checks of the same list then hold back the offer.
    if (!isReachable && !ContainsDeviceKey(disconnected, a.key())) {
        if (!OnLineRowOf(grid, a)) {
            {
                // The inner block releases the flag before the code below can reach Offer, which
                // sets it again for its own question.
                const ScopedFlag blocked(ctx.Link.AnnounceBlocked);
                PromptService::instance().tell(
                    Q(FoundLine(a) + "\r\nThe device is UNREACHABLE!\r\nPlease check your network settings."),
                    Title(a), PromptIcon::Information);
            }
            AddDeviceKey(disconnected, a.uniqueId, a.mode);
        }
    }

    // FindRow gives 0 for no match, which sends a mixer not yet in the grid on to the free-row
    // path.
    if (const int row = grid.FindRow(a.mode, a.uniqueId)) {
        // While any mixer is on line, the rows of known mixers stay untouched and nothing is
        // offered.
        if (grid.AnyRowOnLine())
            return;
        // The address is not part of the key, so a known mixer may announce itself from a new one;
        // the row must follow before ConnectDevice works from it.
        grid.SetCell(row, connect::ColIpAddress, a.host);
        grid.SetCell(row, connect::ColModel, a.model);
        grid.SetCell(row, connect::ColName, a.name);
        ctx.Screens.GridChanged();
        if (ContainsDeviceKey(disconnected, a.key()))
            return;
        BootLoaderNoticeOrOffer(ctx, row, a);
        return;
    }

    const int row = FreeRow(grid, a.host);
    if (row == 0 || ContainsDeviceKey(ctx.Image.DeletedDevices, a.key()))
        return;
    grid.SetCell(row, connect::ColIpAddress, a.host);
    grid.SetCell(row, connect::ColMode, a.mode);
    grid.SetCell(row, connect::ColModel, a.model);
    grid.SetCell(row, connect::ColName, a.name);
    grid.SetCell(row, connect::ColUniqueId, a.uniqueId);
    // Only an empty row lacks a status here; one entered by hand already has its own.
    if (grid.Cell(row, connect::ColStatus).empty())
        grid.SetCell(row, connect::ColStatus, connect::kOffLine);
    // Filled before the checks below, so that grid row and slot agree even when no offer follows.
    FillEntry(ctx, row - 1, a);
    ctx.Screens.GridChanged();
    if (grid.AnyRowOnLine() || ContainsDeviceKey(disconnected, a.key()))
        return;
    BootLoaderNoticeOrOffer(ctx, row, a);
}

}  // namespace qz
