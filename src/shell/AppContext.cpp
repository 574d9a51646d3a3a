#include "shell/AppContext.h"

#include "platform/net/AnnounceListener.h"
#include "platform/net/LinkClient.h"

namespace qz {

AppContext::AppContext() : Link(nullptr, &Image)
{
    Link.Screens = this;
}

AppContext::~AppContext() = default;

} // namespace qz
