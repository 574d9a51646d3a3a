#pragma once
// The analyser settings panel of an output EQ editor: the analyser switch and the pink-noise,
// microphone-level and samples fields. Its container lies beyond the editor's visible area, so
// the user never reaches it; it works all the same when driven. Each field change is stored in
// the selected slot's setup record and sent as command 33.

#include "screens/output_eq/RtaHost.h"

#include <functional>
#include <string>

namespace qz::output_eq {

struct RtaPanelLook {
    bool switchVisible = true;  // ImageRTAEn, LabelRTA
    std::string label = "RTA Enabled";
    enum class LabelColour { Grey, ButtonFace, Orange } labelColour = LabelColour::Grey;
    // FrameGraphic in front of FrameRTAGraph.
    bool graphInFront = true;
    bool timerRunning = false;
    // Up/down positions (codes) and the texts of their boxes.
    int pNoise = 0;
    int mic = 0;
    int samples = 0;
    std::string pNoiseText = "0.0";
    std::string micText = "0.0";
    std::string samplesText = "2048";
};

class RtaPanel {
public:
    // `sourceByte` gives a3 of the editor's command 33: 0 main, aux + 2 aux. The switch's
    // off label is grey in the aux editor and the button face in the main one.
    RtaPanel(RtaHost& host, std::function<int()> sourceByte, RtaPanelLook::LabelColour offColour);

    const RtaPanelLook& Look() const { return look_; }
    // True once after an operation wrote the look, even with the values it had: a field's
    // apply rewrites the text the user typed.
    bool TakeChanged();
    // The editor's load and reload: the design state of the panel.
    void Reset();
    void HideSwitch() { Edit().switchVisible = false; }
    void StopTimer() { Edit().timerRunning = false; }
    void ShowGraph() { Edit().graphInFront = true; }

    void ImageRTAEn_Click();
    // A field's new position (arrows, drag step or typed entry); the change handlers return at
    // once while ControlsBeingSet is raised.
    void PNoiseChanged(int code);
    void MicChanged(int code);
    void SamplesChanged(int index);
    void LoadPNoiseLev();
    void LoadMicLev();
    void LoadSamples();

    // At the editor's close: the analyser goes off only when this editor switched it on and
    // the analyser window is not open. False when the link was lost doing so.
    bool SwitchOffAtClose();

private:
    RtaPanelLook& Edit();
    int Send(bool on);
    uint8_t SetupValue(int offset);
    void SetSetupValue(int offset, int value);

    RtaHost& host_;
    std::function<int()> sourceByte_;
    RtaPanelLook::LabelColour offColour_;
    RtaPanelLook look_;
    bool changed_ = true;
};

} // namespace qz::output_eq
