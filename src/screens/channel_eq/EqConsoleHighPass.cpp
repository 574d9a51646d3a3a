// The input high-pass: its switch, frequency field and overview cell, and the partner repeat.

#include "screens/channel_eq/EqConsole.h"

#include "screens/channel_eq/EqTexts.h"

#include <algorithm>
#include <cmath>

namespace qz::channel_eq {

namespace {

constexpr int kHighPassCommand = 14;
constexpr uint8_t kInputTarget = 0;

} // namespace

// Brings field, record and handle into line, with the field's text as the source. Text that is no
// number is first replaced by the record's frequency, and a number out of range by the nearest
// limit, so 5 becomes 20.
void EqConsole::HighPassSteps(int channel, bool store)
{
    EqFieldLook& field = look_.highPass;
    if (!NumberOf(field.text))
        WriteText(field, std::to_string(Reader().HighPassFrequency(channel)));
    const double typed = NumberOf(field.text).value_or(kLowestHz);
    if (typed < kLowestHz)
        WriteText(field, std::to_string(kLowestHz));
    else if (typed > kHighestHz)
        WriteText(field, std::to_string(kHighestHz));
    const double hz = std::clamp(typed, double(kLowestHz), double(kHighestHz));
    if (store) {
        // Rounded to whole hertz and split into two bytes: 1000 gives 3 and 232, since 3 * 256 +
        // 232 = 1000.
        const auto whole = static_cast<int>(std::nearbyint(hz));
        Byte(map_.inHPFreqHi + channel) = static_cast<uint8_t>(whole >> 8);
        Byte(map_.inHPFreqLo + channel) = static_cast<uint8_t>(whole & 0xFF);
    }
    const GraphScale& s = graph_.Scale();
    Assign(look_.highPassHandle.top, s.HighPassHandleTop());
    Assign(look_.highPassHandle.left, s.HandleLeftOf(hz));
    // The on state comes from the record's mask, so a caller that switches the filter must write
    // the mask first.
    const bool on = Reader().HighPassOn(channel);
    Assign(look_.highPassOn, on);
    Assign(field.enabled, on);
    Assign(look_.highPassHandle.visible, on);
}

void EqConsole::PaintHpCell(int channel) { host_.OverviewHpCell(map_.family, channel, Reader().HighPassOn(channel)); }

// Takes the field's frequency into the record only for the channel on show; for another channel
// the field belongs to someone else, and the stored bytes are sent as they are. The store has to
// come before Send, which reads those bytes.
void EqConsole::LoadInHP(int channel)
{
    if (!Valid(channel))
        return;
    if (Shown(channel))
        HighPassSteps(channel, true);
    PaintHpCell(channel);
    Send(kHighPassCommand, kInputTarget, static_cast<uint8_t>(channel), Reader().HighPassOn(channel) ? 1 : 0,
         Byte(map_.inHPFreqHi + channel), Byte(map_.inHPFreqLo + channel));
}

void EqConsole::LoadInHPExternal(int channel)
{
    if (!Valid(channel))
        return;
    if (Shown(channel)) {
        // HighPassSteps works from the text, so the record's frequency must be written there
        // first, or the previous text would be shown as the value.
        WriteText(look_.highPass, std::to_string(Reader().HighPassFrequency(channel)));
        HighPassSteps(channel, false);
    }
    PaintHpCell(channel);
}

// Copies frequency and switch state from the record, so it must run after LoadInHP has stored an
// edit. An unlinked pair or a partner out of range is left alone.
void EqConsole::LinkLoadInHP(int channel)
{
    if (!Valid(channel) || !PairIsLinked(channel))
        return;
    const int partner = PartnerOf(channel);
    if (!Valid(partner))
        return;
    Byte(map_.inHPFreqHi + partner) = Byte(map_.inHPFreqHi + channel);
    Byte(map_.inHPFreqLo + partner) = Byte(map_.inHPFreqLo + channel);
    const uint32_t mask = CopyMaskBit(ReadMask(Record(), map_.HighPassMask()), channel, partner);
    WriteMask(Record(), map_.HighPassMask(), mask);
    PaintHpCell(partner);
    // Only when the overview panel switched the partner of the channel on show.
    if (Shown(partner)) {
        LoadInHPExternal(partner);
        graf_hp_Inp();
    }
    Send(kHighPassCommand, kInputTarget, static_cast<uint8_t>(partner), MaskBit(mask, partner) ? 1 : 0,
         Byte(map_.inHPFreqHi + partner), Byte(map_.inHPFreqLo + partner));
}

void EqConsole::UpgradeImageBypHpIn(int channel)
{
    if (!Valid(channel))
        return;
    // The bit is flipped first because LoadInHP paints and sends the state it finds in the record.
    WriteMask(Record(), map_.HighPassMask(), ToggleMaskBit(ReadMask(Record(), map_.HighPassMask()), channel));
    LoadInHP(channel);
    if (Shown(channel))
        graf_hp_Inp();
    LinkLoadInHP(channel);
}

void EqConsole::ImageBypHpIn_Click() { UpgradeImageBypHpIn(ShownChannel()); }

// The text is taken unchecked; HighPassSteps corrects it when LoadInHP runs.
void EqConsole::TxtHpF_Apply(const std::string& text)
{
    Assign(look_.highPass.text, text);
    ApplyHighPassEdit();
}

void EqConsole::ApplyHighPassEdit()
{
    const int channel = ShownChannel();
    LoadInHP(channel);
    graf_hp_Inp();
    LinkLoadInHP(channel);
}

} // namespace qz::channel_eq
