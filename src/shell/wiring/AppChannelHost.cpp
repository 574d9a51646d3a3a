/*
 * Carries the channel editor's reads, edits and repaints to the rest of the program through the
 * one context reference it holds. Flags come back as references into the link, so a write by the
 * editor is seen by other code that uses the same flag. Strip marks and overview cells look up the
 * family's screen at the moment of the call and are dropped when the lookup gives null. The
 * overview cells are passed no value from here, so the record must hold the new setting before the
 * call.
 */
#include "shell/wiring/AppChannelHost.h"

#include "screens/overview/FrmInfoMain.h"
#include "screens/strips/InputStripScreen.h"
#include "shell/AppContext.h"
#include "shell/wiring/FamilyScreens.h"

#include <algorithm>

namespace qz {

namespace {

// A slot outside the range lands on the nearest end instead of outside the array: -1 gives 0, and
// kSlotCount gives kSlotCount - 1.
size_t SlotIndex(int slot) { return static_cast<size_t>(std::clamp(slot, 0, kSlotCount - 1)); }

} // namespace

AppChannelHost::AppChannelHost(AppContext& ctx) : ctx_(ctx) {}

DeviceImage& AppChannelHost::Image() { return ctx_.Image; }

int AppChannelHost::SelectedInput(int slot) const { return ctx_.Strips.SelectedInput(slot); }

void AppChannelHost::SetSelectedInput(int slot, int channel) { ctx_.Strips.SetSelectedInput(slot, channel); }

int AppChannelHost::PairLinked(int family, int slot, int pair) const { return ctx_.Strips.PairLinked(family, slot, pair); }

void AppChannelHost::SetPairLinked(int family, int slot, int pair, int state)
{
    const auto value = static_cast<int16_t>(state);
    const auto p = static_cast<size_t>(pair);
    // The two families have separate tables, so the bound for the pair is taken from the table
    // about to be written. The pair >= 0 test is needed because a negative pair has already become
    // a huge p. An unknown family or a pair out of range changes nothing, while a bad slot is
    // clamped and still written.
    if (family == 1 && pair >= 0 && p < ctx_.Strips.PairLinked28[0].size())
        ctx_.Strips.PairLinked28[SlotIndex(slot)][p] = value;
    else if (family == 0 && pair >= 0 && p < ctx_.Strips.PairLinked16[0].size())
        ctx_.Strips.PairLinked16[SlotIndex(slot)][p] = value;
}

bool& AppChannelHost::SendingSuppressed() { return ctx_.Link.SendingSuppressed; }

bool& AppChannelHost::ControlsBeingSet() { return ctx_.Link.ControlsBeingSet; }

int AppChannelHost::SendCommand(int code, const std::array<uint8_t, 8>& args) { return ctx_.Strips.SendCommand(code, args); }

void AppChannelHost::StripPhaseMark(int family, int channel, bool on)
{
    if (auto* strips = InputStripsOf(ctx_, family))
        strips->SetPhaseMark(channel, on);
}

void AppChannelHost::StripPhantomMark(int family, int channel, bool on)
{
    if (auto* strips = InputStripsOf(ctx_, family))
        strips->SetPhantomMark(channel, on);
}

void AppChannelHost::StripSourceCaption(int family, int channel, const std::string& caption)
{
    if (auto* strips = InputStripsOf(ctx_, family))
        strips->SetInMicLineCaption(channel, caption);
}

void AppChannelHost::StripLinkMarks(int family, int pair, bool shown)
{
    if (auto* strips = InputStripsOf(ctx_, family))
        strips->SetLinkMarks(pair, shown);
}

void AppChannelHost::StripSolo(int family, uint32_t soloMask, int channel)
{
    if (auto* strips = InputStripsOf(ctx_, family))
        strips->LoadInSolo(soloMask, channel);
}

void AppChannelHost::StripSoloPick(int family, uint32_t pickMask, int channel)
{
    if (auto* strips = InputStripsOf(ctx_, family))
        strips->LoadInpSoloPafl(pickMask, channel);
}

// The context's fills take a MixerFamily, so the editor's plain family number is converted first.
void AppChannelHost::InitFrmInputMix(int family) { ctx_.InitFrmInputMix(FamilyOf(family)); }
void AppChannelHost::InitStatusInfo(int family) { ctx_.InitStatusInfo(FamilyOf(family)); }
void AppChannelHost::InitFrmEditFeeback(int family) { ctx_.InitFrmEditFeeback(FamilyOf(family)); }
void AppChannelHost::InitFrmDucker(int family) { ctx_.InitFrmDucker(FamilyOf(family)); }

void AppChannelHost::OverviewGainCell(int family, int channel, const std::string&)
{
    if (auto* panel = ctx_.Overview.Panel(family))
        panel->PaintGainCell(channel);
}

void AppChannelHost::OverviewDelayCell(int family, int channel, const std::string&)
{
    if (auto* panel = ctx_.Overview.Panel(family))
        panel->PaintDelayCell(channel);
}

void AppChannelHost::OverviewOnOffCell(int family, channel::InfoCell cell, int channel, bool)
{
    auto* panel = ctx_.Overview.Panel(family);
    if (panel == nullptr)
        return;
    // There is no default branch, so a cell kind that is not listed here paints nothing.
    switch (cell) {
    case channel::InfoCell::Gate: panel->PaintGateCell(channel); break;
    case channel::InfoCell::Compressor: panel->PaintCmpCell(channel); break;
    case channel::InfoCell::MutePreset: panel->PaintMutePstCell(channel); break;
    case channel::InfoCell::Peq: panel->PaintPeqCell(channel); break;
    case channel::InfoCell::HighPass: panel->PaintHpCell(channel); break;
    }
}

void AppChannelHost::OverviewFeedbackCells(int family)
{
    if (auto* panel = ctx_.Overview.Panel(family))
        panel->RefreshFbkLabelExtenal();
}

} // namespace qz
