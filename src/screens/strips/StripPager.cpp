/*
 * Keeps the scroll position of the strip frame between 0 and kMaxStripScroll, and tells the caller
 * after a press or repeat tick whether to move the frames.
 */
#include "screens/strips/StripPager.h"

#include <algorithm>

namespace qz::strips {

StripPager::Press StripPager::Pressed(int index)
{
    Press press;
    switch (static_cast<ScrollButton>(index)) {
    case ScrollButton::Back:
    case ScrollButton::Forward: {
        const bool back = index == static_cast<int>(ScrollButton::Back);
        // At the end of the range the empty Press is returned, so the button neither lights nor
        // starts a repeat.
        if (back ? scroll_ <= 0 : scroll_ >= kMaxStripScroll)
            return press;
        last_ = static_cast<ScrollButton>(index);
        held_ = true;
        scroll_ += back ? -1 : 1;
        press.lit = press.moved = press.startRepeat = true;
        return press;
    }
    case ScrollButton::ToStart:
    case ScrollButton::ToEnd: {
        const bool start = index == static_cast<int>(ScrollButton::ToStart);
        if (start ? scroll_ <= 0 : scroll_ >= kMaxStripScroll)
            return press;
        scroll_ = start ? 0 : kMaxStripScroll;
        // A jump ends any hold, so a late repeat tick cannot move the frame away from the end just
        // reached.
        held_ = false;
        last_ = static_cast<ScrollButton>(index);
        press.lit = press.moved = press.stopRepeat = true;
        return press;
    }
    default:
        return press;
    }
}

void StripPager::Released()
{
    held_ = false;
}

bool StripPager::RepeatTick()
{
    if (!held_)
        return false;
    if (last_ == ScrollButton::Back && scroll_ > 0) {
        --scroll_;
        return true;
    }
    if (last_ == ScrollButton::Forward && scroll_ <= kMaxStripScroll - 1) {
        ++scroll_;
        return true;
    }
    // Reaching an end stops the movement but not the hold, which lasts until Released or a jump.
    return false;
}

void StripPager::SetScroll(int scroll)
{
    scroll_ = std::clamp(scroll, 0, kMaxStripScroll);
}

} // namespace qz::strips
