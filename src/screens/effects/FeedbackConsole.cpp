/*
 * Keeps a look of the two feedback units in step with the selected slot's record and sends a
 * unit's settings on. A click handler changes the record, then the look, then the host's overview
 * labels, and last calls SendFeedback, which reads the record again, so the write has to come
 * before the send. A displacement goes the other way round: its code enters the look first, and
 * LoadFreqFeedback copies it into the record for an edit but not for a fill.
 */
#include "screens/effects/FeedbackConsole.h"

#include "link/CommandFrame.h"
#include "link/ScopedFlag.h"
#include "platform/ui/NumberText.h"
#include "platform/ui/PromptService.h"
#include "state/ChannelMask.h"
#include "state/DeviceImage.h"

#include <algorithm>

namespace qz::effects {

namespace {

// SendFeedback puts the target first in the arguments and the unit number second.
constexpr int kCmdFeedback = 42;
constexpr uint8_t kTargetInputUnit = 0;

// Code 5 gives 2.0 + 0.5 x 5 = 4.5.
std::string DisplacementText(int code) { return ui::FormatNumber(2.0 + 0.5 * code, 1).toStdString(); }

} // namespace

FeedbackConsole::FeedbackConsole(DuckerFeedbackHost& host, int family) : host_(host), map_(FeedbackMapFor(family))
{
    // One flag for each source choice with "NONE" included, so 9 or 17 for each unit.
    for (auto& unit : look_.units)
        unit.lit.assign(static_cast<size_t>(map_.choices), false);
}

std::span<uint8_t> FeedbackConsole::Record() { return SelectedStateRecord(host_.Image(), map_.family); }

// A set bit means off, the reverse of the look's enable switch.
bool FeedbackConsole::UnitOff(int u) { return MaskBit(RecordByte(map_.fbkOffMask), u); }

void FeedbackConsole::InitFrmEditFeeback()
{
    // Filling passes through SendFeedback as well, so the flag must cover the whole fill;
    // otherwise opening the editor would send both units.
    ScopedFlag suppressed(host_.SendingSuppressed());
    PrintFbkBypass(0);
    PrintFbkBypass(1);
    // The codes must be in the look before LoadFreqFeedback reads them there. A stored 15 is shown
    // as 12, while the record keeps 15.
    for (int u = 0; u < kFeedbackUnits; ++u)
        look_.units[static_cast<size_t>(u)].displacement.code =
            std::min<int>(RecordByte(map_.fbkFreqDisp + u), kFreqDispMax);
    LoadFreqFeedback(0, Apply::Fill);
    LoadFreqFeedback(1, Apply::Fill);
    for (int u = 0; u < kFeedbackUnits; ++u)
        PrintSrcChnFbk(u, RecordByte(map_.fbkSrcChn + u));
}

void FeedbackConsole::PrintFbkBypass(int Index)
{
    if (Index < 0 || Index >= kFeedbackUnits)
        return;
    look_.units[static_cast<size_t>(Index)].enable.on = !UnitOff(Index);
}

void FeedbackConsole::ShowFreqFeedback(int Index, int code)
{
    if (Index < 0 || Index >= kFeedbackUnits)
        return;
    look_.units[static_cast<size_t>(Index)].displacement.code = std::clamp(code, 0, kFreqDispMax);
    LoadFreqFeedback(Index, Apply::Fill);
}

// A stored source beyond the unit's choices lights none of them.
void FeedbackConsole::PrintSrcChnFbk(int ntype, int Index)
{
    if (ntype < 0 || ntype >= kFeedbackUnits)
        return;
    std::vector<bool>& lit = look_.units[static_cast<size_t>(ntype)].lit;
    std::fill(lit.begin(), lit.end(), false);
    if (Index >= 0 && Index < map_.choices)
        lit[static_cast<size_t>(Index)] = true;
}

void FeedbackConsole::LabelCheckFbkByp_Click(int Index)
{
    if (Index < 0 || Index >= kFeedbackUnits)
        return;
    const MaskRef ref{map_.fbkOffMask, 1, 1};
    const auto record = Record();
    // The mask holds both units' bits; only this unit's bit is flipped and the other is written
    // back as read.
    WriteMask(record, ref, ToggleMaskBit(ReadMask(record, ref), Index));
    PrintFbkBypass(Index);
    host_.RefreshFbkLabelExtenal(map_.family);
    SendFeedback(Index);
}

void FeedbackConsole::LabelFeedback_Click(int Index)
{
    if (Index < 0 || Index >= kFeedbackUnits * map_.choices)
        return;
    // With 17 choices, index 20 is unit 20 / 17 = 1 and choice 20 % 17 = 3.
    const int u = Index / map_.choices;
    const int j = Index % map_.choices;
    const int other = RecordByte(map_.fbkSrcChn + 1 - u);
    // Both units may be on choice 0, "NONE", at once, but not on the same channel. The refusal
    // comes before any change, and the message counts units from 1, so unit 0 is told about number
    // 2.
    if (j == other && other != 0) {
        ui::PromptService::instance().tell(
            QStringLiteral("The channel is already assigned to Feedback Eliminator %1").arg(u == 0 ? 2 : 1),
            QStringLiteral("Channel Assignment"), ui::PromptIcon::Warning);
        return;
    }
    uint8_t& source = Record()[static_cast<size_t>(map_.fbkSrcChn + u)];
    // Choosing the current source again writes and sends nothing.
    if (j == source)
        return;
    source = static_cast<uint8_t>(j);
    PrintSrcChnFbk(u, j);
    host_.RefreshFbkLabelExtenal(map_.family);
    SendFeedback(u);
}

void FeedbackConsole::UpDownFreqFeedback_Change(int Index, int code)
{
    if (host_.ControlsBeingSet() || Index < 0 || Index >= kFeedbackUnits)
        return;
    look_.units[static_cast<size_t>(Index)].displacement.code = std::clamp(code, 0, kFreqDispMax);
    LoadFreqFeedback(Index, Apply::Edit);
}

// The fill shows the code as the up/down control holds it and leaves the record as it is.
void FeedbackConsole::LoadFreqFeedback(int Index, Apply apply)
{
    if (Index < 0 || Index >= kFeedbackUnits)
        return;
    DuckerFbkFieldLook& field = look_.units[static_cast<size_t>(Index)].displacement;
    if (apply != Apply::Fill)
        Record()[static_cast<size_t>(map_.fbkFreqDisp + Index)] = static_cast<uint8_t>(field.code);
    field.WriteText(DisplacementText(field.code));
    SendFeedback(Index);
}

void FeedbackConsole::SendFeedback(int u)
{
    // The bytes come from the record, not from the look.
    const CommandArgs args{kTargetInputUnit,
                           static_cast<uint8_t>(u),
                           RecordByte(map_.fbkSrcChn + u),
                           static_cast<uint8_t>(UnitOff(u) ? 1 : 0),
                           RecordByte(map_.fbkFreqDisp + u),
                           0,
                           0,
                           0};
    host_.SendCommand(kCmdFeedback, args);
}

} // namespace qz::effects
