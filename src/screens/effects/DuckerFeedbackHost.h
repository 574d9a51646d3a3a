#pragma once
// What the ducker and feedback-eliminator editors use of the rest of the program: the device
// image, the send routine and the flags, the start-up tables they write their codes with, and
// the overview panel's ducker cells and feedback row. The application context implements it by
// forwarding; a neighbour that does not exist yet does nothing.

#include <array>
#include <cstdint>
#include <string>

namespace qz {

struct DeviceImage;

// One ducker cell of the overview panel as the ducker editor paints it.
struct OverviewDuckerCell {
    std::string caption; // "ON", "OFF" or the channel's attenuation ("-19")
    bool orange = false; // orange text while the ducker is on, white while it is off
    bool enabled = false;
    bool operator==(const OverviewDuckerCell&) const = default;
};

class DuckerFeedbackHost {
public:
    virtual ~DuckerFeedbackHost() = default;

    virtual DeviceImage& Image() = 0;
    virtual bool& SendingSuppressed() = 0;
    virtual bool ControlsBeingSet() const = 0;
    // Command to the selected slot: 0 done or nothing sent, -1 link lost.
    virtual int SendCommand(int code, const std::array<uint8_t, 8>& args) = 0;

    virtual const std::array<std::string, 29>& AtkRelText() const = 0;
    // Highest codes of the ducker's threshold, hold and two time fields.
    virtual const std::array<int, 4>& DuckerMax() const = 0;

    // The family's overview panel: one ducker cell (LabelDucker), and the feedback row
    // repainted from the record (RefreshFbkLabelExtenal).
    virtual void PaintOverviewDuckerCell(int /*family*/, int /*channel*/, const OverviewDuckerCell& /*cell*/) {}
    virtual void RefreshFbkLabelExtenal(int /*family*/) {}
};

} // namespace qz
