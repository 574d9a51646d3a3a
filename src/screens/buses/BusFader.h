#pragma once
// The one fader mechanism of the bus screens: a knob on a vertical travel over a hidden
// position 0..S (code = S - position), a box with the dB text, a double click to 0 dB and a
// typed level. A form supplies its step count and travel; the commit is the form's own.

#include <string>
#include <vector>

namespace qz::buses {

struct FaderTravel {
    double top;    // knob Top at position 0 (the highest code)
    double bottom; // knob Top at position S (code 0)
};

inline constexpr FaderTravel kUpperTravel{1300.0, 3760.0};
inline constexpr FaderTravel kLowerTravel{880.0, 3360.0};
inline constexpr int kFaderSteps = 191;  // +12 dB at the top
inline constexpr int kReturnSteps = 131; // 0 dB at the top
inline constexpr int kZeroDbCode = 131;

// What one fader shows: the hidden position, the knob's Top (twips, fraction kept) and the box.
struct FaderLook {
    int position = 0;
    double knobTop = 0.0;
    std::string text = "-12.5"; // the design text, until the first commit
    // Counts the box's rewrites, so a rewrite also replaces text typed without Enter.
    int textWrites = 0;
};

class FaderBank {
public:
    FaderBank(int count, int steps, FaderTravel travel);

    int Count() const { return static_cast<int>(looks_.size()); }
    int Steps() const { return steps_; }
    const FaderTravel& Travel() const { return travel_; }
    bool Has(int index) const { return index >= 0 && index < Count(); }
    const FaderLook& Look(int index) const { return looks_[static_cast<size_t>(index)]; }

    // Code of the fader's position.
    int Code(int index) const;
    void SetPosition(int index, int position);
    // The box and the knob follow the position (steps 3 and 4 of a commit).
    void ShowPosition(int index);
    // Position, box and knob of a code, without a commit.
    void ShowCode(int index, int code);
    // Fader `to` takes the position, text and knob of fader `from`.
    void CopyLook(int from, int to);

private:
    FaderLook& At(int index) { return looks_[static_cast<size_t>(index)]; }

    int steps_;
    FaderTravel travel_;
    std::vector<FaderLook> looks_;
};

} // namespace qz::buses
