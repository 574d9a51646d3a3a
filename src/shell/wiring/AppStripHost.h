#pragma once
// The strips' view of the application context: records and selections from the context, the
// send routine of its link, and its lookup tables. Neighbouring screens that do not exist yet
// are skipped.

#include "screens/strips/StripHost.h"
#include "state/MixerFamily.h"

#include <array>
#include <cstdint>

namespace qz {

class AppContext;

class AppStripHost : public StripHost {
public:
    explicit AppStripHost(AppContext& ctx);

    DeviceImage& Image() override;
    int StripView(int slot) const override;
    int SelectedInput(int slot) const override;
    void SetSelectedInput(int slot, int channel) override;
    int PairLinked(int family, int slot, int pair) const override;
    bool& SendingSuppressed() override;
    bool ControlsBeingSet() const override;
    int SendCommand(int code, const std::array<uint8_t, 8>& args) override;
    int SendMemoryWrite(int address, std::span<const uint8_t> bytes) override;
    const std::array<std::string, 61>& PanText() const override;
    std::filesystem::path StartFolder() const override;
    void LoadChannelEditor(int family) override;
    void OverviewRedrawAll() override;
    void OverviewUpdateFaderInfo(int channel, int view) override;
    void OverviewSoloCell(int family, int channel, bool soloOn) override;
    void OverviewPlaceColumn(int channel, double left) override;
    void OverviewScroll(double left) override;

    // The linked-pair tables (1 = pair p of the slot linked), written by the channel editor and
    // by received link messages.
    std::array<std::array<int16_t, 8>, kSlotCount> PairLinked16{};
    std::array<std::array<int16_t, 32>, kSlotCount> PairLinked28{};

private:
    AppContext& ctx_;
};

} // namespace qz
