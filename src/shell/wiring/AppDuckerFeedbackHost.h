#pragma once
// The ducker and eliminator editors' view of the application context: the records and flags of
// the context, the send routine of its link and its lookup tables, and the overview panels'
// ducker cells and feedback row.

#include "screens/effects/DuckerFeedbackHost.h"

namespace qz {

class AppContext;

class AppDuckerFeedbackHost : public DuckerFeedbackHost {
public:
    explicit AppDuckerFeedbackHost(AppContext& ctx) : ctx_(ctx) {}

    DeviceImage& Image() override;
    bool& SendingSuppressed() override;
    bool ControlsBeingSet() const override;
    int SendCommand(int code, const std::array<uint8_t, 8>& args) override;
    const std::array<std::string, 29>& AtkRelText() const override;
    const std::array<int, 4>& DuckerMax() const override;
    // The panel paints the cell from the record, which holds what the editor shows.
    void PaintOverviewDuckerCell(int family, int channel, const OverviewDuckerCell& cell) override;
    void RefreshFbkLabelExtenal(int family) override;

private:
    AppContext& ctx_;
};

} // namespace qz
