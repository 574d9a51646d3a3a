/*
 * Only binds references: link, image and screens must outlive the context.
 */
#include "link/connect/ConnectContext.h"

namespace qz {

ConnectContext::ConnectContext(LinkContext& link, DeviceImage& image, ConnectScreens& screens)
    : Link(link), Image(image), Screens(screens)
{
}

}  // namespace qz
