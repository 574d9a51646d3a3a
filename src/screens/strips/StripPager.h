#pragma once
// Scrolling of the 28-channel strip frame by strip widths: the four arrow buttons, the
// auto-repeat of "<" and ">" while held, and the placement law of the strip positions.

namespace qz::strips {

inline constexpr double kStripPitch = 735.0;
inline constexpr int kMaxStripScroll = 16;
inline constexpr int kStripRepeatMs = 200;

enum class ScrollButton { Back = 0, ToStart = 1, ToEnd = 2, Forward = 3, Config = 4 };

class StripPager {
public:
    struct Press {
        bool lit = false;        // the button's shape turns orange
        bool moved = false;      // the frames move to FrameLeft()
        bool startRepeat = false;
        bool stopRepeat = false;
    };

    Press Pressed(int index);
    // Any button: the hold ends and the repeat stops.
    void Released();
    // One repeat tick; true when the frames move.
    bool RepeatTick();

    int Scroll() const { return scroll_; }
    // The bus panel's page button sets 0 or 16.
    void SetScroll(int scroll);
    bool Held() const { return held_; }
    double FrameLeft() const { return -kStripPitch * scroll_; }

    // Left of strip position i (0..31) inside the scrolling frame.
    static double PositionLeft(int position) { return kStripPitch * position + 10.0; }
    static constexpr double kFrameWidth = 23530.0;

private:
    int scroll_ = 0;
    bool held_ = false;
    ScrollButton last_ = ScrollButton::Back;
};

} // namespace qz::strips
