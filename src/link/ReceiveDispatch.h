#pragma once
// Forwarded messages: the filter that keeps only what another client changed on the selected
// mixer, and the dispatch of the forwarded frame to the handler of its command code.

#include "link/ReceivedHandlers.h"

#include <string_view>

namespace qz {

struct LinkContext;

// Handler of the listener's forwarded-message event. Drops the message unless it comes from
// the selected slot's host while that slot is connected, carries the forwarding header and a
// frame, and was not sent by this client; then hands the frame on to RC_CommandHandler.
void UDP_MsgReceived(LinkContext& link, std::string_view hostAddress, Payload msg);

// Runs the handler of newBuff[3] with SendingSuppressed raised, once the payload holds every
// byte that handler reads. Codes without an entry change nothing. Always 0.
int RC_CommandHandler(LinkContext& link, int slot, Payload newBuff);

// Hands a forwarded memory block (start [4..5], count [6..7], data from [8]) to the
// block-apply entry of the selected family. The dispatcher has checked its bounds.
void RC_MemoryBlock(LinkContext& link, Payload newBuff);

}  // namespace qz
