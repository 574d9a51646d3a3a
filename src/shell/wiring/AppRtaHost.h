/*
 * Lets the analyser code reach shared state and the device link through the RtaHost interface
 * alone. The class holds a reference to the context, not a copy, so the context must outlive it.
 */
#pragma once
// The application context's side of RtaHost: one-line forwarding.

#include "screens/output_eq/RtaHost.h"

namespace qz {

class AppContext;

namespace output_eq {

class AppRtaHost : public RtaHost {
public:
    explicit AppRtaHost(AppContext& ctx);

    int16_t& RtaOn() override;
    int16_t& RtaSource() override;
    bool& RtaFromEditor() override;
    bool& RtaWindowOpen() override;
    int& RtaSamplesIndex() override;
    int SelectedFamily() const override;
    uint8_t* SetupByte(int offset) override;
    int SendCommand(int code, const CommandArgs& args) override;
    RtaPollResult PollLevels(std::array<uint8_t, kRtaBands>& bytes) override;
    void PaintRtaButtonIdle() override;

private:
    AppContext& ctx_;
};

} // namespace output_eq
} // namespace qz
