/*
 * Connects the mixer of one grid row. A Connection opens the link, passes the firmware gate,
 * identifies the mixer and compares its unique id, then lets the user choose a direction. Reading
 * brings the mixer's image into the program; writing reads it too, but then packs the program's
 * own state and sends the image back. The steps share the slot's table entry, the image and the
 * link's ReplyBuffer, so their order matters, and failures must leave the slot off-line.
 */
#include "link/connect/ConnectDevice.h"

#include "link/DeviceSlots.h"
#include "link/LinkContext.h"
#include "link/MemoryTransfer.h"
#include "link/ScopedFlag.h"
#include "link/SendCommand.h"
#include "link/connect/AnnounceMessage.h"
#include "link/connect/ConnectContext.h"
#include "link/connect/ConnectScreens.h"
#include "link/connect/FamilyForms.h"
#include "link/connect/FirmwareGate.h"
#include "link/connect/NameEdits.h"
#include "platform/net/LinkClient.h"
#include "platform/ui/PromptService.h"
#include "platform/ui/QtText.h"
#include "state/DeviceImage.h"
#include "state/SetupPacking.h"
#include "state/StatePacking.h"
#include "state/Windows1252.h"

#include <QString>
#include <span>

namespace qz {

namespace {

using connect::DeviceGrid;
using ui::PromptAnswer;
using ui::PromptButtons;
using ui::PromptIcon;
using ui::PromptService;

void ShowConnectionFailed()
{
    PromptService::instance().tell(QStringLiteral("Connection failed ..."), QStringLiteral("Connect"),
                                   PromptIcon::Critical);
}

// One connect of one row; the members keep what the steps share.
class Connection {
public:
    // Grid rows count from 1 and slots from 0, so row 3 is slot 2. The row must be checked
    // beforehand, because entry_ is bound by indexing the table right here.
    Connection(ConnectContext& ctx, int row)
        : ctx_(ctx), row_(row), slot_(row - 1), index_(static_cast<std::size_t>(row - 1)),
          entry_(ctx.Image.DeviceTable[index_])
    {
    }

    void Run();

private:
    bool OpenAndCheck();
    void ReadDirection(MixerFamily family);
    void WriteDirection(MixerFamily family);

    // Asked after exchanges and dialogs, since either may have taken the slot off-line in the
    // meantime.
    bool SlotStillConnected() const { return SlotConnected(ctx_.Image, slot_); }
    void SetStatus(const char* status);
    void TakeOffLine();
    // Ends a connect whose exchange failed: a link the send routine has not given up is closed
    // here, and the user is told unless the send routine already did.
    void EndAfterFailedExchange();

    void FillGridRowAndEntry(MixerFamily family);

    ConnectContext& ctx_;
    const int row_;
    const int slot_;
    const std::size_t index_;
    DeviceEntry& entry_;
    std::string mode_;
    std::string uniqueId_;
};

void Connection::SetStatus(const char* status)
{
    ctx_.Grid.SetCell(row_, connect::ColStatus, status);
    ctx_.Screens.GridChanged();
}

void Connection::TakeOffLine()
{
    MarkSlotOffLine(ctx_.Image, slot_);
    SetStatus(connect::kOffLine);
}

void Connection::EndAfterFailedExchange()
{
    // Has to be read before TakeOffLine, which marks the slot off-line itself and would make each
    // failure look as if it had been reported.
    const bool reported = !SlotStillConnected();
    ctx_.Link.Link->CloseLink(slot_);
    TakeOffLine();
    PrintRemoteInfo(ctx_.Bus, ctx_.Image, slot_);
    ctx_.Screens.BusStatusChanged();
    if (!reported)
        ShowConnectionFailed();
}

bool Connection::OpenAndCheck()
{
    LinkContext& link = ctx_.Link;
    // The address is taken from the grid cell, so the row as shown decides where the link goes.
    entry_.Host = ctx_.Grid.Cell(row_, connect::ColIpAddress);
    if (link.Link->OpenLink(slot_, QString::fromStdString(entry_.Host), kCommandPortRequest,
                            kConnectTimeoutMs) != 0) {
        // The slot's link is closed even though opening it failed, so a later connect does not
        // start on a half-open one.
        link.Link->CloseLink(slot_);
        TakeOffLine();
        ShowConnectionFailed();
        return false;
    }
    ctx_.Screens.CloseUsbWindows();
    // A name without a family, such as the boot loader's, leaves the entry's earlier family in
    // place.
    if (const auto family = connect::FamilyOfModelName(entry_.ModelName))
        entry_.Family = *family;
    // Set before the gate, because exchanges are refused with NotSent while the slot is not
    // connected.
    entry_.Connected = -1;

    const FirmwareVerdict verdict = CheckFirmware(ctx_, slot_);
    // The verdict is stored before the branches, so a refused or failed mixer leaves 0 and not the
    // value of an earlier connect.
    ctx_.FirmwareOk[index_] = verdict == FirmwareVerdict::Accepted ? -1 : 0;
    if (verdict == FirmwareVerdict::Refused) {
        MarkSlotOffLine(ctx_.Image, slot_);
        TellFirmwareRefused(ctx_, slot_);
        return false;
    }
    if (verdict == FirmwareVerdict::Failed) {
        EndAfterFailedExchange();
        return false;
    }

    // Only Done will do here: the lines below read the mode and the unique id out of ReplyBuffer,
    // and Garbled would let them use an unfit answer.
    if (ExchangeCommand(link, slot_, CmdIdentify, kIdentifyArgs) != SendResult::Done) {
        link.Link->CloseLink(slot_);
        TakeOffLine();
        ShowConnectionFailed();
        return false;
    }
    // Byte 5 is the mode and bytes 6 to 11 are the id. Both are copied out now because the next
    // exchange reuses the buffer.
    ctx_.SlotMode[index_] = link.ReplyBuffer[5];
    mode_ = connect::ModeText(link.ReplyBuffer[5]);
    uniqueId_ = connect::UniqueIdText(std::span(link.ReplyBuffer).subspan(6, 6));
    ctx_.SlotUniqueId[index_] = uniqueId_;
    // Stays 0 until FillGridRowAndEntry sets it to -1, after the mixer's image has been read.
    entry_.Reserved = 0;

    const std::string& shownId = ctx_.Grid.Cell(row_, connect::ColUniqueId);
    // A row without an id has nothing to compare and is accepted, and FillGridRowAndEntry writes
    // the id in later.
    if (!shownId.empty() && shownId != uniqueId_) {
        PromptAnswer answer;
        {
            // Announcements are held back only while the question is open. The inner braces
            // release the flag before the answer is acted on.
            const ScopedFlag blocked(link.AnnounceBlocked);
            answer = PromptService::instance().ask(
                QStringLiteral("Device UDID mismatch.\r\nDo you want to connect anyway?"),
                Q(mode_ + " Device Discovery"), PromptIcon::Question, PromptButtons::YesNo);
        }
        if (answer != PromptAnswer::Yes) {
            // The mixer is told while the link is still open. The result is not needed, as the
            // link is closed either way.
            ExchangeCommand(link, slot_, CmdDisconnect, {});
            link.Link->CloseLink(slot_);
            TakeOffLine();
            return false;
        }
    }

    if (ctx_.ResetMemoryRequest) {
        // The slot is stored before the dialog opens, and the request is cleared after it, so the
        // offer is not repeated at the next connect.
        ctx_.ResetMemoryDevice = slot_;
        ctx_.Screens.ShowFrmResetMemory(ctx_);
        ctx_.ResetMemoryRequest = false;
    }
    // A reset write that lost the link leaves nothing to read or write.
    if (!SlotStillConnected()) {
        EndAfterFailedExchange();
        return false;
    }
    return true;
}

// The two families treat unknown codes differently. In the 16-channel family code 1 gives "QZ16D"
// and code 5 the boot loader name. In the other, code 17 gives "QZ28D", while code 1 is replaced
// by 3, which the table lacks, so the result is empty and not a 16-channel name.
std::string ModelNameOf(MixerFamily family, uint8_t code)
{
    if (family == MixerFamily::Family16)
        return code <= 2 ? connect::AnnouncedModelName(code) : connect::kBootLoaderName;
    // A 28-channel code outside the model table names no model.
    return connect::AnnouncedModelName(code >= 16 ? code : uint8_t{3});
}

// Needs the setup unpacked and FillEntryTexts done, since it takes the model code from the one and
// the name from the other. It replaces entry_.ModelName, so a family must be derived from the
// announced name before this runs.
void Connection::FillGridRowAndEntry(MixerFamily family)
{
    const uint8_t code = family == MixerFamily::Family28 ? ctx_.Image.DeviceSetup28[index_].ModelCode
                                                         : ctx_.Image.DeviceSetup16[index_].ModelCode;
    const std::string model = ModelNameOf(family, code);
    DeviceGrid& grid = ctx_.Grid;
    grid.SetCell(row_, connect::ColMode, mode_);
    grid.SetCell(row_, connect::ColModel, model);
    entry_.ModelName = model;
    grid.SetCell(row_, connect::ColName, entry_.Name);
    grid.SetCell(row_, connect::ColUniqueId, uniqueId_);
    grid.SetCell(row_, connect::ColStatus, entry_.Connected == -1 ? connect::kOnLine : connect::kOffLine);
    entry_.UniqueId = uniqueId_;
    entry_.Mode = mode_;
    entry_.Reserved = -1;
    entry_.InUse = -1;
    ctx_.Screens.GridChanged();
}

// Takes over the mixer's settings. No screen or entry is touched until the whole image has been
// read, so a failed read leaves the program's state unmixed.
void Connection::ReadDirection(MixerFamily family)
{
    const bool is28 = family == MixerFamily::Family28;
    if (!(is28 ? ReadImage28(ctx_.Link, slot_) : ReadImage16(ctx_.Link, slot_))) {
        EndAfterFailedExchange();
        return;
    }
    if (is28)
        UnpackSetup28(ctx_.Image, slot_, ctx_.Screens);
    else
        UnpackSetup16(ctx_.Image, slot_, ctx_.Screens);
    // Comes after the setup is unpacked, because mask, gateway and name are taken from
    // DeviceSetup16 or DeviceSetup28.
    FillEntryTexts(entry_, ctx_.Image, slot_, family, mode_);
    if (is28)
        UnpackState28(ctx_.Image, slot_, ctx_.Screens);
    else
        UnpackState16(ctx_.Image, slot_, ctx_.Screens);
    if (is28)
        ReadPresetNames28(ctx_.Link, slot_);
    else
        ReadPresetNames16(ctx_.Link, slot_);
    ShowCurrentPresetCaption(ctx_, slot_, family);
    FillGridRowAndEntry(family);
    InitScreens(ctx_.Screens, family, true);

    // The first call sets NewMemoryMap before the forms are shown, and the second fills the labels
    // again afterwards.
    PrintRemoteInfo(ctx_.Bus, ctx_.Image, ctx_.Image.SelectedDevice);
    ShowFamilyForms(ctx_, static_cast<int>(ctx_.Image.SelectedFamily));
    PrintRemoteInfo(ctx_.Bus, ctx_.Image, ctx_.Image.SelectedDevice);
    ctx_.Screens.BusStatusChanged();
}

// Sends the program's settings to the mixer. The image is read first all the same, for the setup,
// name and model code. Unlike ReadDirection it unpacks no state, as that would replace the very
// settings about to be written.
void Connection::WriteDirection(MixerFamily family)
{
    const bool is28 = family == MixerFamily::Family28;
    if (!(is28 ? ReadImage28(ctx_.Link, slot_) : ReadImage16(ctx_.Link, slot_))) {
        EndAfterFailedExchange();
        return;
    }
    if (is28)
        ReadPresetNames28(ctx_.Link, slot_);
    else
        ReadPresetNames16(ctx_.Link, slot_);
    if (is28)
        UnpackSetup28(ctx_.Image, slot_, ctx_.Screens);
    else
        UnpackSetup16(ctx_.Image, slot_, ctx_.Screens);
    ShowCurrentPresetCaption(ctx_, slot_, family);
    FillEntryTexts(entry_, ctx_.Image, slot_, family, mode_);
    FillGridRowAndEntry(family);

    // Packing has to follow the read and precede the write, so that the program's state lies over
    // what the mixer sent.
    if (is28)
        PackState28(ctx_.Image, slot_);
    else
        PackState16(ctx_.Image, slot_);
    if (!(is28 ? WriteImage28(ctx_.Link, slot_) : WriteImage16(ctx_.Link, slot_))) {
        EndAfterFailedExchange();
        return;
    }
    // The answer only confirms the command, so one without its end byte still counts and the
    // screens are brought up to date.
    if (!Confirmed(ExchangeCommand(ctx_.Link, slot_, CmdApplyImage, {}))) {
        if (SlotStillConnected())
            EndAfterFailedExchange();
        return;
    }
    ctx_.Screens.SetDefaultCursor();
    // The fader monitor is left out in this direction.
    InitScreens(ctx_.Screens, family, false);
    ShowFamilyForms(ctx_, static_cast<int>(ctx_.Image.SelectedFamily));
    ctx_.Screens.SetDefaultCursor();
    PrintRemoteInfo(ctx_.Bus, ctx_.Image, ctx_.Image.SelectedDevice);
    ctx_.Screens.BusStatusChanged();
}

void Connection::Run()
{
    if (!OpenAndCheck())
        return;
    if (ctx_.Screens.MainWindowMinimized())
        ctx_.Screens.MaximizeMainWindow();
    // Reset before the dialog, so a choice left from an earlier connect cannot start a write.
    // Unless the dialog changes it, the connect reads from the mixer.
    ctx_.SyncDirection = 0;
    ctx_.Screens.ShowFrmSycronize(ctx_);
    // With a name that has no family, the family selected before remains and decides the
    // direction's branches.
    if (const auto family = connect::FamilyOfModelName(entry_.ModelName))
        ctx_.Image.SelectedFamily = static_cast<MixerFamily>(*family);
    // Set before either direction runs, because both fill the status labels for SelectedDevice at
    // their end.
    ctx_.Image.SelectedDevice = slot_;
    // Announcements may have been handled while the dialogs were open.
    if (!SlotStillConnected()) {
        EndAfterFailedExchange();
        return;
    }
    if (ctx_.SyncDirection == 0)
        ReadDirection(ctx_.Image.SelectedFamily);
    else
        WriteDirection(ctx_.Image.SelectedFamily);
}

}  // namespace

void FillEntryTexts(DeviceEntry& entry, const DeviceImage& image, int slot, MixerFamily family,
                    const std::string& mode)
{
    const auto dotted = [](const std::array<uint8_t, 4>& b) {
        return std::to_string(b[0]) + "." + std::to_string(b[1]) + "." + std::to_string(b[2]) + "." +
               std::to_string(b[3]);
    };
    const auto fill = [&](const auto& setup) {
        // Only the exact text "LAN" picks the wired values. WLAN and the empty text of an unknown
        // mode both take the WLAN ones.
        const bool lan = mode == "LAN";
        entry.Mask = dotted(lan ? setup.LanMask : setup.WlanMask);
        entry.Gateway = dotted(lan ? setup.LanGateway : setup.WlanGateway);
        std::string name = Windows1252ToUtf8(std::span<const uint8_t>(setup.DevName));
        // Spaces are cut at both ends and kept inside: "  Hall A " has first 2 and last 7, giving
        // the 6 characters "Hall A". A name of spaces alone finds no first character and becomes
        // empty, which also keeps substr from being called with npos.
        const auto first = name.find_first_not_of(' ');
        const auto last = name.find_last_not_of(' ');
        entry.Name = first == std::string::npos ? std::string() : name.substr(first, last - first + 1);
    };
    const auto index = static_cast<std::size_t>(slot);
    if (family == MixerFamily::Family28)
        fill(image.DeviceSetup28[index]);
    else
        fill(image.DeviceSetup16[index]);
}

// Sets up the screens for the family's layout. ReadDirection includes the fader monitor and
// WriteDirection does not.
void InitScreens(ConnectScreens& screens, MixerFamily family, bool withMonitor)
{
    screens.InitFrmEditFeeback(family);
    screens.InitFrmInputMix(family);
    screens.InitFrmBusEfx(family);
    screens.InitFrmFaderSelect(family);
    if (withMonitor)
        screens.InitFrmFaderMonitor(family);
    screens.InitFrmOutput(family);
    screens.InitStatusInfo(family);
    screens.InitInputParPageInputMix(family);
    screens.InitFrmMaster(family);
    screens.InitFrmAux(family);
    screens.InitFrmEditEFX(family);
}

void ConnectDevice(ConnectContext& ctx, int row)
{
    // The row is checked before a Connection exists, as its constructor indexes the device table.
    // A second connect, for instance from an event handled while a dialog is open, is dropped
    // without a message.
    if (ctx.ConnectInProgress || row < 1 || row > DeviceGrid::kLastRow || !ctx.Link.Link)
        return;
    // Both flags hold through all dialogs and exchanges of the connect, and are released on each
    // way out of Run.
    const ScopedFlag busy(ctx.ConnectInProgress);
    const ScopedFlag meterPaused(ctx.Link.MeterPaused);
    Connection(ctx, row).Run();
}

}  // namespace qz
