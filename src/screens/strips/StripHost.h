#pragma once
// What the input strips use of the rest of the program: the device image, the per-slot view
// and selection, the pair links, the send routine and the flags, and the neighbouring screens.
// The application context implements it; a neighbour that does not exist yet does nothing.

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace qz {

struct DeviceImage;

class StripHost {
public:
    virtual ~StripHost() = default;

    virtual DeviceImage& Image() = 0;
    // The slot's strip view (SelectedBus).
    virtual int StripView(int slot) const = 0;
    virtual int SelectedInput(int slot) const = 0;
    virtual void SetSelectedInput(int slot, int channel) = 0;
    // The pair-link table entry of the family (PairLinked16 / PairLinked28); 1 = linked.
    virtual int PairLinked(int family, int slot, int pair) const = 0;

    virtual bool& SendingSuppressed() = 0;
    virtual bool ControlsBeingSet() const = 0;
    // Command to the selected slot: 0 done or nothing sent, -1 link lost.
    virtual int SendCommand(int code, const std::array<uint8_t, 8>& args) = 0;
    // Memory write (command 17) of `bytes` at device `address` to the selected slot.
    virtual int SendMemoryWrite(int address, std::span<const uint8_t> bytes) = 0;

    virtual const std::array<std::string, 61>& PanText() const = 0;
    virtual std::filesystem::path StartFolder() const = 0;

    // Input overview panel of family 0: redraw the whole panel.
    virtual void OverviewRedrawAll() {}
    // Input overview panel of family 1: redraw the send bar of (channel, view).
    virtual void OverviewUpdateFaderInfo(int /*channel*/, int /*view*/) {}
    // The overview panel's solo cell of a channel: "ON" or "OFF".
    virtual void OverviewSoloCell(int /*family*/, int /*channel*/, bool /*soloOn*/) {}
    // Family 1 overview columns: place a channel's column, and scroll the column frame.
    virtual void OverviewPlaceColumn(int /*channel*/, double /*left*/) {}
    virtual void OverviewScroll(double /*left*/) {}
    // The family's channel editor loads SelectedInput.
    virtual void LoadChannelEditor(int /*family*/) {}
};

} // namespace qz
