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

bool RtaPanel::TakeChanged()
{
    const bool changed = changed_;
    changed_ = false;
    return changed;
}

RtaPanelLook& RtaPanel::Edit()
{
    changed_ = true;
    return look_;
}

void RtaPanel::Reset() { Edit() = RtaPanelLook{}; }

uint8_t RtaPanel::SetupValue(int offset)
{
    const uint8_t* byte = host_.SetupByte(offset);
    return byte != nullptr ? *byte : 0;
}

void RtaPanel::SetSetupValue(int offset, int value)
{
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
        Edit().timerRunning = false;
        on = false;
        if (Send(false) == -1)
            return;
        RtaPanelLook& look = Edit();
        look.graphInFront = true;
        look.label = "RTA Disabled";
        look.labelColour = offColour_;
        return;
    }
    on = true;
    host_.RtaFromEditor() = true;
    if (Send(true) == -1)
        return;
    RtaPanelLook& look = Edit();
    look.graphInFront = false;
    look.timerRunning = true;
    look.label = "RTA Enabled";
    look.labelColour = RtaPanelLook::LabelColour::Orange;
}

void RtaPanel::PNoiseChanged(int code)
{
    Edit().pNoise = std::clamp(code, 0, kHighestPNoiseCode);
    LoadPNoiseLev();
}

void RtaPanel::MicChanged(int code)
{
    Edit().mic = std::clamp(code, 0, kHighestMicLevCode);
    LoadMicLev();
}

void RtaPanel::SamplesChanged(int index)
{
    Edit().samples = std::clamp(index, 0, kHighestSamplesIndex);
    LoadSamples();
}

void RtaPanel::LoadPNoiseLev()
{
    SetSetupValue(kSetupRtaPNoiseLev, look_.pNoise);
    Edit().pNoiseText = std::to_string(look_.pNoise - 30);
    Send(host_.RtaOn());
}

void RtaPanel::LoadMicLev()
{
    SetSetupValue(kSetupRtaMicLev, look_.mic);
    Edit().micText = ui::FormatNumber(MicLevDb(look_.mic), 1).toStdString();
    Send(host_.RtaOn());
}

void RtaPanel::LoadSamples()
{
    Edit().samplesText = std::to_string(kRtaSampleCounts[static_cast<size_t>(look_.samples)]);
    host_.RtaSamplesIndex() = look_.samples;
    SetSetupValue(kSetupRtaSamples, look_.samples);
    host_.RtaFromEditor() = true;
    Send(host_.RtaOn());
}

bool RtaPanel::SwitchOffAtClose()
{
    int16_t& on = host_.RtaOn();
    if (!on || !host_.RtaFromEditor() || host_.RtaWindowOpen())
        return true;
    Edit().timerRunning = false;
    on = false;
    if (Send(false) == -1)
        return false;
    Edit().graphInFront = true;
    return true;
}

} // namespace qz::output_eq
