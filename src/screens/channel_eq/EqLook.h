#pragma once
// What the equaliser page shows: per band its frame, switch picture, type, gain, frequency and
// Q fields and its graph handle; the EQ Enable and EQ Morph switches with the cover over the
// third band; the high-pass switch, field and handle. The page paints from it; the console
// writes a property only when its value changes.

#include "screens/channel_eq/EqRecordMap.h"

#include <array>
#include <string>

namespace qz::channel_eq {

struct EqFieldLook {
    int code = 0;
    std::string text;
    bool enabled = true;
    bool visible = true;
    // Counts the rewrites of the box, so a rewrite also replaces text typed without Enter.
    int textWrites = 0;
};

struct HandleLook {
    double left = -60.0;
    double top = 0.0;
    bool visible = true;
};

struct EqBandLook {
    bool frameEnabled = true;
    bool bypassed = false; // the band switch shows its off picture
    EqFieldLook type;      // code 0..2, text the type's name
    EqFieldLook gain;      // code 0..48
    EqFieldLook frequency; // text only, in Hz
    EqFieldLook q;         // code 0..197
    HandleLook handle;
};

struct EqLook {
    std::array<EqBandLook, kBands> bands;
    bool eqOn = true;
    bool morphOn = false;
    bool morphCover = false;
    bool highPassOn = false;
    EqFieldLook highPass; // text only, in Hz
    HandleLook highPassHandle;
};

} // namespace qz::channel_eq
