#pragma once
// What one output-processing screen shows: the properties of its controls. The screens paint
// from it; the console writes a property only when its value changes.

#include "state/ProcessingTexts.h"

#include <array>
#include <string>

namespace qz::outputs {

// A value field: the code its up/down control holds, the text of its box and whether both
// take input. `textWrites` counts the rewrites of the box, so a rewrite also replaces text
// that was typed without Enter.
struct FieldLook {
    int code = 0;
    int maximum = 0;
    std::string text;
    int textWrites = 0;
    bool enabled = true;
};

struct OutputLook {
    std::string busName; // LabelNameAuxPage (aux screen)

    bool phaseInverted = false; // ShapeCheckInPhase lamp
    FieldLook delay;            // TextInDly, UpDownInDlyA

    std::array<FieldLook, kCmpFields> compressor; // TextInCmp(i), UpDownInCmp(i)
    bool compressorOn = true;                     // ImageCheckInCmp

    FieldLook feedback; // TextFreqFeedback, UpDownFreqFeedback
    bool feedbackOn = true;

    std::array<FieldLook, 2> dynFilter; // TextDLF(i), UpDownDLF(i): Lo-Boost, Hi-Boost
    bool dynFilterOn = true;            // ImageDLF
};

} // namespace qz::outputs
