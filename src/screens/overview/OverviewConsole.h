#pragma once
// The input overview panel of one family as the user works it: the grid painted from the
// selected slot's record (send bars, mute-preset cells, feedback row, automix row, and the cells
// the other screens paint through the painters below), the clicks on the processing cells and
// the feedback row, and the delay, gain and send-bar drags. The panel keeps no values of its
// own; the screen FrmInfoMain shows its look and passes its control events to it.

#include "screens/overview/OverviewFamily.h"
#include "screens/overview/OverviewHost.h"
#include "screens/overview/OverviewLook.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace qz::overview {

class OverviewConsole {
public:
    OverviewConsole(OverviewHost& host, int family);

    int Family() const { return f_.family; }
    const OverviewFamily& Descriptor() const { return f_; }
    const PanelLook& Look() const { return look_; }
    const ColumnLook& Column(int column) const { return look_.columns[static_cast<size_t>(column)]; }
    // Columns whose look changed since the last call, ascending; and whether the 28-channel
    // column frame moved.
    std::vector<int> TakeChangedColumns();
    bool TakeFrameMoved();
    // Look properties written so far.
    long PropertyWrites() const { return writes_; }

    // Refresh from the selected slot's record.
    void InitStatusInfo();
    void UpdateFaderInfo(int j, int nbus);
    void SendPositionToInfo(int pos);
    void RefreshFbkLabelExtenal();
    void AutoMixerInit();
    // The 28-channel strips place a column inside the scrolling frame, and scroll the frame.
    void PlaceColumn(int column, double left);
    void ScrollColumns(double left);

    // Painters of the cells the other screens change, one per kind, each from the record.
    void PaintGainCell(int ch);
    void PaintDelayCell(int ch);
    void PaintGateCell(int ch);
    void PaintCmpCell(int ch);
    void PaintPeqCell(int ch);
    void PaintHpCell(int ch);
    void PaintDuckerCell(int ch);
    void PaintMutePstCell(int ch);
    void PaintSoloCell(int ch);
    // The send bar of the strip view (1..8 / 1..14) on the channel.
    void PaintSendBar(int view, int ch);
    // The cells of the second channel of a pair that was just linked and copied: gain, delay,
    // gate, compressor, EQ and high-pass.
    void RefreshLinkedInfo(int pair);

    // Clicks; a disabled cell takes none.
    void LabelCmpInfo_Click(int ch);
    void LabelNGInfo_Click(int ch);
    void LabelPEQInfo_Click(int ch);
    void LabelHPInfo_Click(int ch);
    void LabelSolo_Click(int ch);
    void LabelMutePst_Click(int ch);
    void LabelDucker_Click(int ch);
    void LabelFbk_Click(int index);

    // Vertical drags of the delay and gain cells (y in twips within the cell).
    void LabelDlyInfo_MouseDown(int ch, float y);
    void LabelDlyInfo_MouseMove(int ch, float y);
    void LabelDlyInfo_MouseUp(int ch);
    void LabelInGainsens_MouseDown(int ch, float y);
    void LabelInGainsens_MouseMove(int ch, float y);
    void LabelInGainsens_MouseUp(int ch);
    // Sideways drags of send bar `bar` (see OverviewFamily.h); index = channel for the bar,
    // channel + trackOffset for its track; x in twips within the pressed label.
    void SendBar_MouseDown(int bar, int index, float x);
    void SendBar_MouseMove(int bar, int index, float x);
    void SendBar_MouseUp(int bar, int index);

    bool DragActive() const { return dragActive_; }
    float DragX() const { return dragX_; }
    float DragY() const { return dragY_; }

private:
    std::span<uint8_t> Record();
    uint8_t& Byte(int offset, int channel = 0);
    uint32_t Mask(int offset);
    int Slot() const;
    bool IsChannel(int ch) const { return ch >= 0 && ch < f_.channels; }
    bool PairIsLinked(int ch);
    bool Clickable(Cell cell, int ch) const;
    int Send(int code, uint8_t a1, uint8_t a2, uint8_t a3, uint8_t a4 = 0, uint8_t a5 = 0);

    ColumnLook& At(int column) { return look_.columns[static_cast<size_t>(column)]; }
    template <typename T>
    void Assign(int column, T& field, const T& value);
    void SetCell(int column, Cell cell, const CellLook& value);
    void PaintSwitchCell(Cell cell, int ch, bool on);
    void RefreshBar(int ch, int bar);
    void ShowBar(int ch, int bar, bool shown);

    void SwitchBlock(int offset, int ch, bool switchOn);
    void SendInputDelay(int ch);
    void SendLinkedInputDelay(int ch);
    void SendInputGain(int ch);
    void SendLinkedInputGain(int ch);

    OverviewHost& host_;
    const OverviewFamily& f_;
    PanelLook look_;
    std::vector<bool> changed_;
    bool frameMoved_ = false;
    long writes_ = 0;
    // The drag state every drag of the panel shares: raised from a press to its release.
    bool dragActive_ = false;
    float dragY_ = 0.0f;
    float dragX_ = 0.0f;
};

// Writes a look property only when it changes, and remembers the column for repainting.
template <typename T>
void OverviewConsole::Assign(int column, T& field, const T& value)
{
    if (field == value)
        return;
    field = value;
    ++writes_;
    changed_[static_cast<size_t>(column)] = true;
}

} // namespace qz::overview
