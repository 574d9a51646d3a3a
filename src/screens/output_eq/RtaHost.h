#pragma once
// What the analyser window and the output EQ editors' analyser panel use of the rest of the
// program: the program-wide analyser state, the selected slot's setup bytes, the send routine,
// the level poll and the EDIT panel's RTA button. The application context implements it.

#include "link/CommandFrame.h"
#include "screens/output_eq/RtaPlot.h"

#include <array>
#include <cstdint>

namespace qz::output_eq {

enum class RtaPollResult {
    Levels,        // this exchange's complete answer brought the band bytes
    NotConnected,  // the slot is not connected: nothing was sent
    NoLevels,      // suppressed, busy, garbled or lost: nothing to show from this tick
};

class RtaHost {
public:
    virtual ~RtaHost() = default;

    // RtaOn, RtaSource, RtaFromEditor, RtaWindowOpen and RtaSamplesIndex: one set for the
    // program.
    virtual int16_t& RtaOn() = 0;
    virtual int16_t& RtaSource() = 0;
    virtual bool& RtaFromEditor() = 0;
    virtual bool& RtaWindowOpen() = 0;
    virtual int& RtaSamplesIndex() = 0;

    // 0 or 1; any other value while no family is selected.
    virtual int SelectedFamily() const = 0;
    // A byte of the selected slot's setup record of the selected family; null for another
    // family.
    virtual uint8_t* SetupByte(int offset) = 0;

    // Command to the selected slot: 0 done or nothing sent, -1 link lost.
    virtual int SendCommand(int code, const CommandArgs& args) = 0;
    // One level poll (command 34) of the selected slot.
    virtual RtaPollResult PollLevels(std::array<uint8_t, kRtaBands>& bytes) = 0;

    // The current family's EDIT-panel RTA button in its idle look.
    virtual void PaintRtaButtonIdle() {}
};

// Analyser bytes of the setup record.
inline constexpr int kSetupRtaMicLev = 203;
inline constexpr int kSetupRtaSamples = 204;
inline constexpr int kSetupRtaPNoiseLev = 206;

} // namespace qz::output_eq
