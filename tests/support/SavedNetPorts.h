#pragma once
// Keeps the transport's two ports as they were when it was made and puts them back when it goes,
// so a fixture that points links at a simulator, or the listener elsewhere, leaves nothing behind
// for the tests that run after it.

#include "platform/net/NetSettings.h"

namespace qz::test {

class SavedNetPorts {
public:
    SavedNetPorts() = default;
    ~SavedNetPorts()
    {
        net::SetCommandPort(command_);
        net::SetListenPort(listen_);
    }
    SavedNetPorts(const SavedNetPorts&) = delete;
    SavedNetPorts& operator=(const SavedNetPorts&) = delete;

private:
    int command_ = net::CommandPort();
    int listen_ = net::ListenPort();
};

}  // namespace qz::test
