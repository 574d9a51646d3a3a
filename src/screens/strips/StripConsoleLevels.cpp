/*
 * Carries level and pan edits from the control to the look, the record, the overview and the
 * mixer, and on to the linked partner. User edits first put a position into the look; ApplyLevel
 * or ApplyPan then derives the rest from it. The Show methods go the other way, from record to
 * look, and send nothing. The Update methods send what the record already holds for a send view,
 * which need not be the one on screen.
 */
#include "screens/strips/StripConsole.h"

#include "screens/strips/PanToolTip.h"
#include "screens/strips/StripCommands.h"
#include "screens/strips/StripViewTable.h"
#include "screens/strips/TypedLevel.h"
#include "state/ValueLaws.h"

#include <algorithm>

namespace qz::strips {

// ---------------------------------------------------------------- level fader

void StripConsole::ApplyLevel(int index, bool storeInRecord)
{
    const int view = View();
    const auto cell = LevelCellOf(map_, view, index);
    // A strip with no level cell in this view is left alone: no text, no record write, no command.
    if (!cell)
        return;
    StripLook& look = At(index);
    const int position = std::clamp(look.sliderPosition, 0, faderRange_);
    // The code counts down from the range: position 150 of 191 is code 41, and position 0 is the
    // highest code.
    const auto code = static_cast<uint8_t>(faderRange_ - position);
    if (storeInRecord)
        Record()[static_cast<size_t>(cell->recordOffset)] = code;
    Assign(index, look.levelText, FaderCodeToText(code));
    // Raised even if the text is the same, so the strip is still marked as changed and a box
    // holding half-typed text can be rewritten.
    Assign(index, look.levelTextWrites, look.levelTextWrites + 1);
    Assign(index, look.knobTop, kKnobTopHigh + kKnobTravel * position / faderRange_);
    if (map_.family == 0)
        host_.OverviewRedrawAll();
    else
        host_.OverviewUpdateFaderInfo(index, view);
    // Sent whether or not the record was written, and always with the clamped code.
    host_.SendCommand(kCmdLevel, CommandArgs(cell->subCode, code, cell->channelByte, cell->busByte));
}

void StripConsole::LoadInGainsFader(int index)
{
    if (index >= 0 && index < map_.strips)
        ApplyLevel(index, true);
}

void StripConsole::LinkLoadInGainsFader(int idx)
{
    if (idx < 0 || idx >= map_.strips || !PairIsLinked(idx))
        return;
    // The partner takes over the slider position and goes straight to ApplyLevel, not back through
    // this method, so the two strips cannot keep triggering each other.
    const int partner = PartnerOf(idx);
    Assign(partner, At(partner).sliderPosition, At(idx).sliderPosition);
    ApplyLevel(partner, true);
}

void StripConsole::UserLevelEdit(int ch)
{
    LoadInGainsFader(ch);
    LinkLoadInGainsFader(ch);
}

void StripConsole::ShowLevel(int index, int position, int code)
{
    StripLook& look = At(index);
    Assign(index, look.sliderPosition, std::clamp(position, 0, faderRange_));
    Assign(index, look.levelText, FaderCodeToText(static_cast<uint8_t>(std::min(code, faderRange_))));
    Assign(index, look.levelTextWrites, look.levelTextWrites + 1);
    Assign(index, look.knobTop, kKnobTopHigh + kKnobTravel * look.sliderPosition / faderRange_);
}

void StripConsole::ShowLevelFromRecord(int index)
{
    if (index < 0 || index >= map_.strips)
        return;
    const auto cell = LevelCellOf(map_, View(), index);
    if (!cell)
        return;
    const int code = Record()[static_cast<size_t>(cell->recordOffset)];
    // With a range of 191 a stored 200 shows as position 0 with the text of code 191.
    ShowLevel(index, faderRange_ - std::min(code, faderRange_), code);
}

void StripConsole::UpdateInGainsFader(int index, int tmpModeView)
{
    if (LayoutOfView(map_, tmpModeView) != StripLayout::Send)
        return;
    // The same cell the strip edits, so a linked effect pair's second member is addressed too.
    const auto cell = LevelCellOf(map_, tmpModeView, index);
    if (!cell)
        return;
    const uint8_t value = Record()[static_cast<size_t>(cell->recordOffset)];
    // A nonzero result means the send failed, and the strip then keeps showing its old level.
    if (host_.SendCommand(kCmdLevel, CommandArgs(cell->subCode, value, cell->channelByte, cell->busByte)) != 0)
        return;
    if (tmpModeView == View())
        ShowLevel(index, faderRange_ - std::min<int>(value, faderRange_), value);
}

void StripConsole::UpdateLinkInGainsFader(int idx, int tmpModeView)
{
    if (LayoutOfView(map_, tmpModeView) != StripLayout::Send || idx < 0 || idx >= map_.strips ||
        !PairIsLinked(idx))
        return;
    const int partner = PartnerOf(idx);
    const auto from = LevelCellOf(map_, tmpModeView, idx);
    const auto to = LevelCellOf(map_, tmpModeView, partner);
    if (!from || !to)
        return;
    auto record = Record();
    const uint8_t value = record[static_cast<size_t>(from->recordOffset)];
    // Copied before sending, so the record keeps the new partner level even when the send fails
    // and the screen is not updated.
    record[static_cast<size_t>(to->recordOffset)] = value;
    if (host_.SendCommand(kCmdLevel, CommandArgs(to->subCode, value, to->channelByte, to->busByte)) != 0)
        return;
    // The partner's fader follows strip idx's, whose own send may have been lost; its box shows
    // the level just copied.
    if (tmpModeView == View())
        ShowLevel(partner, At(idx).sliderPosition, value);
}

void StripConsole::FaderUserMoved(int ch, int position)
{
    if (ch < 0 || ch >= map_.strips)
        return;
    // ApplyLevel reads the position from the look, so it has to be there before the edit runs.
    Assign(ch, At(ch).sliderPosition, std::clamp(position, 0, faderRange_));
    UserLevelEdit(ch);
}

LevelKeyOutcome StripConsole::LevelKeyPress(int ch, int keyCode, const QString& boxText)
{
    // Keys without a character, and any key while the program sets controls, go on to the box
    // unjudged.
    if (host_.ControlsBeingSet() || keyCode < 0)
        return LevelKeyOutcome::Pass;
    const LevelKey key = JudgeLevelKey(keyCode, boxText);
    if (key.value && ch >= 0 && ch < map_.strips) {
        // A finished entry becomes a slider position and then follows the same path as a fader
        // move, linked partner included.
        Assign(ch, At(ch).sliderPosition, faderRange_ - TypedLevelCode(*key.value, faderRange_));
        UserLevelEdit(ch);
    }
    return key.outcome;
}

// ---------------------------------------------------------------- pan

void StripConsole::ShowPanPosition(int index)
{
    StripLook& look = At(index);
    const int v = std::clamp(look.panPosition, 0, kPanRange);
    Assign(index, look.panKnobLeft, kPanKnobLeft + kPanTravel * v / kPanRange);
    // The tip gets the clamped position, so it agrees with the knob even if the look holds a value
    // out of range.
    Assign(index, look.panToolTip, PanToolTip(host_.PanText(), v));
}

void StripConsole::ApplyPan(int index, bool storeInRecord)
{
    const int v = std::clamp(At(index).panPosition, 0, kPanRange);
    // storeInRecord is false when the fill meets a pan beyond the range; the record then keeps its
    // byte while knob and command use the limit.
    if (storeInRecord)
        Record()[static_cast<size_t>(map_.inPan + index)] = static_cast<uint8_t>(v);
    ShowPanPosition(index);
    host_.SendCommand(kCmdLevel, CommandArgs(kLevelInPan, static_cast<uint8_t>(v), static_cast<uint8_t>(index), 0));
}

void StripConsole::LoadInPan(int index)
{
    // Pan is applied in view 0 only; elsewhere PanUserMoved changes the look's position and
    // nothing is stored or sent.
    if (View() != 0 || index < 0 || index >= map_.strips)
        return;
    ApplyPan(index, true);
}

void StripConsole::ShowPanFromRecord(int index)
{
    if (View() != 0 || index < 0 || index >= map_.strips)
        return;
    const int pan = Record()[static_cast<size_t>(map_.inPan + index)];
    // Limited for display only; the record's byte is not rewritten.
    Assign(index, At(index).panPosition, std::min(pan, kPanRange));
    ShowPanPosition(index);
}

void StripConsole::PanUserMoved(int ch, int position)
{
    if (ch < 0 || ch >= map_.strips)
        return;
    Assign(ch, At(ch).panPosition, std::clamp(position, 0, kPanRange));
    LoadInPan(ch);
}


} // namespace qz::strips
