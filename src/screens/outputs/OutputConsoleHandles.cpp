// Dragging the band and filter handles on the response graph: every move stores, redraws and
// sends; the release applies once more after a move.
#include "screens/outputs/OutputConsole.h"
#include "screens/outputs/OutputEqShared.h"

#include "link/AddressBytes.h"
#include "link/ScopedFlag.h"

namespace qz::outputs {

void OutputConsole::Label5_MouseDown(int /*h*/)
{
    handlePressed_ = true;
}

void OutputConsole::Label5_MouseMove(int h, double x, double y)
{
    if (!handlePressed_ || h < 0 || h >= bus_.eqBands + 2)
        return;
    Shared().HandleDragged = true;
    HandleLook& handle = look_.handles[static_cast<size_t>(h)];
    const bool band = h < bus_.eqBands;
    const HandleDragResult step = DragHandle(geometry_, {handle.left, handle.top}, x, y, band);
    Assign(handle.left, step.place.left);
    Assign(handle.top, step.place.top);
    if (band)
        DragBandHandle(h, step);
    else
        DragFilterHandle(h - bus_.eqBands, step);
}

// The gain and frequency the handle points at, its bypass bit, type and Q as they were.
void OutputConsole::DragBandHandle(int band, const HandleDragResult& step)
{
    const int n = AuxIndex();
    const BusFields::EqBand f = BandFields(band);
    EqBandLook& row = look_.bands[static_cast<size_t>(band)];
    WriteText(row.gain, DecimalText(step.shownGainDb));
    {
        ScopedFlag settingControls(host_.ControlsBeingSet(), true);
        SetCode(row.gain, step.gainCode);
    }
    WriteText(row.freq, std::to_string(step.wholeHz));
    const AddressBytes bytes = AddressToBytes(step.wholeHz);
    At(f.freqHi) = bytes[2];
    At(f.freqLo) = bytes[3];
    At(f.gain) = static_cast<uint8_t>(row.gain.code | (At(f.gain) & 0x80));
    host_.EqSendEnabled() = 1;
    LoadEqFilter(n, band);
    BandCurve(band);
}

void OutputConsole::DragFilterHandle(int i, const HandleDragResult& step)
{
    WriteText(look_.filters[static_cast<size_t>(i)].freq, std::to_string(step.wholeHz));
    LoadHPLP(i);
    FilterCurve(i);
}

void OutputConsole::Label5_MouseUp(int h)
{
    handlePressed_ = false;
    if (!Shared().HandleDragged)
        return;
    Shared().HandleDragged = false;
    if (h >= 0 && h < bus_.eqBands) {
        host_.EqSendEnabled() = 1;
        LoadEqFilter(AuxIndex(), h);
        BandCurve(h);
    } else if (h == bus_.eqBands || h == bus_.eqBands + 1) {
        LoadHPLP(h - bus_.eqBands);
        FilterCurve(h - bus_.eqBands);
    }
}

} // namespace qz::outputs
