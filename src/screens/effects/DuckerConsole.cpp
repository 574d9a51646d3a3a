/*
 * Turns the ducker controls' events into record bytes, commands and a look for the screen. Codes
 * are clamped into look_ first and then written to the selected slot's record. SendDucker builds
 * its command from that record, so an edit has to store before it sends. flags_ holds the priority
 * switches, and SendPriority carries them into the record's mask. Fills run the other way, from
 * the record to look_ and flags_, and end with PrintDuckerState, which settles the texts and
 * enabled states that the earlier steps set piecemeal.
 */
#include "screens/effects/DuckerConsole.h"

#include "link/CommandFrame.h"
#include "link/ScopedFlag.h"
#include "state/DeviceImage.h"

#include <algorithm>

namespace qz::effects {

namespace {

constexpr int kCmdDucker = 31;
constexpr int kCmdDuckerPriority = 32;
constexpr uint8_t kKindParams = 0;
constexpr uint8_t kKindAttenuation = 1;
constexpr int kLastAtkRelCode = 28;

// Codes count up from the strongest attenuation: code 0 gives "-80", 61 gives "-19" and 80 gives
// "0".
std::string AttText(int code) { return std::to_string(code - kDuckerAttMax); }

} // namespace

DuckerConsole::DuckerConsole(DuckerFeedbackHost& host, int family) : host_(host), map_(DuckerMapFor(family))
{
    // Cells are sized by the window and flags by the channels, 32 against 30 in family 1, so a
    // valid channel indexes both, but a cell number need not index flags_.
    look_.cells.resize(static_cast<size_t>(map_.cells));
    flags_.assign(static_cast<size_t>(map_.channels), 0);
    PlaceCells();
}

// Cell c of either row stands at column c mod 16, so the rows' cells line up.
void DuckerConsole::PlaceCells()
{
    // Cell 17 falls in column 1 and stands at 980 + 735 = 1715, right below cell 1.
    for (int c = 0; c < map_.cells; ++c)
        look_.cells[static_cast<size_t>(c)].left = kDuckerCellLeft + (c % kDuckerCellsPerRow) * kDuckerCellWidth;
}

int DuckerConsole::ParamMax(int f) const { return host_.DuckerMax()[static_cast<size_t>(f)]; }

std::span<uint8_t> DuckerConsole::Record() { return SelectedStateRecord(host_.Image(), map_.family); }

// ---------------------------------------------------------------- filling

void DuckerConsole::InitFrmDucker()
{
    // The Apply calls below reach SendDucker in a fill too; this flag, held until the method
    // returns, tells the host not to send.
    ScopedFlag suppressed(host_.SendingSuppressed());
    PlaceCells();
    const uint32_t mask = ReadMask(Record(), map_.priorityMask);
    for (int ch = 0; ch < map_.channels; ++ch) {
        flags_[static_cast<size_t>(ch)] = MaskBit(mask, ch) ? 1 : 0;
        PrintPriority(ch);
        SetAttCode(ch, RecordByte(map_.duckerAtt + ch));
        // Writes the attenuation over the "0" that PrintPriority gave a priority channel; while
        // the ducker is on, the closing PrintDuckerState puts the "0" back.
        ApplyDuckerAtt(ch, Apply::Fill);
    }
    for (int f = 0; f < kDuckerParams; ++f)
        SetParamCode(f, RecordByte(map_.ParamOffset(f)));
    ApplyDucker(Apply::Fill);
    PrintDuckerEnable();
    PrintDuckerState();
}

// Refreshes one part of the editor from the record: 0 the parameters, 1 the attenuations, 2 the
// priorities. Other values change nothing. Texts are written here directly instead of through the
// Apply methods, so no path leads to SendDucker.
void DuckerConsole::InitFrmDuckerExternal(int tipo)
{
    if (tipo < 0 || tipo > 2)
        return;
    ScopedFlag suppressed(host_.SendingSuppressed());
    switch (tipo) {
    case 0:
        for (int f = 0; f < kDuckerParams; ++f) {
            SetParamCode(f, RecordByte(map_.ParamOffset(f)));
            auto& field = look_.params[static_cast<size_t>(f)];
            field.WriteText(ParamText(f, field.code));
        }
        EnableParams(DuckerOn());
        PrintDuckerEnable();
        break;
    case 1:
        for (int ch = 0; ch < map_.channels; ++ch) {
            SetAttCode(ch, RecordByte(map_.duckerAtt + ch));
            auto& att = look_.cells[static_cast<size_t>(ch)].att;
            att.WriteText(AttText(att.code));
        }
        break;
    default: {
        const uint32_t mask = ReadMask(Record(), map_.priorityMask);
        for (int ch = 0; ch < map_.channels; ++ch) {
            flags_[static_cast<size_t>(ch)] = MaskBit(mask, ch) ? 1 : 0;
            PrintPriority(ch);
        }
        break;
    }
    }
    // Case 1 has just put the attenuation into each text box, priority channels included. With the
    // ducker on, this restores their "0"; in each case it also repaints the overview cells.
    PrintDuckerState();
}

// ---------------------------------------------------------------- parameters

void DuckerConsole::LoadDucker() { ApplyDucker(Apply::Edit); }

// A fill shows the codes as the up/down controls hold them (clamped to their ranges) and
// leaves the record as the mixer holds it.
void DuckerConsole::ApplyDucker(Apply apply)
{
    // An edit stores all four codes, not just the changed one. A record byte above its field's
    // maximum was clamped when the field was filled, so the next edit of a neighbouring parameter
    // replaces it with the clamped code.
    for (int f = 0; f < kDuckerParams; ++f) {
        auto& field = look_.params[static_cast<size_t>(f)];
        field.WriteText(ParamText(f, field.code));
        if (apply == Apply::Edit)
            Record()[static_cast<size_t>(map_.ParamOffset(f))] = static_cast<uint8_t>(field.code);
    }
    EnableParams(DuckerOn());
    SendDucker(kKindParams, 0);
}

void DuckerConsole::UpDownInCmp_Change(int f, int code)
{
    if (host_.ControlsBeingSet() || f < 0 || f >= kDuckerParams)
        return;
    SetParamCode(f, code);
    LoadDucker();
}

void DuckerConsole::SetParamCode(int f, int code)
{
    look_.params[static_cast<size_t>(f)].code = std::clamp(code, 0, ParamMax(f));
}

// For field 0, code 0 reads "-56"; for field 1, code 49 reads "500". The two time fields share one
// table of 29 texts, and the clamp keeps the index inside it whatever maximum the host gives.
std::string DuckerConsole::ParamText(int f, int code) const
{
    switch (f) {
    case 0: return std::to_string(code - 56);
    case 1: return std::to_string(10 * code + 10);
    default: return host_.AtkRelText()[static_cast<size_t>(std::clamp(code, 0, kLastAtkRelCode))];
    }
}

void DuckerConsole::EnableParams(bool enabled)
{
    for (auto& field : look_.params)
        field.enabled = enabled;
}

// ---------------------------------------------------------------- enable switch

void DuckerConsole::LabelDuckerEnable_Click()
{
    // Any value but 1 shows "OFF", so a click on it switches the ducker on.
    uint8_t& on = Record()[static_cast<size_t>(map_.duckerOn)];
    // The reference points into the record, so the prints and SendDucker below already see the new
    // value. The result of the send is not looked at: the switch stays changed after a lost link.
    on = on == 1 ? 0 : 1;
    PrintDuckerEnable();
    PrintDuckerState();
    SendDucker(kKindParams, 0);
}

void DuckerConsole::PrintDuckerEnable() { look_.enable.on = DuckerOn(); }

void DuckerConsole::PrintDuckerState()
{
    // Switching off clears the look of the priority switches but leaves flags_, the attenuation
    // codes and the stored mask alone, so the same priorities come back when the ducker is
    // switched on.
    if (!DuckerOn()) {
        for (int ch = 0; ch < map_.channels; ++ch) {
            DuckerCellLook& cell = look_.cells[static_cast<size_t>(ch)];
            PaintOverviewCell(ch, "OFF", false, false);
            cell.priority = {.on = false, .enabled = false};
            cell.att.enabled = false;
        }
        EnableParams(false);
        return;
    }
    const uint32_t mask = ReadMask(Record(), map_.priorityMask);
    for (int ch = 0; ch < map_.channels; ++ch) {
        DuckerCellLook& cell = look_.cells[static_cast<size_t>(ch)];
        cell.priority.enabled = true;
        if (MaskBit(mask, ch)) {
            cell.att.WriteText("0");
            cell.att.enabled = false;
            PaintOverviewCell(ch, "ON", true, true);
        } else {
            cell.att.enabled = true;
            cell.att.WriteText(AttText(cell.att.code));
            PaintOverviewCell(ch, cell.att.text, true, true);
        }
        // Runs last and takes the editor's cell from flags_, while the overview cell above follows
        // the mask stored in the record.
        PrintPriority(ch);
    }
    EnableParams(true);
}

void DuckerConsole::PaintOverviewCell(int ch, const std::string& caption, bool orange, bool enabled)
{
    host_.PaintOverviewDuckerCell(map_.family, ch, {.caption = caption, .orange = orange, .enabled = enabled});
}

// ---------------------------------------------------------------- priorities

void DuckerConsole::UpdateLabelDuckerPrioroty(int Index)
{
    if (!ValidChannel(Index))
        return;
    int& flag = flags_[static_cast<size_t>(Index)];
    // Works because the constructor and the fills put only 0 or 1 into flags_.
    flag = 1 - flag;
    PrintPriority(Index);
    SendPriority();
}

void DuckerConsole::PrintPriority(int idx)
{
    if (!ValidChannel(idx))
        return;
    DuckerCellLook& cell = look_.cells[static_cast<size_t>(idx)];
    if (flags_[static_cast<size_t>(idx)] != 0) {
        cell.priority.on = true;
        // Only the text becomes "0". att.code keeps the channel's attenuation, which the other
        // branch prints again once the priority is taken away.
        cell.att.WriteText("0");
        cell.att.enabled = false;
    } else {
        cell.priority.on = false;
        cell.att.enabled = true;
        cell.att.WriteText(AttText(cell.att.code));
    }
}

// The stored mask keeps every bit that carries no channel (bits 30 and 31 of family 1).
void DuckerConsole::SendPriority()
{
    look_.sendBusy = true;
    if (sendPointerHook_)
        sendPointerHook_(true);
    const auto record = Record();
    uint32_t mask = ReadMask(record, map_.priorityMask);
    for (int ch = 0; ch < map_.channels; ++ch)
        mask = SetMaskBit(mask, ch, flags_[static_cast<size_t>(ch)] != 0);
    WriteMask(record, map_.priorityMask, mask);
    // Has to follow WriteMask, because it reads the mask back from the record.
    PrintDuckerState();
    CommandArgs args{};
    // Copies the mask bytes as they lie in the record, 2 for family 0 and 4 for family 1; the
    // remaining argument bytes stay 0.
    std::copy_n(record.begin() + map_.priorityMask.first, map_.priorityMask.bytes, args.begin());
    host_.SendCommand(kCmdDuckerPriority, args);
    // The pointer comes back also after a lost link.
    look_.sendBusy = false;
    if (sendPointerHook_)
        sendPointerHook_(false);
}

// ---------------------------------------------------------------- attenuations

void DuckerConsole::LoadDuckerAtt(int Index) { ApplyDuckerAtt(Index, Apply::Edit); }

void DuckerConsole::ApplyDuckerAtt(int ch, Apply apply)
{
    if (!ValidChannel(ch))
        return;
    DuckerFbkFieldLook& att = look_.cells[static_cast<size_t>(ch)].att;
    att.WriteText(AttText(att.code));
    if (apply == Apply::Edit)
        Record()[static_cast<size_t>(map_.duckerAtt + ch)] = static_cast<uint8_t>(att.code);
    // A fill repaints the ducker state once at its end instead of after every channel.
    if (SendDucker(kKindAttenuation, ch) == 0 && apply == Apply::Edit)
        PrintDuckerState();
}

void DuckerConsole::UpDownDuckerAtt_Change(int ch, int code)
{
    if (host_.ControlsBeingSet() || !ValidChannel(ch))
        return;
    SetAttCode(ch, code);
    LoadDuckerAtt(ch);
}

// Accepts raw record bytes as well as control values: a byte of 200 becomes 80. The channel is not
// checked here, so callers must pass a valid one.
void DuckerConsole::SetAttCode(int ch, int code)
{
    look_.cells[static_cast<size_t>(ch)].att.code = std::clamp(code, 0, kDuckerAttMax);
}

// ---------------------------------------------------------------- command 31

int DuckerConsole::SendDucker(uint8_t kind, int channel)
{
    // Both kinds carry the shared settings; kind 1 adds a channel and its attenuation, which are 0
    // in kind 0. Channel 3 at code 61 starts with 1, 3, 61, followed by the five shared bytes.
    const auto record = Record();
    const auto byte = [&](int offset) { return record[static_cast<size_t>(offset)]; };
    const bool one = kind == kKindAttenuation;
    const CommandArgs args{kind,
                           one ? static_cast<uint8_t>(channel) : uint8_t{0},
                           one ? byte(map_.duckerAtt + channel) : uint8_t{0},
                           byte(map_.duckerAtk),
                           byte(map_.duckerRel),
                           byte(map_.duckerHold),
                           byte(map_.duckerThr),
                           byte(map_.duckerOn)};
    return host_.SendCommand(kCmdDucker, args);
}

} // namespace qz::effects
