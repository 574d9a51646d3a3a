/*
 * Turns the outcome of an exchange into the screens' 0 or -1, and tells whether an answer arrived
 * at all.
 */
#include "link/SendResult.h"

#include "link/CommandFrame.h"

namespace qz {

int ToStatus(SendResult result, int code)
{
    if (result == SendResult::Lost)
        return -1;
    if (code == CmdIdentify && result == SendResult::Garbled)
        return -1;
    return 0;
}

bool Confirmed(SendResult result)
{
    return result == SendResult::Done || result == SendResult::Garbled;
}

}  // namespace qz
