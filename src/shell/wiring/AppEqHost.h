#pragma once
// The equaliser page's view of the application context: records, tables and selections from the
// context, the send routine of its link; the overview panel's cells go where the channel
// editor's other cells go.

#include "screens/channel_eq/EqHost.h"

namespace qz {

class AppContext;

class AppEqHost : public channel_eq::EqHost {
public:
    explicit AppEqHost(AppContext& ctx);

    DeviceImage& Image() override;
    const LookupTables& Tables() const override;
    int SelectedInput(int slot) const override;
    int PairLinked(int family, int slot, int pair) const override;
    bool& ControlsBeingSet() override;
    int SendCommand(int code, const std::array<uint8_t, 8>& args) override;
    void OverviewPeqCell(int family, int channel, bool on) override;
    void OverviewHpCell(int family, int channel, bool on) override;

private:
    AppContext& ctx_;
};

} // namespace qz
