#pragma once
// The received-message handlers over a recording host: frames are given as the hex text a
// mixer forwards and run as the dispatcher runs them.

#include "link/ReceivedHandlers.h"
#include "state/DeviceImage.h"
#include "state/RecordField.h"
#include "sync/ReceivedParameters.h"
#include "sync/RecordingSyncHost.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace qz::sync::test {

inline std::vector<uint8_t> Frame(const std::string& hex)
{
    std::istringstream in(hex);
    std::vector<uint8_t> bytes;
    unsigned value = 0;
    while (in >> std::hex >> value)
        bytes.push_back(static_cast<uint8_t>(value));
    return bytes;
}

class SyncFixture : public ::testing::Test {
protected:
    SyncFixture() { Params.RegisterHandlers(Handlers); }

    void SelectFamily(int family, int slot = 0)
    {
        Host.Image().SelectedFamily = static_cast<MixerFamily>(family);
        Host.Image().SelectedDevice = slot;
    }

    // Runs the frame's handler as the dispatcher does (payload length checked there).
    void Receive(const std::string& hex)
    {
        const std::vector<uint8_t> frame = Frame(hex);
        const ReceivedHandler& handler = Handlers.Entry(frame[3]);
        if (handler && PayloadFitsCode(frame[3], static_cast<int>(Host.Image().SelectedFamily), frame))
            handler(frame);
    }

    std::span<uint8_t> Record16(int slot = 0)
    {
        return RecordBytes(Host.Image().DeviceState16[static_cast<std::size_t>(slot)]);
    }
    std::span<uint8_t> Record28(int slot = 0)
    {
        return RecordBytes(Host.Image().DeviceState28[static_cast<std::size_t>(slot)]);
    }
    std::span<uint8_t> Record(int family, int slot = 0) { return family == 0 ? Record16(slot) : Record28(slot); }

    RecordingSyncHost Host;
    ReceivedParameters Params{Host};
    ReceivedHandlers Handlers;
};

} // namespace qz::sync::test
