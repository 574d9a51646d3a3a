// What a change received from the mixer shows on the screen. The receive side has written the
// record already and calls these only while the screen shows that bus; they set the controls
// with ControlsBeingSet raised, so nothing is stored again and nothing is sent.
#include "screens/outputs/OutputConsole.h"

#include "link/ScopedFlag.h"

namespace qz::outputs {

// The text shows the delay as received, also beyond the field's range.
void OutputConsole::ShowReceivedDelay(int32_t twentieths)
{
    {
        ScopedFlag settingControls(host_.ControlsBeingSet(), true);
        SetCode(look_.delay, twentieths);
    }
    WriteText(look_.delay, DelayText(twentieths));
}

// No attack/release rule on receipt: the values are shown as they come, each within its field.
void OutputConsole::ShowReceivedCompressor(uint8_t ratioByte, int knee, int attack, int release, int threshold)
{
    {
        ScopedFlag settingControls(host_.ControlsBeingSet(), true);
        const int codes[kCmpFields] = {threshold, ratioByte & 0x7F, knee, release, attack};
        for (size_t i = 0; i < kCmpFields; ++i)
            SetCode(look_.compressor[i], codes[i]);
    }
    for (size_t i = 0; i < kCmpFields; ++i)
        WriteText(look_.compressor[i], CmpFieldText(static_cast<CmpField>(i), look_.compressor[i].code));
    ShowCompressorSwitch((ratioByte & 0x80) != 0);
}

void OutputConsole::ShowReceivedFeedback(int displacement)
{
    PrintImageFeedbackByp();
    ScopedFlag settingControls(host_.ControlsBeingSet(), true);
    SetCode(look_.feedback, displacement);
    WriteText(look_.feedback, FeedbackDisplacementText(look_.feedback.code));
}

void OutputConsole::ShowReceivedDynFilter(int loBoost, int hiBoost)
{
    if (!bus_.dynamicFilter)
        return;
    {
        ScopedFlag settingControls(host_.ControlsBeingSet(), true);
        SetCode(look_.dynFilter[0], loBoost);
        SetCode(look_.dynFilter[1], hiBoost);
        for (FieldLook& boost : look_.dynFilter)
            WriteText(boost, std::to_string(boost.code));
    }
    LoadMainDLF();
}

} // namespace qz::outputs
