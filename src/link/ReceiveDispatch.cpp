#include "link/ReceiveDispatch.h"

#include "link/CommandFrame.h"
#include "link/DeviceSlots.h"
#include "link/LinkContext.h"
#include "link/ScopedFlag.h"

namespace qz {

namespace {

constexpr uint8_t kForwardMarker = 0xFF;
constexpr std::size_t kForwardHeader = 5;  // the sent frame starts at byte 5
constexpr std::size_t kForwardMinimum = 8;

bool IsKnownFamily(int family)
{
    return family == 0 || family == 1;
}

}  // namespace

void UDP_MsgReceived(LinkContext& link, std::string_view hostAddress, Payload msg)
{
    if (!link.Image)
        return;
    const int selected = SelectedDeviceOf(*link.Image);
    if (!IsValidSlot(selected) || hostAddress != SlotHost(*link.Image, selected))
        return;
    if (!SlotConnected(*link.Image, selected))
        return;
    if (msg.size() < kForwardMinimum || msg[7] == link.ClientId)
        return;
    if (msg[0] != kForwardMarker || msg[kForwardHeader] != kFrameStart)
        return;
    RC_CommandHandler(link, selected, msg.subspan(kForwardHeader));
}

int RC_CommandHandler(LinkContext& link, int /*slot*/, Payload newBuff)
{
    if (!link.Image || newBuff.size() < 4)
        return 0;
    const int family = SelectedFamilyOf(*link.Image);
    const int code = newBuff[3];
    if (!IsKnownFamily(family))
        return 0;
    if (!PayloadFitsCode(code, family, newBuff)) {
        // A memory block past the family's memory or with data missing was still a change of
        // the mixer: the copy is no longer known to be equal, so the memory is read again.
        if (code == CmdMemWrite && newBuff.size() >= kMemoryBlockHeader && (newBuff[6] | newBuff[7]) != 0)
            link.ResyncRequested = true;
        return 0;
    }
    const ReceivedHandler& handler = link.Handlers.Entry(code);
    if (!handler)
        return 0;
    const ScopedFlag suppressed(link.SendingSuppressed);
    handler(newBuff);
    return 0;
}

void RC_MemoryBlock(LinkContext& link, Payload newBuff)
{
    const int family = SelectedFamilyOf(*link.Image);
    if (!IsKnownFamily(family) || !PayloadFitsCode(CmdMemWrite, family, newBuff))
        return;
    const BlockApply& apply = link.Handlers.ApplyBlock[static_cast<std::size_t>(family)];
    if (!apply)
        return;
    const int start = newBuff[4] * 256 + newBuff[5];
    const int count = newBuff[6] * 256 + newBuff[7];
    apply(start, count, newBuff);
}

}  // namespace qz
