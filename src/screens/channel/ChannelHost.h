#pragma once
// What the channel editor uses of the rest of the program: the device image, the per-slot
// selection and pair links, the send routine and the flags, and the neighbouring screens that
// show a channel's values (input strips, overview panel, feedback-eliminator editor, ducker).
// The application context implements it; a neighbour that does not exist yet does nothing.

#include <array>
#include <cstdint>
#include <string>

namespace qz {

struct DeviceImage;

namespace channel {

// The on/off cells of a channel on the input overview panel that the editor writes.
enum class InfoCell { Gate, Compressor, MutePreset, Peq, HighPass };

class ChannelHost {
public:
    virtual ~ChannelHost() = default;

    virtual DeviceImage& Image() = 0;
    virtual int SelectedInput(int slot) const = 0;
    virtual void SetSelectedInput(int slot, int channel) = 0;
    // The family's pair-link table (PairLinked16 / PairLinked28): 1 = linked.
    virtual int PairLinked(int family, int slot, int pair) const = 0;
    virtual void SetPairLinked(int family, int slot, int pair, int state) = 0;

    virtual bool& SendingSuppressed() = 0;
    virtual bool& ControlsBeingSet() = 0;
    // Command to the selected slot: 0 done or nothing sent, -1 link lost.
    virtual int SendCommand(int code, const std::array<uint8_t, 8>& args) = 0;

    // The family's input strips.
    virtual void StripPhaseMark(int /*family*/, int /*channel*/, bool /*on*/) {}
    virtual void StripPhantomMark(int /*family*/, int /*channel*/, bool /*on*/) {}
    virtual void StripSourceCaption(int /*family*/, int /*channel*/, const std::string& /*caption*/) {}
    virtual void StripLinkMarks(int /*family*/, int /*pair*/, bool /*shown*/) {}
    // The strip's SOLO picture from the solo mask; the strips also write the overview's cell.
    virtual void StripSolo(int /*family*/, uint32_t /*soloMask*/, int /*channel*/) {}
    virtual void StripSoloPick(int /*family*/, uint32_t /*pickMask*/, int /*channel*/) {}
    virtual void InitFrmInputMix(int /*family*/) {}

    // The family's input overview panel: gain and delay captions, on/off cells, the
    // feedback-eliminator cells and the whole panel.
    virtual void OverviewGainCell(int /*family*/, int /*channel*/, const std::string& /*caption*/) {}
    virtual void OverviewDelayCell(int /*family*/, int /*channel*/, const std::string& /*caption*/) {}
    virtual void OverviewOnOffCell(int /*family*/, InfoCell /*cell*/, int /*channel*/, bool /*on*/) {}
    virtual void OverviewFeedbackCells(int /*family*/) {}
    virtual void InitStatusInfo(int /*family*/) {}

    // The family's feedback-eliminator editor and ducker, filled from the record.
    virtual void InitFrmEditFeeback(int /*family*/) {}
    virtual void InitFrmDucker(int /*family*/) {}
};

} // namespace channel
} // namespace qz
