/*
 * Runs an EQ editor's analyser settings. The switch and field handlers change the panel's look and
 * the program-wide analyser state, then Send rebuilds the whole command from that state and the
 * setup record. A value must therefore be stored before Send runs, or the old one goes out.
 */
#include "screens/output_eq/RtaPanel.h"

#include "platform/ui/NumberText.h"
#include "platform/ui/PromptService.h"
#include "screens/output_eq/AnalyserSettings.h"

#include <algorithm>

namespace qz::output_eq {

RtaPanel::RtaPanel(RtaHost& host, std::function<int()> sourceByte, RtaPanelLook::LabelColour offColour)
    : host_(host), sourceByte_(std::move(sourceByte)), offColour_(offColour)
{
}

void RtaPanel::Reset() { look_ = RtaPanelLook{}; }

uint8_t RtaPanel::SetupValue(int offset)
{
    const uint8_t* byte = host_.SetupByte(offset);
    return byte != nullptr ? *byte : 0;
}

void RtaPanel::SetSetupValue(int offset, int value)
{
    // A null byte, as when no family is selected, stores nothing; SetupValue then reads 0 for it.
    if (uint8_t* byte = host_.SetupByte(offset))
        *byte = static_cast<uint8_t>(value);
}

int RtaPanel::Send(bool on)
{
    RtaSetup setup;
    setup.fromEditor = host_.RtaFromEditor();
    setup.on = on;
    setup.source = sourceByte_();
    setup.samples = SetupValue(kSetupRtaSamples);
    setup.micLev = SetupValue(kSetupRtaMicLev);
    setup.pNoiseLev = SetupValue(kSetupRtaPNoiseLev);
    return host_.SendCommand(kRtaSetupCode, RtaSetupArgs(setup));
}

void RtaPanel::ImageRTAEn_Click()
{
    if (host_.RtaWindowOpen()) {
        ui::PromptService::instance().tell(QStringLiteral("Before to continue, please close the RTA window"),
                                           QStringLiteral("Warning"), ui::PromptIcon::Warning);
        return;
    }
    int16_t& on = host_.RtaOn();
    if (on) {
        // The timer and RtaOn go off before the send, so a lost link leaves both off while the
        // label and the graph order stay as they were.
        look_.timerRunning = false;
        on = false;
        if (Send(false) == -1)
            return;
        look_.graphInFront = true;
        look_.label = "RTA Disabled";
        look_.labelColour = offColour_;
        return;
    }
    on = true;
    // Raised before Send, which copies it into the command; SwitchOffAtClose later acts only if it
    // is set.
    host_.RtaFromEditor() = true;
    if (Send(true) == -1)
        return;
    look_.graphInFront = false;
    look_.timerRunning = true;
    look_.label = "RTA Enabled";
    look_.labelColour = RtaPanelLook::LabelColour::Orange;
}

void RtaPanel::PNoiseChanged(int code)
{
    look_.pNoise = std::clamp(code, 0, kHighestPNoiseCode);
    LoadPNoiseLev();
}

void RtaPanel::MicChanged(int code)
{
    look_.mic = std::clamp(code, 0, kHighestMicLevCode);
    LoadMicLev();
}

void RtaPanel::SamplesChanged(int index)
{
    look_.samples = std::clamp(index, 0, kHighestSamplesIndex);
    LoadSamples();
}

void RtaPanel::LoadPNoiseLev()
{
    SetSetupValue(kSetupRtaPNoiseLev, look_.pNoise);
    // Code 30 shows as "0" and code 0 as "-30".
    look_.pNoiseText = std::to_string(look_.pNoise - 30);
    Send(host_.RtaOn());
}

void RtaPanel::LoadMicLev()
{
    SetSetupValue(kSetupRtaMicLev, look_.mic);
    look_.micText = ui::FormatNumber(MicLevDb(look_.mic), 1).toStdString();
    Send(host_.RtaOn());
}

void RtaPanel::LoadSamples()
{
    // The index is used unchecked here; SamplesChanged has clamped it to the table.
    look_.samplesText = std::to_string(kRtaSampleCounts[static_cast<size_t>(look_.samples)]);
    host_.RtaSamplesIndex() = look_.samples;
    SetSetupValue(kSetupRtaSamples, look_.samples);
    host_.RtaFromEditor() = true;
    Send(host_.RtaOn());
}

bool RtaPanel::SwitchOffAtClose()
{
    int16_t& on = host_.RtaOn();
    // Nothing to switch off counts as success. After a lost link RtaOn is already 0, so a second
    // call returns true here without sending.
    if (!on || !host_.RtaFromEditor() || host_.RtaWindowOpen())
        return true;
    look_.timerRunning = false;
    on = false;
    if (Send(false) == -1)
        return false;
    look_.graphInFront = true;
    return true;
}

} // namespace qz::output_eq
