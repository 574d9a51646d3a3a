/*
 * Toggles one row of the setup grid: a row whose entry is connected is taken off line, otherwise
 * it is taken through the connect steps. LoadMixerRow builds a short-lived MixerConnection for the
 * row, and its steps hand their results on through mode_, uniqueId_ and the shared device image,
 * above all SelectedFamily. A step that fails ends the chain with the slot off line, so later
 * steps can rely on an open link. The dialogs in the middle let other events run, which is why the
 * link is tested again after them.
 */
#include "setup/MixerConnection.h"

#include "link/DeviceSlots.h"
#include "link/LinkContext.h"
#include "link/MemoryTransfer.h"
#include "link/ScopedFlag.h"
#include "link/SendCommand.h"
#include "link/connect/AnnounceMessage.h"
#include "link/connect/ConnectContext.h"
#include "link/connect/ConnectDevice.h"
#include "link/connect/ConnectScreens.h"
#include "link/connect/FamilyForms.h"
#include "link/connect/FirmwareGate.h"
#include "link/connect/NameEdits.h"
#include "platform/net/LinkClient.h"
#include "platform/ui/PromptService.h"
#include "platform/ui/QtText.h"
#include "setup/SetupContext.h"
#include "state/DeviceImage.h"
#include "state/SetupPacking.h"
#include "state/StatePacking.h"

#include <QString>
#include <span>

namespace qz {

namespace {

using connect::DeviceGrid;
using ui::PromptAnswer;
using ui::PromptButtons;
using ui::PromptIcon;
using ui::PromptService;

// The model name a setup block's model code stands for.
std::string ModelNameOf(MixerFamily family, uint8_t code)
{
    // Family16 takes codes 0 to 2 as they are. Otherwise the low four bits decide, so 18 leaves 2
    // and passes, while 19 leaves 3 and gets the boot loader name. The whole code is compared with
    // kBootLoaderModelCode first, so that code counts whatever its remainder is.
    const bool family16 = family == MixerFamily::Family16;
    if (family16 ? code > 2 : (code == connect::kBootLoaderModelCode || code % 16 > 2))
        return connect::kBootLoaderName;
    // Codes 1 and 17 of the larger family both ask for the name of 17.
    return connect::AnnouncedModelName(static_cast<uint8_t>(family16 ? code : 16 + code % 16));
}

// Serves one row for one call. It holds references into the context, so it must not outlive it,
// and what it writes to entry_ lands directly in the image's device table.
class MixerConnection {
public:
    // Rows count from 1 and slots from 0: row 3 is slot 2. The row must be in range before this
    // runs, because it indexes the table at once, and index_ must stay declared ahead of entry_,
    // whose initialiser uses it.
    MixerConnection(SetupContext& ctx, int row)
        : setup_(ctx), ctx_(ctx.Connect), link_(ctx.Connect.Link), row_(row), slot_(row - 1),
          index_(static_cast<std::size_t>(row - 1)), entry_(ctx.Connect.Image.DeviceTable[index_])
    {
    }

    void Disconnect();
    void Connect();

private:
    // On false, this step and AcceptUniqueId have already put the slot off line and closed its
    // link.
    bool OpenAndIdentify();
    bool AcceptUniqueId();
    // On false the cleanup is left to the caller, which goes through CannotConnect.
    bool Synchronise(MixerFamily family, bool write);
    void RefreshRow(MixerFamily family);
    void OnlineStart(MixerFamily family, bool write);
    void OfflineStart();
    // The link did not open, the identify failed, or a read or write of the synchronisation
    // failed: the slot goes off line with its link closed and its screens show it off line.
    void CannotConnect(std::optional<MixerFamily> family);
    void SetStatus(int row, const char* status);
    bool SlotStillConnected() const { return SlotConnected(ctx_.Image, slot_); }
    void Finish();

    SetupContext& setup_;
    ConnectContext& ctx_;
    LinkContext& link_;
    const int row_;
    const int slot_;
    const std::size_t index_;
    DeviceEntry& entry_;
    // Both texts are empty until OpenAndIdentify fills them from the identify reply.
    std::string mode_;
    std::string uniqueId_;
};

void MixerConnection::SetStatus(int row, const char* status)
{
    ctx_.Grid.SetCell(row, connect::ColStatus, status);
    ctx_.Screens.GridChanged();
}

void MixerConnection::Finish()
{
    // Runs on every way out of Connect and Disconnect, so the bus display follows failures as well
    // as successes.
    PrintRemoteInfo(ctx_.Bus, ctx_.Image, slot_);
    ctx_.Screens.BusStatusChanged();
}

void MixerConnection::Disconnect()
{
    DisconnectSlot(ctx_, slot_);
    Finish();
}

void MixerConnection::OfflineStart()
{
    // Takes the family from the image, so a caller that knows a better one must store it first, as
    // CannotConnect does.
    InitScreens(ctx_.Screens, ctx_.Image.SelectedFamily, false);
    InitFamilyForms(ctx_, static_cast<int>(ctx_.Image.SelectedFamily));
}

void MixerConnection::OnlineStart(MixerFamily family, bool write)
{
    if (write)
        ctx_.Screens.SetDefaultCursor();
    InitScreens(ctx_.Screens, family, !write);
    ShowFamilyForms(ctx_, static_cast<int>(family));
    if (write)
        ctx_.Screens.SetDefaultCursor();
}

void MixerConnection::CannotConnect(std::optional<MixerFamily> family)
{
    // The slot is already off line when the message appears. It still becomes the selected device,
    // and without a family the image keeps the one it had.
    link_.Link->CloseLink(slot_);
    MarkSlotOffLine(ctx_.Image, slot_);
    SetStatus(row_, connect::kOffLine);
    PromptService::instance().tell(QStringLiteral("Can't connect device"), QStringLiteral("Connect"),
                                   PromptIcon::Warning);
    ctx_.Image.SelectedDevice = slot_;
    if (family)
        ctx_.Image.SelectedFamily = *family;
    OfflineStart();
}

bool MixerConnection::OpenAndIdentify()
{
    // Until the mixer has identified itself, the table entry is the only source for its family.
    // Values other than 0 and 1 are not cast but give no family.
    const auto entryFamily = [this]() -> std::optional<MixerFamily> {
        if (entry_.Family == 0 || entry_.Family == 1)
            return static_cast<MixerFamily>(entry_.Family);
        return std::nullopt;
    };
    if (link_.Link->OpenLink(slot_, Q(entry_.Host), kCommandPortRequest, kConnectTimeoutMs) != 0) {
        CannotConnect(entryFamily());
        return false;
    }
    // -1 is the connected mark that Connect and LoadMixerRow test for. It is set before the mixer
    // is checked, so each failure below has to take the slot off line again.
    entry_.Connected = -1;

    // Only Accepted goes on. Failed ends like a link that did not open, while Refused has a
    // message of its own and leaves the selected family alone.
    const FirmwareVerdict verdict = CheckFirmware(ctx_, slot_);
    ctx_.FirmwareOk[index_] = verdict == FirmwareVerdict::Accepted ? -1 : 0;
    if (verdict == FirmwareVerdict::Failed) {
        CannotConnect(entryFamily());
        return false;
    }
    if (verdict == FirmwareVerdict::Refused) {
        // The gate has closed the link.
        TellFirmwareRefused(ctx_, slot_);
        MarkSlotOffLine(ctx_.Image, slot_);
        ctx_.Image.SelectedDevice = slot_;
        OfflineStart();
        return false;
    }

    if (ExchangeCommand(link_, slot_, CmdIdentify, kIdentifyArgs) != SendResult::Done) {
        CannotConnect(entryFamily());
        return false;
    }
    // The reply is taken apart here: byte 5 is the mode, bytes 6 to 11 the unique id and byte 12
    // the model code.
    const uint8_t modelCode = link_.ReplyBuffer[12];
    // Codes 0 to 2 and 16 to 18 select a family. Another code, such as 5, leaves the selected
    // family unchanged, and Connect goes on with that one.
    if (modelCode < 3)
        ctx_.Image.SelectedFamily = MixerFamily::Family16;
    else if (modelCode >= 16 && modelCode <= 18)
        ctx_.Image.SelectedFamily = MixerFamily::Family28;
    ctx_.SlotMode[index_] = link_.ReplyBuffer[5];
    mode_ = link_.ReplyBuffer[5] != 0 ? "WLAN" : "LAN";
    uniqueId_ = connect::UniqueIdText(std::span(link_.ReplyBuffer).subspan(6, 6));
    ctx_.SlotUniqueId[index_] = uniqueId_;
    return true;
}

bool MixerConnection::AcceptUniqueId()
{
    // A row that shows no id yet accepts whichever mixer answers. After a Yes to the question,
    // RefreshRow later replaces the shown id with the reported one.
    const std::string& shown = ctx_.Grid.Cell(row_, connect::ColUniqueId);
    if (shown.empty() || shown == uniqueId_)
        return true;
    const PromptAnswer answer = PromptService::instance().ask(
        QStringLiteral("Device UDID mismatch.\r\nDo you want to connect anyway?"),
        Q(mode_ + " Device Discovery"), PromptIcon::Question, PromptButtons::YesNo);
    if (answer == PromptAnswer::Yes)
        return true;
    // The command needs the open link, so closing comes last.
    ExchangeCommand(link_, slot_, CmdDisconnect, {});
    MarkSlotOffLine(ctx_.Image, slot_);
    SetStatus(row_, connect::kOffLine);
    link_.Link->CloseLink(slot_);
    return false;
}

void MixerConnection::RefreshRow(MixerFamily family)
{
    // The mode the mixer reports now decides which interface's settings describe it.
    FillEntryTexts(entry_, ctx_.Image, slot_, family, mode_);
    // Synchronise calls this only after the image has been read and unpacked, since the model code
    // is taken from the slot's setup block.
    entry_.ModelName = ModelNameOf(family, family == MixerFamily::Family28
                                               ? ctx_.Image.DeviceSetup28[index_].ModelCode
                                               : ctx_.Image.DeviceSetup16[index_].ModelCode);
    entry_.UniqueId = uniqueId_;
    entry_.Mode = mode_;
    entry_.Family = static_cast<int16_t>(family);
    DeviceGrid& grid = ctx_.Grid;
    grid.SetCell(row_, connect::ColName, entry_.Name);
    grid.SetCell(row_, connect::ColMode, entry_.Mode);
    grid.SetCell(row_, connect::ColModel, entry_.ModelName);
    grid.SetCell(row_, connect::ColUniqueId, entry_.UniqueId);
    ctx_.Screens.GridChanged();
}

bool MixerConnection::Synchronise(MixerFamily family, bool write)
{
    const bool is28 = family == MixerFamily::Family28;
    DeviceImage& image = ctx_.Image;
    // Both directions begin by reading, because the row and the preset caption are refreshed from
    // the mixer even when its mix is about to be overwritten.
    if (!(is28 ? ReadImage28(link_, slot_) : ReadImage16(link_, slot_)))
        return false;
    if (is28)
        UnpackSetup28(image, slot_, ctx_.Screens);
    else
        UnpackSetup16(image, slot_, ctx_.Screens);
    // The mix state moves one way per call: unpacked here when reading, packed further down when
    // writing.
    if (!write) {
        if (is28)
            UnpackState28(image, slot_, ctx_.Screens);
        else
            UnpackState16(image, slot_, ctx_.Screens);
    }
    if (!(is28 ? ReadPresetNames28(link_, slot_) : ReadPresetNames16(link_, slot_)))
        return false;
    ShowCurrentPresetCaption(ctx_, slot_, family);
    RefreshRow(family);
    if (!write)
        return true;
    if (is28)
        PackState28(image, slot_);
    else
        PackState16(image, slot_);
    // A mixer holding only part of the image must not be told to take it over.
    if (!(is28 ? WriteImage28(link_, slot_) : WriteImage16(link_, slot_)))
        return false;
    // The write direction succeeds only if the final command is confirmed too.
    return Confirmed(ExchangeCommand(link_, slot_, CmdApplyImage, {}));
}

void MixerConnection::Connect()
{
    // The other links are given up before this one is opened, so a failed attempt leaves them
    // disconnected as well.
    for (int i = 0; i < kSlotCount; ++i)
        if (i != slot_ && ctx_.Image.DeviceTable[static_cast<std::size_t>(i)].Connected == -1)
            DisconnectSlot(ctx_, i);
    if (setup_.Host.UsbWindowOpen())
        ctx_.Screens.CloseUsbWindows();
    // OpenLink takes the address from the entry, so the grid's text has to be copied there first.
    entry_.Host = ctx_.Grid.Cell(row_, connect::ColIpAddress);

    // The guard lives until Connect returns, so it spans the dialogs and the early returns.
    const ScopedFlag syncPaused(link_.SyncPaused);
    // The order matters: the id check compares uniqueId_, which the first step sets. Neither
    // failure needs CannotConnect here.
    if (!OpenAndIdentify() || !AcceptUniqueId()) {
        Finish();
        return;
    }
    entry_.Reserved = 0;
    entry_.Mask = kDefaultMask;
    entry_.Gateway = kDefaultGateway;

    // An armed request is served once: the form gets its device first, and the request is dropped
    // when the call returns.
    if (ctx_.ResetMemoryRequest) {
        ctx_.ResetMemoryDevice = slot_;
        ctx_.Screens.ShowFrmResetMemory(ctx_);
        ctx_.ResetMemoryRequest = false;
    }
    ctx_.Image.SelectedDevice = slot_;
    // Cleared beforehand so that a choice from an earlier connection cannot carry over. Only 1
    // afterwards means writing; closing the dialog without a choice leaves 0, which reads.
    ctx_.SyncDirection = 0;
    ctx_.Screens.ShowFrmSycronize(ctx_);

    const MixerFamily family = ctx_.Image.SelectedFamily;
    const bool write = ctx_.SyncDirection == 1;
    // The dialogs run nested event loops; the link may have been given up meanwhile.
    if (!SlotStillConnected() || !Synchronise(family, write)) {
        CannotConnect(family);
        Finish();
        return;
    }
    SetStatus(row_, connect::kOnLine);
    OnlineStart(family, write);
    Finish();
}

}  // namespace

void DisconnectSlot(ConnectContext& ctx, int slot)
{
    // The result is ignored: the slot goes off line whether or not the mixer answers.
    ExchangeCommand(ctx.Link, slot, CmdDisconnect, {});
    MarkSlotOffLine(ctx.Image, slot);
    if (ctx.Link.Link)
        ctx.Link.Link->CloseLink(slot);
    // Slot n belongs to row n + 1. A slot past the last row has no cells to update and no key to
    // record.
    if (slot + 1 > DeviceGrid::kLastRow)
        return;
    ctx.Grid.SetCell(slot + 1, connect::ColStatus, connect::kOffLine);
    ctx.Screens.GridChanged();
    // The key is built from what the row shows, not from the table entry.
    AddDeviceKey(ctx.Image.DisconnectedDevices, ctx.Grid.Cell(slot + 1, connect::ColUniqueId),
                 ctx.Grid.Cell(slot + 1, connect::ColMode));
}

void LoadMixerRow(SetupContext& ctx, int row)
{
    ConnectContext& c = ctx.Connect;
    // ConnectInProgress turns away a second call that arrives from the event loop of a dialog
    // while the first is still running.
    if (row < 1 || row > DeviceGrid::kLastRow || !c.Link.Link || c.ConnectInProgress)
        return;
    const DeviceEntry& entry = c.Image.DeviceTable[static_cast<std::size_t>(row - 1)];
    if (entry.InUse == 0)
        return;
    const ScopedFlag busy(c.ConnectInProgress);
    MixerConnection connection(ctx, row);
    if (entry.Connected == -1)
        connection.Disconnect();
    else
        connection.Connect();
}

}  // namespace qz
