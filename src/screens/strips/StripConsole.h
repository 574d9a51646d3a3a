#pragma once
// The input strips of one family as the user works them: filling them from the selected slot's
// record for its strip view, every strip edit (record, look, command, linked partner), the
// 28-channel order and paging, and the strip meters. The screens FrmInputMix and
// FrmInputMix28 show its looks and pass their control events to it.

#include "screens/strips/GroupTableWrite.h"
#include "screens/strips/StripHost.h"
#include "screens/strips/StripLook.h"
#include "screens/strips/StripOrderFile.h"
#include "screens/strips/StripPager.h"
#include "screens/strips/StripRecordMap.h"
#include "screens/strips/TypedLevel.h"
#include "state/MeterDecode.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace qz::strips {

class StripConsole {
public:
    StripConsole(StripHost& host, int family);

    int Family() const { return map_.family; }
    int Strips() const { return map_.strips; }
    int FaderRange() const { return faderRange_; }
    const StripLook& Look(int strip) const { return looks_[static_cast<size_t>(strip)]; }
    // Calls visit(strip, change) for each strip whose look changed since the last call, in
    // ascending order, and clears the marks.
    template <typename Visit>
    void TakeChanges(Visit visit);
    // Look properties written so far.
    long PropertyWrites() const { return writes_; }

    // Filling and selection.
    void InitFrmInputMix();
    void LabelInChn_Click(int index);
    // The strip's source caption, for the channel editor and received source changes; filling
    // leaves it as it is.
    void SetInMicLineCaption(int index, const std::string& caption);
    // The polarity and +48V indicators and a pair's link marks, as the channel editor paints them.
    void SetPhaseMark(int index, bool on);
    void SetPhantomMark(int index, bool on);
    void SetLinkMarks(int pair, bool shown);

    // Level fader and typed level.
    void LoadInGainsFader(int index);
    void LinkLoadInGainsFader(int idx);
    void UpdateInGainsFader(int index, int tmpModeView);
    void UpdateLinkInGainsFader(int idx, int tmpModeView);
    // The user moved a fader knob (drag step, key or double click) to a slider position.
    void FaderUserMoved(int ch, int position);
    // Another client's change: the strip shows the level its view's cell holds, clamped to the
    // view's range; the record keeps the received byte and nothing is sent.
    void ShowLevelFromRecord(int index);
    // A key typed into a level box (its character code, -1 for keys that type none).
    LevelKeyOutcome LevelKeyPress(int ch, int keyCode, const QString& boxText);

    // Pan.
    void LoadInPan(int index);
    void PanUserMoved(int ch, int position);
    // Another client's pan, shown in the main view as the record holds it; nothing is stored or sent.
    void ShowPanFromRecord(int index);
    // Double clicks on the knobs do nothing while the program sets controls.
    bool DoubleClickAllowed() const { return !host_.ControlsBeingSet(); }

    // Mute, solo and the listen picks.
    void LoadInMuteVal(uint32_t x, int idx);
    void LoadInSolo(uint32_t x, int idx);
    void LoadInAuxPaflVal(uint32_t x, int idx);
    void LoadInpSoloPafl(uint32_t x, int idx);
    void ImageInMute_Click(int index);
    void ImageInSolo_Click(int index);
    void SoloPick_Click(int index, bool afl);
    void SendPick_Click(int index, bool afl);

    // Mute and solo groups.
    void LoadInMuteGroupVal(uint32_t x, int idx, int nImg);
    void LoadInSoloGroupVal(uint32_t x, int idx, int nImg);
    void StoreGroupToEeprom();
    void StoreSoloGroupToEeprom();
    void MuteGroup_Click(int index, int group);
    void SoloGroup_Click(int index, int group);

    // DCA membership.
    void LoadImgDCAAFL(int x, int idx, int tipo);
    void EnableDisbaleDCADest(int sourceType, int idx, int fEnDis);
    void LinkLoadImageEnableDCA_AFL(int idx, int tipo);
    void Dca_Click(int index, int dca);

    // Order and paging of the 28-channel family.
    void LoadStripOrder();
    const StripOrder& Order() const { return order_; }
    void SetInputStripOrder(const std::array<int16_t, kOrderedInputStrips>& order);
    // The effect-return order is read with the input order and kept here for the return strips.
    void SetEfxStripOrder(const std::array<int16_t, kOrderedEfxStrips>& order);
    void InitilaizePosition();
    void ShowChannelfader(bool show, int nch);
    StripPager& Pager() { return pager_; }
    // Scroll button pressed / released and the repeat tick; true when the frames moved.
    StripPager::Press ScrollButtonDown(int index);
    void ScrollButtonUp();
    bool ScrollRepeatTick();
    void ScrollTo(int scroll);

    // Meters, from the decoded meter answer of the selected slot.
    void PaintInputStripMeters(const MeterValues& meters, int view);
    void PaintGateLeds(const MeterValues& meters);
    void PaintInputGainReduction(const MeterValues& meters, int view);

private:
    std::span<uint8_t> Record();
    int Slot() const;
    int View() const;
    bool PairIsLinked(int channel) const;
    StripLook& At(int strip) { return looks_[static_cast<size_t>(strip)]; }
    template <typename T>
    void Assign(int strip, T& field, const T& value);
    // The same for the meter properties, which a strip shows on their own.
    template <typename T>
    void AssignMeter(int strip, T& field, const T& value);
    template <typename T>
    void Write(int strip, T& field, const T& value, StripChange change);

    void LayOut(int strip, StripLayout layout);
    void ApplyLevel(int index, bool storeInRecord);
    // Slider at the position, knob by the position law, the code's text in the box; nothing is
    // stored or sent.
    void ShowLevel(int index, int position, int code);
    void ApplyPan(int index, bool storeInRecord);
    // Knob and tool tip of the strip's pan position.
    void ShowPanPosition(int index);
    void UserLevelEdit(int ch);
    void PaintColumn(int strip, bool left, const MeterValues& meters, int meter, int scaleMode, float rest);

    void LinkMuteToPartner(int ch);
    void LinkSoloToPartner(int ch);
    void LinkSendPickToPartner(int ch);
    void LinkSoloPickToPartner(int ch);
    void ToggleGroupMember(GroupKind kind, int idx, int g);
    void LinkGroupToPartner(GroupKind kind, int idx, int g);
    void ToggleDcaMember(int idx, int d);

    StripHost& host_;
    const StripRecordMap& map_;
    std::vector<StripLook> looks_;
    std::vector<StripChange> changes_;
    long writes_ = 0;
    int faderRange_ = 191;
    StripOrder order_ = IdentityStripOrder();
    StripPager pager_;
};

template <typename Visit>
void StripConsole::TakeChanges(Visit visit)
{
    for (int i = 0; i < map_.strips; ++i) {
        StripChange& change = changes_[static_cast<size_t>(i)];
        if (change == StripChange::None)
            continue;
        const StripChange taken = change;
        change = StripChange::None;
        visit(i, taken);
    }
}

// Writes a look property only when it changes, and remembers the strip for repainting.
template <typename T>
void StripConsole::Assign(int strip, T& field, const T& value)
{
    Write(strip, field, value, StripChange::Whole);
}

template <typename T>
void StripConsole::AssignMeter(int strip, T& field, const T& value)
{
    Write(strip, field, value, StripChange::Meters);
}

template <typename T>
void StripConsole::Write(int strip, T& field, const T& value, StripChange change)
{
    if (field == value)
        return;
    field = value;
    ++writes_;
    StripChange& mark = changes_[static_cast<size_t>(strip)];
    mark = std::max(mark, change);
}

} // namespace qz::strips
