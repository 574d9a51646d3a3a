#pragma once
// The channel editor's equaliser page of one family as the user works it: the four bands in
// their normal or EQ Morph set, the EQ Enable, EQ Morph and band bypass switches, the band
// fields, the graph handles and the high-pass, each edit stored, shown, sent and repeated on a
// linked partner; the editor's fills and the mixer's reports shown without writing the record.
// The page widget shows its look and passes its control events to it.

#include "screens/channel_eq/EqBandValues.h"
#include "screens/channel_eq/EqHost.h"
#include "screens/channel_eq/EqLook.h"
#include "screens/channel_eq/EqRecordMap.h"
#include "screens/channel_eq/ModGraph.h"

#include <cstdint>
#include <span>
#include <string>

namespace qz::channel_eq {

class EqConsole {
public:
    EqConsole(EqHost& host, int family);

    int Family() const { return map_.family; }
    const EqLook& Look() const { return look_; }
    const ModGraph& Graph() const { return graph_; }
    // True once after any look property changed.
    bool TakeChanged();
    // SelectedInput of the selected slot.
    int ShownChannel() const;

    // The editor's fills: a channel of the walk, the channel on show, and a pair's second
    // channel after the copy (its curves recomputed, its overview cells painted, the editor
    // left alone when it shows the other channel). They show the record and never write it.
    void LoadChannelOfWalk(int channel);
    void LoadShownChannel(int channel);
    void LoadCopiedChannel(int channel);

    // Band apply. For an edit (EqSendEnabled = 1) the controls of the channel on show are
    // stored; otherwise the record is shown as it is. A channel not on show keeps its record.
    void LoadEqFilter(int channel, int band);
    void LinkLoadEqFilter(int channel, int band);
    // A reported band's type, gain and Q codes and frequency text on its controls, before its
    // apply shows it; nothing is stored.
    void SetBandControls(int band, int type, int gain, int q, const std::string& frequency);
    // Curves of the channel on show, from the record.
    void Grafica_filtro_Inp(int band);
    void graf_hp_Inp();

    // EQ Morph.
    void PrintEqMorph(uint32_t mask, int channel);
    void LabelCheckEqMorphExternal();
    // EQ Enable: the editor's switch and the overview panel's cell of any channel.
    void UpdateCheckEqByp(int channel);
    // A reported EQ flat of the channel on show: every band at 0 dB, nothing stored or sent.
    // The received side calls it only when EqFlatShows holds for the flattened channel and set.
    void EqFlatfromExternal();
    bool EqFlatShows(int channel, bool morphSet) const;

    // High-pass.
    void LoadInHP(int channel);
    void LoadInHPExternal(int channel);
    void LinkLoadInHP(int channel);
    void UpgradeImageBypHpIn(int channel);

    // Events of the page's controls, for the channel on show.
    void LabelCheckEqMorph_Click();
    void LabelCheckEqByp_Click();
    void ImageCheckEqSByp_Click(int band);
    void UDEqType_Change(int band, int code);
    void UDEqGain_Change(int band, int code);
    void UDEqQ_Change(int band, int code);
    // The frequency text after Enter or a drag step (the field has clamped it).
    void TxtEqFreq_Apply(int band, const std::string& text);
    void ImageBypHpIn_Click();
    void TxtHpF_Apply(const std::string& text);
    // Graph handles 0..3 (bands) and 4 (high-pass); x, y are the pointer in the handle, twips.
    void Label5_MouseDown(int index);
    void Label5_MouseMove(int index, double x, double y);
    void Label5_MouseUp(int index);

    // Flags of the equaliser: 1 lets the band apply send; raised while EQ Morph reloads bands.
    int EqSendEnabled = 0;
    bool EqBandsReloading = false;

private:
    std::span<uint8_t> Record() const;
    uint8_t& Byte(int offset);
    uint8_t& BandByte(int field, int channel, int band);
    int Slot() const;
    bool Valid(int channel) const { return channel >= 0 && channel < map_.channels; }
    bool Shown(int channel) const { return channel == ShownChannel(); }
    bool PairIsLinked(int channel) const;
    EqBandReader Reader() const;
    int Send(int code, uint8_t a1, uint8_t a2, uint8_t a3 = 0, uint8_t a4 = 0, uint8_t a5 = 0, uint8_t a6 = 0,
             uint8_t a7 = 0, uint8_t a8 = 0);
    template <typename T>
    void Assign(T& field, const T& value);
    void WriteText(EqFieldLook& field, const std::string& text);
    void SetCode(EqFieldLook& field, int code, int highest);

    // Band apply, the editor's part.
    void NormalBandSteps(int channel, int band, bool store);
    void MorphBandSteps(int channel, int band, bool store);
    void PaintNormalSet(int channel);
    void PaintMorphSet(int channel);
    void PaintEqSwitch(bool eqOff);
    void PaintPeqCell(int channel);
    int SendBand(int channel, int band, bool morphSet);
    // Loads the band's controls from the record (the morph set's middle control by its rule),
    // then shows the band without storing or sending.
    void ShowBandFromRecord(int channel, int band);
    void ShowMorphCover(bool shown);
    // The bands of the channel on show in the set its EQ Morph bit chooses, with the cover.
    void ShowBands(int channel);
    // The EQ Morph change-over of the channel on show: bands reloaded, curves redrawn.
    void ChangeOver(int channel);
    void LinkEqMorphToPartner(int channel);
    void LinkEqEnableToPartner(int channel);
    // Shows a channel's EQ Enable state: the editor for the channel on show, else the cell.
    void EqRepaint(int channel);
    // The edit sequence of a band: store, curves, partner.
    void ApplyBandEdit(int band);

    // High-pass.
    void HighPassSteps(int channel, bool store);
    void PaintHpCell(int channel);
    void ApplyHighPassEdit();

    // Handles.
    void MoveBandHandle(int band, bool horizontal, double x, double y);
    void MoveHighPassHandle(double x);

    EqHost& host_;
    const EqRecordMap& map_;
    ModGraph graph_;
    EqLook look_;
    bool changed_ = true;
    bool dragActive_ = false;
    bool handleDragged_ = false;
};

template <typename T>
void EqConsole::Assign(T& field, const T& value)
{
    if (field == value)
        return;
    field = value;
    changed_ = true;
}

} // namespace qz::channel_eq
