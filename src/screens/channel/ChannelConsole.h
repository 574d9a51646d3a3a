#pragma once
// The channel editor of one family as the user works it: filling it from the selected slot's
// record (one channel, or every channel in turn), the switches (solo, mute preset, polarity,
// +48V, source, feedback-eliminator unit, link) and the value fields (gain, delay, gate,
// compressor), each edit stored, shown on the editor, strips and overview panel, sent and
// repeated on a linked partner, and the copy of a channel into its partner when a pair links.
// The screens FrmInputPar show its look and pass their control events to it.

#include "screens/channel/ChannelEqPage.h"
#include "screens/channel/ChannelHost.h"
#include "screens/channel/EditorLook.h"
#include "screens/channel/InputParFamily.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>

namespace qz::channel {

// Rows of the editor another client's change repaints.
enum class EditorRow { Gain, Delay, Gate, Compressor, Phantom };

class ChannelConsole {
public:
    ChannelConsole(ChannelHost& host, int family);

    int Family() const { return f_.family; }
    const InputParFamily& Descriptor() const { return f_; }
    // The equaliser page the fills hand the channel to; null restores the empty page.
    void SetEqPage(ChannelEqPage* page);
    ChannelEqPage& EqPage() { return *eq_; }
    const EditorLook& Look() const { return look_; }
    // True once after any look property changed.
    bool TakeChanged();
    // Look properties written so far.
    long PropertyWrites() const { return writes_; }
    // SelectedInput of the selected slot.
    int ShownChannel() const;
    // The EDIT panel shows the editor for the selected slot (InputParShown).
    bool EditorShown() const;

    // Filling: every channel in turn (the walk), or the channel on show.
    void InitInputParPageInputMix();
    void InitFrmInputPar();
    // One row of the channel on show repainted from the record, nothing stored or sent.
    void ShowReceivedRow(EditorRow row);

    // Painting operations: they show a state the record holds and never send or repeat.
    void PrintLabelFeedback(int channel);
    void LoadInpMutePst(uint32_t mask, int channel);
    void LoadInPhase(uint32_t mask, int channel);
    void LoadMicLine(uint32_t mask, int channel);

    // Switch edits of any channel (the overview panel's cells) and the solo repeat.
    void UpdateInSolo(int channel);
    void LinkImageInSolo(int channel);
    void LoadMutePst(int channel);

    // Value sections: apply the editor's codes (for the channel on show) and repeat them.
    void LoadInGainsSens(int channel);
    void LoadInDly(int channel);
    void LinkLoadInDly(int channel);
    void LoadNG(int channel);
    void LinkLoadNG(int channel);
    void LoadInCmp(int channel);
    void LoadInitCmp(int channel);
    void LinkLoadInCmp(int channel);

    // Pair link and the copy of a channel into its partner.
    void LabelLinkInExtenal(int pair, int state);
    void LoadCopyInCh(int pair);
    void InitPageCopyed(int channel);

    // Events of the editor's controls, for the channel on show.
    void ImageInSolo_Click();
    void InpMutePst_Click();
    void LabelCheckInPhase_Click();
    void LabelCheckPhantom_Click();
    void LabelCheckMicLineChn_Click(int index);
    void LabelFeedback_Click(int unit);
    void LabelLinkIn_Click();
    void ImageCheckNGByp_Click();
    void ImageCheckInCmp_Click();
    void UpDownInGainSens_Change(int code);
    void UpDownInDlyA_Change(int code);
    void UpDownNG_Change(int field, int code);
    void UpDownInCmp_Change(int field, int code);
    // A typed gain in dB to its code, by the scale of the channel on show.
    int GainCodeOfTyped(double db);

private:
    enum class Switch { Solo, MutePreset, Phase, Phantom, Source };

    std::span<uint8_t> Record();
    uint8_t& Byte(int offset, int channel);
    uint32_t MaskValue(const MaskRef& ref);
    int Slot() const;
    int ModelCode() const;
    bool Valid(int channel) const { return channel >= 0 && channel < f_.channels; }
    bool PairIsLinked(int channel) const;
    // The gain's mic scale applies: a channel that can take a microphone, set to MIC.
    bool MicScale(int channel);
    int Send(int code, uint8_t a1, uint8_t a2, uint8_t a3, uint8_t a4 = 0, uint8_t a5 = 0, uint8_t a6 = 0,
             uint8_t a7 = 0);
    template <typename T>
    void Assign(T& field, const T& value);
    void WriteText(ValueLook& field, const std::string& text);
    void SetCode(ValueLook& field, int code, int highest);

    // Filling.
    void ShowHeader(int channel);
    void SetUpSource(int channel);
    // Rows 1-3 (+48V, polarity, source) and rows 5-8 (gain, delay, gate, compressor) of a fill.
    void LoadSwitchRows(int channel);
    void LoadValueRows(int channel);
    void LoadGainRow(int channel);
    void LoadDelayRow(int channel);
    void LoadGateRow(int channel);
    void LoadCmpRow(int channel);
    void PaintLink(int pair);

    // Switches.
    MaskRef MaskOf(Switch s) const;
    void PaintSwitch(Switch s, uint32_t mask, int channel);
    int SendSwitch(Switch s, uint32_t mask, int channel);
    void EditSwitch(Switch s, int channel);
    void RepeatSwitch(Switch s, int channel);
    void PaintPhantom(uint32_t mask, int channel);
    void PaintEditorSolo(uint32_t mask, int channel);
    void LinkSourceToPartner(int channel);

    // Values.
    // The channel's delay as the record holds it, in twentieths of a millisecond.
    int StoredDelay(int channel);
    void LinkGainToPartner(int channel);
    void SetGainLimits(int channel);
    void KeepAttackBelowRelease(int changedField);
    int CopyToPartner(int channel, std::initializer_list<int> offsets);

    ChannelHost& host_;
    const InputParFamily& f_;
    ChannelEqPage emptyEqPage_;
    ChannelEqPage* eq_ = &emptyEqPage_;
    EditorLook look_;
    bool changed_ = true;
    long writes_ = 0;
    // Raised while a fill runs: the record is shown as it is and never written.
    bool filling_ = false;
    // The compressor field the user just set; its text is rewritten even when its code stays.
    int cmpTouched_ = -1;
};

template <typename T>
void ChannelConsole::Assign(T& field, const T& value)
{
    if (field == value)
        return;
    field = value;
    ++writes_;
    changed_ = true;
}

} // namespace qz::channel
