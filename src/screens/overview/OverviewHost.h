#pragma once
// What the input overview panel uses of the rest of the program: the device image, the pair
// links, the send routine, and the operations of the family's screens that its cells and send
// bars hand a click or a drag step to (input strips, channel editor and its equaliser page,
// ducker editor). The application context implements it by forwarding; a screen that does not
// exist yet does nothing.

#include <array>
#include <cstdint>

namespace qz {

struct DeviceImage;

namespace overview {

class OverviewHost {
public:
    virtual ~OverviewHost() = default;

    virtual DeviceImage& Image() = 0;
    // The family's pair-link table (PairLinked16 / PairLinked28): 1 = linked.
    virtual int PairLinked(int family, int slot, int pair) const = 0;
    // Command to the selected slot: 0 done or nothing sent, -1 link lost.
    virtual int SendCommand(int code, const std::array<uint8_t, 8>& args) = 0;

    // The family's input strips: send a send level the record already holds, and repeat it on a
    // linked partner (`view` is the strip view of the bus).
    virtual void UpdateInGainsFader(int /*family*/, int /*channel*/, int /*view*/) {}
    virtual void UpdateLinkInGainsFader(int /*family*/, int /*channel*/, int /*view*/) {}

    // The family's channel editor applies a block of any channel, and repeats it on a partner.
    virtual void LoadInCmp(int /*family*/, int /*channel*/) {}
    virtual void LinkLoadInCmp(int /*family*/, int /*channel*/) {}
    virtual void LoadNG(int /*family*/, int /*channel*/) {}
    virtual void LinkLoadNG(int /*family*/, int /*channel*/) {}
    virtual void UpdateInSolo(int /*family*/, int /*channel*/) {}
    virtual void LoadMutePst(int /*family*/, int /*channel*/) {}
    // Its equaliser page switches a channel's EQ and high-pass.
    virtual void UpdateCheckEqByp(int /*family*/, int /*channel*/) {}
    virtual void UpgradeImageBypHpIn(int /*family*/, int /*channel*/) {}

    // The family's ducker editor flips a channel's priority.
    virtual void UpdateLabelDuckerPrioroty(int /*family*/, int /*channel*/) {}
};

} // namespace overview
} // namespace qz
