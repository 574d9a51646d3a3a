/*
 * Decides which command codes have a handler and whether a payload is long enough for it, and
 * stores the handlers. The table of received commands governs both registering and lookup.
 */
#include "link/ReceivedHandlers.h"

#include "link/CommandFrame.h"

namespace qz {

namespace {

// Entry returns a reference, so the empty result needs an object that outlives the call.
const ReceivedHandler kNoHandler;

bool MemoryBlockFits(int family, Payload payload)
{
    if (payload.size() < kMemoryBlockHeader)
        return false;
    const std::size_t start = payload[4] * 256u + payload[5];
    const std::size_t count = payload[6] * 256u + payload[7];
    const std::size_t memorySize = family == 1 ? kMemorySize28 : kMemorySize16;
    // In family 1, start 3328 with count 32 ends exactly at 3360 and fits; the payload then needs
    // 8 + 32 + 1 = 41 bytes.
    return count > 0 && start + count <= memorySize && payload.size() >= kMemoryBlockHeader + count + 1;
}

}  // namespace

bool PayloadFitsCode(int code, int family, Payload payload)
{
    if (!ReceivedHandlers::HasEntry(code))
        return false;
    if (code == CmdMemWrite)
        return MemoryBlockFits(family, payload);
    if (code == CmdEfxModulation)
        return payload.size() >= (family == 1 ? 17u : 16u);  // long form, 11 or 12 data bytes
    return payload.size() >= kOrdinaryFrameLength;
}

bool ReceivedHandlers::HasEntry(int code)
{
    for (const ReceivedCommand& command : kReceivedCommands)
        if (command.code == code)
            return true;
    return false;
}

bool ReceivedHandlers::Register(int code, ReceivedHandler handler)
{
    // This check also keeps the index inside entries_, since the codes in the table run from 1 to
    // 56.
    if (!HasEntry(code))
        return false;
    entries_[code] = std::move(handler);
    return true;
}

const ReceivedHandler& ReceivedHandlers::Entry(int code) const
{
    return HasEntry(code) ? entries_[code] : kNoHandler;
}

}  // namespace qz
