#pragma once
// The effects editor's view of the application context: records, tables and shared state from
// the context, the send routine of its link, the slot's strip view and the type captions of the
// effect-return strips. Neighbouring screens that do not exist yet (BUS panel, master strip) are
// skipped.

#include "screens/effects/EfxEditorHost.h"

namespace qz {

class AppContext;

class AppEfxHost : public EfxEditorHost {
public:
    explicit AppEfxHost(AppContext& ctx);

    DeviceImage& Image() override;
    const LookupTables& Tables() const override;
    EfxEditorState& EditorState() override;
    int16_t& EqSendEnabled() override;
    bool& SendingSuppressed() override;
    bool& EfxSendingSuppressed() override;
    bool& ControlsBeingSet() override;
    int SendCommand(int code, const CommandArgs& args) override;
    int SendModulationBlock(std::span<const uint8_t> payload) override;
    int StripView(int slot) const override;
    void SetStripView(int slot, int view) override;
    void ReturnTypesChanged() override;

private:
    AppContext& ctx_;
};

} // namespace qz
