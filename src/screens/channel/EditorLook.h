#pragma once
// What the channel editor shows: the state of its switches and the code and text of its value
// fields. The editor screen paints from it; the console writes a property only when its value
// changes, so a steady value causes no repaint.

#include <array>
#include <string>

namespace qz::channel {

struct ValueLook {
    int code = 0;
    std::string text = "0";
    // Counts the rewrites of the box, so a rewrite also replaces text typed without Enter.
    int textWrites = 0;
};

struct SourceChoiceLook {
    std::string caption;
    bool labelShown = true;
    bool shapeShown = true;
    bool active = false;
};

struct EditorLook {
    std::string headerNumber = "Input 1";
    std::string headerName = "CH.1";

    bool phantomOn = false;
    bool phantomEnabled = true;
    bool polarityOn = false;
    bool linkOn = false;
    std::string sourceTitle = "SOURCE";
    std::array<SourceChoiceLook, 2> source{{{"LINE", true, true, false}, {"MIC", true, true, false}}};

    ValueLook gain;
    // Typed range (dB) and drag limits (codes) of the gain for the channel on show.
    double gainTypedLow = -18.0;
    double gainTypedHigh = 18.0;
    int gainDragLow = 0;
    int gainDragHigh = 72;
    ValueLook delay;

    bool gateOn = true;
    std::array<ValueLook, 4> gate;
    bool cmpOn = true;
    std::array<ValueLook, 5> cmp;

    // FBK ELIM. label and the unit marks (shown on the mic class only); mark k - 1 of unit k.
    bool feedbackShown = true;
    std::array<bool, 2> feedbackOn{};

    bool mutePresetOn = false;
    // The SOLO button's picture (solo on while the channel's solo bit is clear).
    bool soloOn = true;
};

} // namespace qz::channel
