/*
 * Decides by two exchanges over the slot's link whether a mixer may be taken over. The identify
 * reply gives family, unique id and mode; a memory read then gives the version that
 * FirmwareAccepted judges. Both replies arrive in the same ReplyBuffer, so each must be used
 * before the next command. TellFirmwareRefused reads the version back from the setup block, so
 * SelectedFamily must not change in between.
 */
#include "link/connect/FirmwareGate.h"

#include "link/LinkContext.h"
#include "link/SendCommand.h"
#include "link/connect/AnnounceMessage.h"
#include "link/connect/ConnectContext.h"
#include "link/connect/FirmwareRules.h"
#include "platform/net/LinkClient.h"
#include "platform/ui/PromptService.h"
#include "state/DeviceImage.h"

#include <span>

namespace qz {

namespace {

constexpr CommandArgs kVersionReadArgs{0, 0, 0, 8, 0, 0, 0, 0};  // 8 bytes from address 0

}  // namespace

FirmwareVerdict CheckFirmware(ConnectContext& ctx, int slot)
{
    LinkContext& link = ctx.Link;
    if (!IsValidSlot(slot) || ExchangeCommand(link, slot, CmdIdentify, kIdentifyArgs) != SendResult::Done)
        return FirmwareVerdict::Failed;

    // Codes 0..2 select Family16 and 16..18 Family28; any other, such as 5, keeps the family
    // selected before.
    const uint8_t modelCode = link.ReplyBuffer[12];
    if (modelCode <= 2)
        ctx.Image.SelectedFamily = MixerFamily::Family16;
    else if (modelCode >= 16 && modelCode <= 18)
        ctx.Image.SelectedFamily = MixerFamily::Family28;
    // Copied out now, because the version read below reuses ReplyBuffer.
    const std::string uniqueId = connect::UniqueIdText(std::span(link.ReplyBuffer).subspan(6, 6));
    const std::string mode = link.ReplyBuffer[5] == 0 ? "LAN" : "WLAN";

    // A failure here leaves SelectedFamily as the identify reply set it.
    if (ExchangeCommand(link, slot, CmdMemRead, kVersionReadArgs) != SendResult::Done)
        return FirmwareVerdict::Failed;
    // The read starts at address 0 and the version is setup bytes 1..3, so the data begins at
    // index 4 and the version at 5.
    const std::array<uint8_t, 3> version{link.ReplyBuffer[5], link.ReplyBuffer[6], link.ReplyBuffer[7]};
    const auto index = static_cast<std::size_t>(slot);
    const auto family = ctx.Image.SelectedFamily;
    if (family == MixerFamily::Family28)
        ctx.Image.DeviceSetup28[index].FwVersion = version;
    else
        ctx.Image.DeviceSetup16[index].FwVersion = version;
    const bool accepted =
        connect::FirmwareAccepted(static_cast<int16_t>(family), version[0], version[1], version[2]);

    // Sent for either verdict; its result is ignored because the version is already in hand.
    ExchangeCommand(link, slot, CmdDisconnect, {});
    if (accepted)
        return FirmwareVerdict::Accepted;
    if (link.Link->IsLinkOpen(slot))
        link.Link->CloseLink(slot);
    // UDP_DeviceAnnounce finds this key and makes no new offer.
    AddDeviceKey(ctx.Image.DisconnectedDevices, uniqueId, mode);
    return FirmwareVerdict::Refused;
}

int16_t CheckFirmwareVersion(ConnectContext& ctx, int slot)
{
    // Refused and Failed both become 0; a caller that must tell them apart needs CheckFirmware.
    return CheckFirmware(ctx, slot) == FirmwareVerdict::Accepted ? -1 : 0;
}

void TellFirmwareRefused(const ConnectContext& ctx, int slot)
{
    const auto index = static_cast<std::size_t>(slot);
    const MixerFamily family = ctx.Image.SelectedFamily;
    const auto& fw = family == MixerFamily::Family28 ? ctx.Image.DeviceSetup28[index].FwVersion
                                                     : ctx.Image.DeviceSetup16[index].FwVersion;
    ui::PromptService::instance().tell(
        QString::fromStdString(connect::FirmwareRefusalText(static_cast<int16_t>(family), fw[0], fw[1], fw[2])),
        QString::fromLatin1(connect::kFirmwareRefusalTitle), ui::PromptIcon::Warning);
}

}  // namespace qz
