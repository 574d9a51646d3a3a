#pragma once
// The twin of SendCommand for the USB stick commands 48..54: long name frames, two-part
// answers taken without an end-byte test, and its own wording when the link is lost.

#include "link/CommandFrame.h"
#include "link/SendResult.h"

namespace qz {

struct LinkContext;

// The whole answer stands in ReplyBuffer from index 0 after SendResult::Done; its status byte
// is the caller's to judge.
SendResult ExchangeUsbCommand(LinkContext& link, int device, int code, const CommandArgs& args);

// 0, or -1 when the link was given up.
int UsbSendCommand(LinkContext& link, int device, int code, CommandArgs args);

}  // namespace qz
