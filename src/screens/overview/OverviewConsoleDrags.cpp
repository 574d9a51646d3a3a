// The overview's drags: delay and gain cells move vertically, send bars sideways; one step per
// move event whatever the distance, each step stored, shown, sent and repeated on a partner.
#include "screens/overview/OverviewConsole.h"

#include "screens/channel/ChannelTexts.h"
#include "state/ProcessingTexts.h"

#include <algorithm>

namespace qz::overview {

namespace {
constexpr int kCmdLevel = 1;
constexpr int kCmdDelay = 5;
constexpr int kLevelInGainSens = 0;

uint8_t U8(int value) { return static_cast<uint8_t>(value); }

// One step toward `d`'s side: a positive distance raises, a negative one lowers; a step never
// crosses an end of [low, high], and a value already beyond an end only moves back toward it.
int Step(int value, float d, int low, int high, int step = 1)
{
    if (d > 0.0f && value < high)
        return std::min(value + step, high);
    if (d < 0.0f && value > low)
        return std::max(value - step, low);
    return value;
}
} // namespace

// ---------------------------------------------------------------- delay

void OverviewConsole::LabelDlyInfo_MouseDown(int /*ch*/, float y)
{
    dragActive_ = true;
    dragY_ = y;
}

void OverviewConsole::LabelDlyInfo_MouseUp(int /*ch*/) { dragActive_ = false; }

void OverviewConsole::LabelDlyInfo_MouseMove(int ch, float y)
{
    if (!dragActive_ || !IsChannel(ch))
        return;
    const channel::InputParFamily& in = InputOf(f_);
    // Whole twentieths of a millisecond throughout: no rounding can creep into the bytes.
    const int v = DelayTwentieths(Byte(in.inDlyMsHi, ch), Byte(in.inDlyMsLo, ch), Byte(in.inDlyFrac, ch));
    const float d = dragY_ - y;
    int next = Step(v, d, 0, channel::kDelayMaxSteps, channel::kDelayDragStep);
    // A delay stored beyond the top does not grow; a step down brings it within the top.
    if (d < 0.0f)
        next = std::min(next, channel::kDelayMaxSteps);
    dragY_ = y;
    if (next == v)
        return;
    const int whole = next / 20;
    Byte(in.inDlyMsHi, ch) = U8(whole >> 8);
    Byte(in.inDlyMsLo, ch) = U8(whole);
    Byte(in.inDlyFrac, ch) = U8(next % 20);
    SendInputDelay(ch);
    SendLinkedInputDelay(ch);
}

void OverviewConsole::SendInputDelay(int ch)
{
    const channel::InputParFamily& in = InputOf(f_);
    PaintDelayCell(ch);
    Send(kCmdDelay, 0, U8(ch), Byte(in.inDlyMsHi, ch), Byte(in.inDlyMsLo, ch), Byte(in.inDlyFrac, ch));
}

void OverviewConsole::SendLinkedInputDelay(int ch)
{
    if (!PairIsLinked(ch))
        return;
    const channel::InputParFamily& in = InputOf(f_);
    const int q = channel::PartnerOf(ch);
    for (int offset : {in.inDlyMsHi, in.inDlyMsLo, in.inDlyFrac})
        Byte(offset, q) = Byte(offset, ch);
    SendInputDelay(q);
}

// ---------------------------------------------------------------- gain

void OverviewConsole::LabelInGainsens_MouseDown(int /*ch*/, float y)
{
    dragActive_ = true;
    dragY_ = y;
}

void OverviewConsole::LabelInGainsens_MouseUp(int /*ch*/) { dragActive_ = false; }

void OverviewConsole::LabelInGainsens_MouseMove(int ch, float y)
{
    if (!dragActive_ || !IsChannel(ch))
        return;
    const GainRange range = GainRangeOf(f_, ch);
    uint8_t& stored = Byte(InputOf(f_).inGainSens, ch);
    const int code = stored;
    const int next = Step(code, dragY_ - y, range.low, range.high);
    dragY_ = y;
    if (next == code)
        return;
    stored = U8(next);
    SendInputGain(ch);
    SendLinkedInputGain(ch);
}

void OverviewConsole::SendInputGain(int ch)
{
    PaintGainCell(ch);
    Send(kCmdLevel, kLevelInGainSens, Byte(InputOf(f_).inGainSens, ch), U8(ch));
}

void OverviewConsole::SendLinkedInputGain(int ch)
{
    if (!PairIsLinked(ch))
        return;
    const int offset = InputOf(f_).inGainSens;
    const int q = channel::PartnerOf(ch);
    Byte(offset, q) = Byte(offset, ch);
    // The partner's caption follows its own scale.
    SendInputGain(q);
}

// ---------------------------------------------------------------- send bars

void OverviewConsole::SendBar_MouseDown(int /*bar*/, int /*index*/, float x)
{
    dragActive_ = true;
    dragX_ = x;
}

void OverviewConsole::SendBar_MouseUp(int /*bar*/, int /*index*/) { dragActive_ = false; }

void OverviewConsole::SendBar_MouseMove(int bar, int index, float x)
{
    if (bar < 0 || bar >= Bars(f_) || index < 0)
        return;
    const int ch = index % f_.trackOffset;
    // A 28-channel effect bar acts only on the channels it is shown on.
    if (!BarServes(f_, bar, ch) || !dragActive_ || !IsChannel(ch))
        return;
    const int offset = BarLevelOffset(f_, bar, ch);
    const int level = Byte(offset);
    const int next = Step(level, x - dragX_, 0, kSendBarSteps);
    dragX_ = x;
    if (next == level)
        return;
    Byte(offset) = U8(next);
    const int view = bar + 1;
    host_.UpdateInGainsFader(f_.family, ch, view);
    host_.UpdateLinkInGainsFader(f_.family, ch, view);
    RefreshBar(ch, bar);
    if (!PairIsLinked(ch))
        return;
    const int p = channel::PartnerOf(ch);
    const BarLook shown = Column(ch).bars[static_cast<size_t>(bar)];
    BarLook& partner = At(p).bars[static_cast<size_t>(bar)];
    Assign(p, partner.width, shown.width);
    Assign(p, partner.toolTip, shown.toolTip);
}

} // namespace qz::overview
