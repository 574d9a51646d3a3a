#pragma once
// The USB window on a mixer of either family that closes the link once where a test says: one
// that gives the reopened link a new client id (its listing, playlist read and write gone with
// the old link) and one that keeps the id (the request in flight used up, carried out already).

#include "UsbWindowFixture.h"

#include <QDialog>

#include <functional>
#include <ostream>
#include <string>

namespace qz::test {

struct ReconnectCase {
    const char* name;
    int family;
    bool keepsClientIds;
};

inline void PrintTo(const ReconnectCase& c, std::ostream* out) { *out << c.name; }

inline auto BothFamiliesBothIds()
{
    return testing::Values(ReconnectCase{"newId16", 16, false}, ReconnectCase{"keptId16", 16, true},
                           ReconnectCase{"newId28", 28, false}, ReconnectCase{"keptId28", 28, true});
}

inline std::string ReconnectCaseName(const testing::TestParamInfo<ReconnectCase>& info) { return info.param.name; }

class UsbReconnectTest : public UsbWindowTest, public testing::WithParamInterface<ReconnectCase> {
protected:
    // The mixer of the case with the stick `fill` leaves, the window open on its first read and
    // its modal windows run through `inside`.
    void OpenOnStick(const std::function<void(qzsim::UsbStick&)>& fill)
    {
        StartMixer(GetParam().family, GetParam().keepsClientIds);
        ctx.Link.ReopenPauseMs = 1;
        Stick([&](qzsim::UsbStick& stick) {
            stick.Clear();
            fill(stick);
        });
        OpenWindow();
        FirstRead();
        window->SetModalRunner([this](QDialog& dialog) { inside(dialog); });
    }

    // The mixer closes the link at request `index` of `code` (counted from 0), once.
    void CloseLinkAt(int code, int index)
    {
        sim->ClearFaults();
        sim->SetFault(code, {qzsim::FaultKind::CloseConnection, 1, 0, 0, index});
        sim->ClearLog();
        ui::PromptService::instance().clearHistory();
        reconnections = ctx.Link.RetryCount;
    }

    // The fault was met: the link was reopened.
    bool Reconnected() const { return ctx.Link.RetryCount > reconnections; }

    std::function<void(QDialog&)> inside;
    int reconnections = 0;
};

}  // namespace qz::test
