#pragma once
// What one input strip shows: the properties of its controls, in twips where they are
// geometry. The strip screens paint from it; the console writes a property only when its value
// changes, so steady values cause no repaint.

#include "screens/strips/StripMeterPlan.h"
#include "screens/strips/StripViewTable.h"

#include <array>
#include <string>

namespace qz::strips {

inline constexpr double kKnobTopHigh = 1300.0; // fader knob at the highest code
inline constexpr double kKnobTravel = 2460.0;  // down to Top 3760 at code 0
inline constexpr double kPanKnobLeft = 40.0;   // pan knob fully left
inline constexpr double kPanTravel = 440.0;    // to Left 480 fully right
inline constexpr int kPanCentre = 30;
inline constexpr int kPanRange = 60;

// What changed in a strip's look since it was last shown, least first: its meters alone are
// shown without touching its other controls.
enum class StripChange : uint8_t { None, Meters, Whole };

struct StripLook {
    std::string caption;
    bool captionSelected = false;
    // The channel's source ("MIC", "LINE", ...), under the caption box.
    std::string sourceCaption;
    // Family 1 hides the contents of strips a view does not feed; the frame stays.
    bool contentShown = true;
    StripLayout layout = StripLayout::Main;

    int sliderMax = kMainFaderRange;
    int sliderPosition = kMainFaderRange;
    double knobTop = kKnobTopHigh + kKnobTravel;
    std::string levelText = "-00";
    // Counts the rewrites of the level box, so a rewrite also replaces text typed without Enter.
    int levelTextWrites = 0;

    int panPosition = kPanCentre;
    double panKnobLeft = kPanKnobLeft + kPanTravel / 2;
    std::string panToolTip;

    bool muteOn = false;
    bool soloOn = false;      // the solo-on picture (the channel's solo bit is clear)
    bool soloPickAfl = false;
    bool sendPickAfl = false;
    std::array<bool, 4> muteGroup{};
    std::array<bool, 4> soloGroup{};
    std::array<bool, 4> dca{};
    std::array<bool, 4> dcaEnabled{true, true, true, true};
    bool linkShown = false;
    // The polarity and +48V indicators the channel editor paints.
    bool phaseOn = false;
    bool phantomOn = false;

    CoverLook coverL;
    CoverLook coverR;
    uint32_t clipL = kLedDark;
    uint32_t clipR = kLedDark;
    uint32_t gate = kLedDark;
    bool gainReductionShown = false;
    float gainReductionHeight = 0.0f;

    double left = 0.0; // position inside the strip frame
};

} // namespace qz::strips
