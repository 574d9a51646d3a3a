#pragma once
// The channel editor's view of the application context: records, selections and pair links
// from the context, the send routine of its link, the strips of the family, and the other
// screens' fills through the context. Screens that do not exist yet are skipped.

#include "screens/channel/ChannelHost.h"

namespace qz {

class AppContext;

class AppChannelHost : public channel::ChannelHost {
public:
    explicit AppChannelHost(AppContext& ctx);

    DeviceImage& Image() override;
    int SelectedInput(int slot) const override;
    void SetSelectedInput(int slot, int channel) override;
    int PairLinked(int family, int slot, int pair) const override;
    void SetPairLinked(int family, int slot, int pair, int state) override;
    bool& SendingSuppressed() override;
    bool& ControlsBeingSet() override;
    int SendCommand(int code, const std::array<uint8_t, 8>& args) override;

    void StripPhaseMark(int family, int channel, bool on) override;
    void StripPhantomMark(int family, int channel, bool on) override;
    void StripSourceCaption(int family, int channel, const std::string& caption) override;
    void StripLinkMarks(int family, int pair, bool shown) override;
    void StripSolo(int family, uint32_t soloMask, int channel) override;
    void StripSoloPick(int family, uint32_t pickMask, int channel) override;
    void InitFrmInputMix(int family) override;
    void InitStatusInfo(int family) override;
    // The overview panel paints its cells from the record.
    void OverviewGainCell(int family, int channel, const std::string& caption) override;
    void OverviewDelayCell(int family, int channel, const std::string& caption) override;
    void OverviewOnOffCell(int family, channel::InfoCell cell, int channel, bool on) override;
    void OverviewFeedbackCells(int family) override;
    void InitFrmEditFeeback(int family) override;
    void InitFrmDucker(int family) override;

private:
    AppContext& ctx_;
};

} // namespace qz
