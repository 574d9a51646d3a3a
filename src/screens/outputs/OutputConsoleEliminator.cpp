// Feedback eliminator of an output bus and the main bus's dynamic filter: a switch and value
// fields each, every change sent as one command carrying the switch and the values.
#include "screens/outputs/OutputCommands.h"
#include "screens/outputs/OutputConsole.h"

#include "state/ChannelMask.h"

namespace qz::outputs {

void OutputConsole::PrintImageFeedbackByp()
{
    const BusFields f = FieldsOf(AuxIndex());
    // A whole byte counts as off when it is not 0.
    const bool off = f.feedbackOffBit < 0 ? At(f.feedbackOff) != 0 : SwitchSet(f.feedbackOff, f.feedbackOffBit);
    Assign(look_.feedbackOn, !off);
}

void OutputConsole::SendFeedbackEliminator(bool store)
{
    const int n = AuxIndex();
    const BusFields f = FieldsOf(n);
    const int code = look_.feedback.code;
    if (store)
        At(f.feedbackDisplacement) = static_cast<uint8_t>(code);
    WriteText(look_.feedback, FeedbackDisplacementText(code));
    const uint8_t off = f.feedbackOffBit < 0 ? At(f.feedbackOff) : (SwitchSet(f.feedbackOff, f.feedbackOffBit) ? 1 : 0);
    Send(kCmdFeedback, {bus_.targetKind, IndexByte(n), 0, off, At(f.feedbackDisplacement), 0, 0, 0});
}

// The switch writes only 0 (on) or 1 (off): any non-zero main byte counts as off and becomes 0.
void OutputConsole::ImageFeedbackByp_Click()
{
    const BusFields f = FieldsOf(AuxIndex());
    uint8_t& stored = At(f.feedbackOff);
    if (f.feedbackOffBit < 0)
        stored = stored != 0 ? 0 : 1;
    else
        stored = static_cast<uint8_t>(ToggleBusBit(stored, f.feedbackOffBit));
    PrintImageFeedbackByp();
    SendFeedbackEliminator(true);
}

void OutputConsole::UpDownFreqFeedback_Change(int code)
{
    SetCode(look_.feedback, code);
    if (host_.ControlsBeingSet())
        return;
    SendFeedbackEliminator(true);
}

void OutputConsole::LoadMainDLF()
{
    if (!bus_.dynamicFilter)
        return;
    const bool off = SwitchSet(FieldsOf(0).dynFilter, -1);
    Assign(look_.dynFilterOn, !off);
    for (FieldLook& boost : look_.dynFilter)
        SetEnabled(boost, !off);
}

void OutputConsole::SendMainDLF(bool store)
{
    if (!bus_.dynamicFilter)
        return;
    const BusFields f = FieldsOf(0);
    WriteText(look_.dynFilter[0], std::to_string(look_.dynFilter[0].code));
    WriteText(look_.dynFilter[1], std::to_string(look_.dynFilter[1].code));
    if (store) {
        At(f.dynFilterLoBoost) = static_cast<uint8_t>(look_.dynFilter[0].code);
        At(f.dynFilterHiBoost) = static_cast<uint8_t>(look_.dynFilter[1].code);
    }
    const uint8_t off = At(f.dynFilter) & 1;
    Send(kCmdMainDLF, {0, 0, off, At(f.dynFilterLoBoost), At(f.dynFilterHiBoost), 0, 0, 0});
}

// Toggles by bit 0 and writes only 0 (on) or 1 (off).
void OutputConsole::ImageDLF_Click()
{
    if (!bus_.dynamicFilter)
        return;
    const BusFields f = FieldsOf(0);
    uint8_t& stored = At(f.dynFilter);
    stored = (stored & 1) != 0 ? 0 : 1;
    LoadMainDLF();
    Send(kCmdMainDLF, {0, 0, stored, At(f.dynFilterLoBoost), At(f.dynFilterHiBoost), 0, 0, 0});
}

void OutputConsole::UpDownDLF_Change(int i, int code)
{
    if (!bus_.dynamicFilter || i < 0 || i > 1)
        return;
    SetCode(look_.dynFilter[static_cast<size_t>(i)], code);
    if (host_.ControlsBeingSet())
        return;
    SendMainDLF(true);
}

} // namespace qz::outputs
