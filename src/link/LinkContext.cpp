/*
 * Routes forwarded memory writes to RC_MemoryBlock from construction on, and supplies the retry
 * window, where an installed one takes precedence over its own.
 */
#include "link/LinkContext.h"

#include "link/FrmshowInfo.h"
#include "link/ReceiveDispatch.h"

#include <QGuiApplication>

namespace qz {

LinkContext::LinkContext(net::LinkClient* link, DeviceImage* image)
    : Link(link), Image(image), IsAltKeyDown(SystemAltKeyDown)
{
    Handlers.Register(CmdMemWrite, [this](Payload newBuff) { RC_MemoryBlock(*this, newBuff); });
}

// Defined here because destroying the unique_ptr needs ReconnectDisplay complete, which the header
// only declares.
LinkContext::~LinkContext() = default;

ReconnectDisplay& LinkContext::RetryWindow()
{
    if (retryWindow_)
        return *retryWindow_;
    if (!ownRetryWindow_)
        ownRetryWindow_ = std::make_unique<FrmshowInfo>();
    return *ownRetryWindow_;
}

bool SystemAltKeyDown()
{
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier);
}

}  // namespace qz
