#pragma once
// The overview panels' view of the application context: records, pair links and the send
// routine from the context, and the family's strips, channel editor and ducker editor that the
// cells and send bars hand their edits to. A screen that does not exist yet is skipped.

#include "screens/overview/OverviewHost.h"

namespace qz {

class AppContext;

namespace overview {
class FrmInfoMain;
}

class AppOverviewHost : public overview::OverviewHost {
public:
    explicit AppOverviewHost(AppContext& ctx);

    // The family's panel (FrmInfoMain, FrmInfoMain28); null until it is created.
    overview::FrmInfoMain* Panel(int family) const;

    DeviceImage& Image() override;
    int PairLinked(int family, int slot, int pair) const override;
    int SendCommand(int code, const std::array<uint8_t, 8>& args) override;

    void UpdateInGainsFader(int family, int channel, int view) override;
    void UpdateLinkInGainsFader(int family, int channel, int view) override;
    void LoadInCmp(int family, int channel) override;
    void LinkLoadInCmp(int family, int channel) override;
    void LoadNG(int family, int channel) override;
    void LinkLoadNG(int family, int channel) override;
    void UpdateInSolo(int family, int channel) override;
    void LoadMutePst(int family, int channel) override;
    void UpdateCheckEqByp(int family, int channel) override;
    void UpgradeImageBypHpIn(int family, int channel) override;
    void UpdateLabelDuckerPrioroty(int family, int channel) override;

private:
    AppContext& ctx_;
};

} // namespace qz
