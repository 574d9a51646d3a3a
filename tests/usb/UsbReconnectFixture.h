#pragma once
// The USB window on a mixer of either family that closes the link once where a test says: one
// that gives the reopened link a new client id (its listing, playlist read and write gone with
// the old link) and one that keeps the id (the request in flight used up, carried out already).

#include "UsbWindowFixture.h"

#include <QDialog>
#include <QLabel>

#include <algorithm>
#include <functional>
#include <ostream>
#include <sstream>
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
        ctx.Link.TraceOn = false;
        ctx.Link.TraceSink = {};
        StartMixer(GetParam().family, GetParam().keepsClientIds);
        Stick([&](qzsim::UsbStick& stick) {
            stick.Clear();
            fill(stick);
        });
        OpenWindow();
        FirstRead();
        window->SetModalRunner([this](QDialog& dialog) { inside(dialog); });
    }

    std::string MixerFolder()
    {
        std::string path;
        Stick([&](qzsim::UsbStick& stick) { path = stick.CurrentPath(); });
        return path;
    }

    // The window shows `path`, moved there without a fault.
    void ShowFolder(const std::string& path)
    {
        sim->ClearFaults();
        while (MixerFolder() != "0:\\")
            window->EscFolder();
        std::size_t at = 3;
        while (at < path.size()) {
            const std::size_t end = std::min(path.find('\\', at), path.size());
            window->EnterFolder(path.substr(at, end - at));
            at = end + 1;
        }
        ASSERT_EQ(window->LabelPath()->text().toStdString(), path);
    }

    // No fault, an empty log and no messages; reconnections are counted from here.
    void StartClean()
    {
        sim->ClearFaults();
        sim->ClearLog();
        ui::PromptService::instance().clearHistory();
        reconnections = ctx.Link.RetryCount;
    }

    // The mixer closes the link at request `index` of `code` (counted from 0), once.
    void CloseLinkAt(int code, int index)
    {
        StartClean();
        sim->SetFault(code, {qzsim::FaultKind::CloseConnection, 1, 0, 0, index});
    }

    // The fault was met: the link was reopened.
    bool Reconnected() const { return ctx.Link.RetryCount > reconnections; }

    // Runs `seen` with the command code of every frame the program sends from now on, a reopened
    // link's identify included, before the frame goes out: a test arms the mixer's next fault
    // there.
    void WatchFrames(std::function<void(int code)> seen)
    {
        ctx.Link.TraceOn = true;
        ctx.Link.TraceSink = [seen = std::move(seen)](const std::string& line) {
            // "TX:  F0 16 id code ..." in hexadecimal.
            std::istringstream bytes(line.substr(line.find(':') + 1));
            std::string byte;
            for (int k = 0; k < 4; ++k)
                bytes >> byte;
            seen(std::stoi(byte, nullptr, 16));
        };
    }

    std::function<void(QDialog&)> inside;
    int reconnections = 0;
};

}  // namespace qz::test
