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

// One parametric band's row (FrameEq4): the type up/down with its name (UDEqType,
// LabelEqType), gain and Q up/downs with their boxes, the frequency box (no code), and the
// bypass picture (ImageCheckEqSByp: the off picture while the band is bypassed).
struct EqBandLook {
    FieldLook type;
    FieldLook gain;
    FieldLook freq;
    FieldLook q;
    bool bypassed = false;
    bool frameEnabled = true;
};

// A high- or low-pass filter: the slope list (ComboHpLP; -1 = a stored slope the list does not
// hold, which an edit of the frequency keeps) and the frequency box (TxtHpLpF).
struct FilterLook {
    int slope = 0;
    FieldLook freq;
};

// The list entry a filter shows: a slope the list does not hold reads as "Bypass", as its curve
// is drawn.
inline int ShownSlope(const FilterLook& filter) { return filter.slope < 0 ? 0 : filter.slope; }

// A handle on the response graph (Label5): top left corner in twips of the graph surface.
struct HandleLook {
    float left = 0.0f;
    float top = 0.0f;
    bool visible = true;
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

    std::array<EqBandLook, 8> bands; // the bus's first Bus().eqBands rows
    bool eqOn = false;               // LabelCheckEqByp "ON" / "OFF" (EQ Enable)
    bool flatEnabled = true;         // LabelEqFlat (main bus)
    bool flatLit = false;            // ShapeEqFlat

    std::array<FilterLook, 2> filters; // 0 "HP Filter", 1 "LP Filter"

    // Band handles first, then the high-pass and the low-pass handle.
    std::array<HandleLook, 10> handles;

    bool geqOn = false;    // LabelCheckGeqByp "ON" / "OFF"
    bool viewLit = false;  // LabelViewGraph
    bool editLit = false;  // LabelGeqEdit
    // Counts the graph's redraws: the surface repaints from the curve stores when it moves.
    int graphDrawings = 0;
};

} // namespace qz::outputs
