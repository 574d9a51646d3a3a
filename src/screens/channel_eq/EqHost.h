#pragma once
// What the channel editor's equaliser page uses of the rest of the program: the device image and
// lookup tables, the shown channel and the pair links, the send routine and the controls flag,
// and the overview panel's EQ and high-pass cells. The application context implements it; a
// neighbour that does not exist yet does nothing.

#include <array>
#include <cstdint>

namespace qz {

struct DeviceImage;
struct LookupTables;

namespace channel_eq {

class EqHost {
public:
    virtual ~EqHost() = default;

    virtual DeviceImage& Image() = 0;
    virtual const LookupTables& Tables() const = 0;
    virtual int SelectedInput(int slot) const = 0;
    // The family's pair-link table (PairLinked16 / PairLinked28): 1 = linked.
    virtual int PairLinked(int family, int slot, int pair) const = 0;
    virtual bool& ControlsBeingSet() = 0;
    // Command to the selected slot: 0 done or nothing sent, -1 link lost.
    virtual int SendCommand(int code, const std::array<uint8_t, 8>& args) = 0;

    // The family's input overview panel: the channel's EQ cell (LabelPEQInfo) and high-pass
    // cell (LabelHPInfo), "ON" or "OFF".
    virtual void OverviewPeqCell(int /*family*/, int /*channel*/, bool /*on*/) {}
    virtual void OverviewHpCell(int /*family*/, int /*channel*/, bool /*on*/) {}
};

} // namespace channel_eq
} // namespace qz
