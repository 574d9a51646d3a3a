#pragma once
// Creating this area's screens at start-up: each is built, loaded (hidden and filled), handed
// to the main window, entered in the context, and its meters join the level-meter poll.

#include <functional>

class QWidget;

namespace qz {

class AppContext;
class MeterPoll;

namespace buses {

// Family 0 also creates the screens both families share (DCA masters, main output, status
// panel, aux output page); family 1 expects them to exist.
void CreateBusScreens(AppContext& ctx, int family, MeterPoll& meters, const std::function<void(QWidget*)>& add);

} // namespace buses
} // namespace qz
