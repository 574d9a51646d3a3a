#pragma once
// The reconnection attempts and the give-up steps that both send routines share: at most 11
// attempts per call, a silent first failure, then "Reconnection retry n of 10" in the reconnect
// window, abort by Alt, and "Connection lost." (or the USB wording) when the link is given up.
// A reopened link is identified before the exchange is made again: the mixer may give it a new
// client id, changes made while the link was down were not forwarded to this program, and
// another mixer may have taken the address.

#include "link/SendResult.h"

namespace qz {

struct LinkContext;

enum class FailedStep { Send, Answer };
enum class LossMessage { Command, Usb };
// What a reopened link needs before the exchange is made again: an identify of its own, unless
// the exchange is the identify.
enum class ReopenedLink { Identify, IdentifiedByExchange };

class LinkAttempts {
public:
    // Closes what the previous call left up and starts the counts of a new call.
    LinkAttempts(LinkContext& link, int slot, ReopenedLink reopened = ReopenedLink::Identify);

    // Reconnects after a failed step. True when the link is open again (and identified, with its
    // client id taken and the memory re-read requested) and the exchange is to be repeated; false
    // when the routine must give up, at once when another mixer than the slot's answers the
    // identify. A failed identify counts as a failed attempt.
    bool Reconnect(FailedStep step);
    // Counts one more sending of a garbled memory read; false when the routine must give up.
    bool RepeatGarbledRead();

private:
    LinkContext& link_;
    int slot_;
    ReopenedLink reopened_;
    int attempts_ = 0;
    int shown_ = 0;
};

// Marks the slot off line, tells the user, closes the link. Always gives SendResult::Lost.
SendResult GiveUpLink(LinkContext& link, int slot, LossMessage message);

}  // namespace qz
