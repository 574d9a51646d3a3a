#pragma once
// The two simulated mixers of a soak, one of each family, on loopback addresses of their own and
// one command port, forwarding their clients' changes to the program's listener.

#include "qzsim/Simulator.h"

#include <array>
#include <memory>
#include <string>

namespace qz::soak {

struct SoakMixer {
    int family;        // 0 or 1, as the program counts them
    const char* host;
    int row;           // the setup grid's row the program connects it from
    std::unique_ptr<qzsim::Simulator> sim;
};

class SoakMixers {
public:
    static constexpr int kCount = 2;

    // False when a simulator could not bind its address.
    bool Start(int forwardPort);
    SoakMixer& operator[](int index) { return mixers_[static_cast<std::size_t>(index)]; }
    const SoakMixer& operator[](int index) const { return mixers_[static_cast<std::size_t>(index)]; }
    int Port() const { return port_; }

private:
    std::array<SoakMixer, kCount> mixers_{{{0, "127.0.0.2", 1, nullptr}, {1, "127.0.0.3", 2, nullptr}}};
    int port_ = 0;
};

}  // namespace qz::soak
