#pragma once
// The channel editor's equaliser page: the EQ 1-4 bands, EQ Enable, EQ Morph with its cover
// over the third band, the HP Filter and the response graph, each in its place on the editor.
// The editor's fills hand it the channel at the points where the equaliser's sections load;
// it paints, fills its own controls and computes curves there, with sending suppressed by the
// editor. None of these calls writes the record. Until the page exists the editor runs with
// this empty one.

#include <string>

namespace qz::channel {

class ChannelEqPage {
public:
    virtual ~ChannelEqPage() = default;

    // The channel walk, for each channel in turn with SelectedInput on that channel: the EQ
    // Morph switch, the bands (from the normal or the EQ-Morph set, the middle morph gains kept
    // as stored) and the high-pass.
    virtual void LoadChannelOfWalk(int /*channel*/) {}
    // Showing the selected channel: the EQ Morph switch, the bands with the EQ-Morph cover and
    // the middle control's rule, and the high-pass.
    virtual void LoadShownChannel(int /*channel*/) {}
    // After a pair was linked, for its second channel: the bands, the EQ Morph switch and the
    // high-pass loaded from that channel's record, and that channel's curves recomputed,
    // whichever channel the editor shows.
    virtual void LoadCopiedChannel(int /*channel*/) {}

    // The editor's public equaliser operations, which the overview panel's EQ and HP cells and
    // the mixer's reports reach through the editor.
    virtual void LabelCheckEqMorphExternal() {}
    virtual void UpdateCheckEqByp(int /*channel*/) {}
    virtual void EqFlatfromExternal() {}
    virtual void LoadEqFilter(int /*channel*/, int /*band*/) {}
    virtual void LinkLoadEqFilter(int /*channel*/, int /*band*/) {}
    virtual void UpgradeImageBypHpIn(int /*channel*/) {}
    virtual void LoadInHP(int /*channel*/) {}
    virtual void LoadInHPExternal(int /*channel*/) {}
    virtual void LinkLoadInHP(int /*channel*/) {}
    // A reported band's values on its controls, and the curves of the channel on show redrawn
    // from the record; they only paint.
    virtual void SetBandControls(int /*band*/, int /*type*/, int /*gain*/, int /*q*/, const std::string& /*frequency*/) {}
    virtual void Grafica_filtro_Inp(int /*band*/) {}
    virtual void graf_hp_Inp() {}
};

} // namespace qz::channel
