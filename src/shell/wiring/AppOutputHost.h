#pragma once
// The output screens' view of the application context: records, selections and page flags
// from the context, and the send routine of its link.

#include "screens/outputs/OutputHost.h"

namespace qz {

class AppContext;

class AppOutputHost : public OutputHost {
public:
    explicit AppOutputHost(AppContext& ctx);

    DeviceImage& Image() override;
    int SelectedAux(int slot) const override;
    int SelectedBus(int slot) const override;
    bool MasterShown(int slot) const override;
    bool AuxShown(int slot) const override;
    bool& SendingSuppressed() override;
    bool& ControlsBeingSet() override;
    int16_t& EqSendEnabled() override;
    int SendCommand(int code, const std::array<uint8_t, 8>& args) override;
    void ShowMasterStripPhase(int family, bool inverted) override;
    const LookupTables& Tables() const override;
    outputs::OutputEqShared& EqShared() override;
    void ShowGeqEditor(outputs::OutputBus bus) override;

private:
    AppContext& ctx_;
};

} // namespace qz
