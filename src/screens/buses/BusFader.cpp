/*
 * Derives code, box text and knob place from a position kept within 0..steps. After SetPosition
 * the box and knob stay stale until ShowPosition runs.
 */
#include "screens/buses/BusFader.h"

#include "state/ValueLaws.h"

#include <algorithm>

namespace qz::buses {

FaderBank::FaderBank(int count, int steps, FaderTravel travel)
    : steps_(steps), travel_(travel), looks_(static_cast<size_t>(count))
{
    for (FaderLook& look : looks_)
        look.knobTop = travel_.top;
}

int FaderBank::Code(int index) const
{
    return steps_ - std::clamp(Look(index).position, 0, steps_);
}

void FaderBank::SetPosition(int index, int position)
{
    At(index).position = std::clamp(position, 0, steps_);
}

void FaderBank::ShowPosition(int index)
{
    FaderLook& look = At(index);
    look.text = FaderCodeToText(static_cast<uint8_t>(Code(index)));
    ++look.textWrites;
    // Position 60 of 191 on the travel 1300..3760 gives about 2072.8.
    look.knobTop = travel_.top + (travel_.bottom - travel_.top) * look.position / steps_;
}

void FaderBank::ShowCode(int index, int code)
{
    SetPosition(index, steps_ - std::clamp(code, 0, steps_));
    ShowPosition(index);
}

void FaderBank::CopyLook(int from, int to)
{
    // The target's own count goes on rising, since the source's count could equal it and hide the
    // rewrite.
    const int writes = At(to).textWrites;
    At(to) = Look(from);
    At(to).textWrites = writes + 1;
}

} // namespace qz::buses
