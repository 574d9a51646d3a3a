#pragma once
// The one routine through which every command but the USB ones reaches a mixer: frame, send,
// wait for the answer the command calls for, acknowledge it, and reconnect when the link fails.

#include "link/CommandFrame.h"
#include "link/SendResult.h"

namespace qz {

struct LinkContext;

// One exchange on the slot's link. A caller that needs the answer reads ReplyBuffer, and only
// after SendResult::Done.
SendResult ExchangeCommand(LinkContext& link, int device, int code, const CommandArgs& args);

// The same for the screens: 0, or -1 when the link was lost (or an identify failed).
int SendCommand(LinkContext& link, int device, int code, CommandArgs args);

}  // namespace qz
