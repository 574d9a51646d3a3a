// The band fields and the graph handles: each user change applies the band (or the high-pass),
// redraws its curve and repeats it on the linked partner.

#include "screens/channel_eq/EqConsole.h"

#include "screens/channel_eq/EqTexts.h"

#include <algorithm>

namespace qz::channel_eq {

namespace {

constexpr int kMorphBoostBand = 2;

std::string WholeHertzText(double hz) { return std::to_string(ui::WholeHertzAt(hz)); }

} // namespace

// Clamps the code to the three types, 0..2, before the look takes it, then runs the same edit path
// as the gain, Q and frequency fields.
void EqConsole::UDEqType_Change(int band, int code)
{
    // A change raised while the program itself fills the controls is dropped here; otherwise
    // showing a record would count as a user edit and be stored and sent.
    if (host_.ControlsBeingSet() || band < 0 || band >= kBands)
        return;
    Assign(look_.bands[static_cast<size_t>(band)].type.code, std::clamp(code, 0, 2));
    ApplyBandEdit(band);
}

void EqConsole::UDEqGain_Change(int band, int code)
{
    if (host_.ControlsBeingSet() || band < 0 || band >= kBands)
        return;
    Assign(look_.bands[static_cast<size_t>(band)].gain.code, std::clamp(code, 0, kGainCodes));
    ApplyBandEdit(band);
}

void EqConsole::UDEqQ_Change(int band, int code)
{
    if (host_.ControlsBeingSet() || band < 0 || band >= kBands)
        return;
    Assign(look_.bands[static_cast<size_t>(band)].q.code, std::clamp(code, 0, kQCodes));
    ApplyBandEdit(band);
}

// Assign leaves textWrites alone, so taking over the text does not by itself make the page write
// it back into the box it came from.
void EqConsole::TxtEqFreq_Apply(int band, const std::string& text)
{
    if (band < 0 || band >= kBands)
        return;
    Assign(look_.bands[static_cast<size_t>(band)].frequency.text, text);
    ApplyBandEdit(band);
}

void EqConsole::Label5_MouseDown(int) { dragActive_ = true; }

// Moves count only between a press and its release. Each accepted move runs a full edit, so
// record, curve and partner follow the drag.
void EqConsole::Label5_MouseMove(int index, double x, double y)
{
    if (!dragActive_ || index < 0 || index > kHighPassHandle)
        return;
    handleDragged_ = true;
    if (index == kHighPassHandle) {
        MoveHighPassHandle(x);
        return;
    }
    const bool morph = Reader().MorphOn(ShownChannel());
    // In the EQ Morph set the bands keep their frequencies and the third band has no handle.
    if (morph && index == kMorphBoostBand)
        return;
    MoveBandHandle(index, !morph, x, y);
}

// Applies the final position once more after a drag. A press and release without a move changes
// nothing and sends nothing.
void EqConsole::Label5_MouseUp(int index)
{
    dragActive_ = false;
    if (!handleDragged_ || index < 0 || index > kHighPassHandle)
        return;
    handleDragged_ = false;
    if (index == kHighPassHandle)
        ApplyHighPassEdit();
    else
        ApplyBandEdit(index);
}

// The pointer is measured inside the handle, so the step is its distance from HandleOffset: x
// equal to HandleOffset means no movement.
void EqConsole::MoveBandHandle(int band, bool horizontal, double x, double y)
{
    const GraphScale& s = graph_.Scale();
    EqBandLook& b = look_.bands[static_cast<size_t>(band)];
    double left = b.handle.left;
    double top = b.handle.top;
    if (horizontal)
        left += x - s.HandleOffset;
    top += y - s.HandleOffset;
    // The limits are shifted by HandleOffset so that the handle's reference point, not its corner,
    // stays within 0..GraphWidth and 0..GraphHeight.
    left = std::clamp(left, -s.HandleOffset, s.GraphWidth - s.HandleOffset);
    top = std::clamp(top, -s.HandleOffset, s.GraphHeight - s.HandleOffset);

    const ui::DraggedGain gain = ReadBandHandleGain(s, top);
    // The top is set again from the gain just read, so that handle, text and code agree before the
    // edit is applied.
    Assign(b.handle.top, s.HandleTopOf(gain.gain));
    Assign(b.handle.left, left);
    WriteText(b.gain, DecibelText(gain.shown));
    SetCode(b.gain, gain.code, kGainCodes);
    if (horizontal)
        WriteText(b.frequency, WholeHertzText(s.FrequencyOfHandleLeft(left)));
    ApplyBandEdit(band);
}

// Only the horizontal position follows the pointer; HighPassSteps sets the top again from the
// scale.
void EqConsole::MoveHighPassHandle(double x)
{
    const GraphScale& s = graph_.Scale();
    const double left = std::clamp(look_.highPassHandle.left + x - s.HandleOffset, -s.HandleOffset,
                                   s.GraphWidth - s.HandleOffset);
    Assign(look_.highPassHandle.left, left);
    WriteText(look_.highPass, WholeHertzText(s.FrequencyOfHandleLeft(left)));
    ApplyHighPassEdit();
}

} // namespace qz::channel_eq
