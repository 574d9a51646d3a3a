#pragma once
// What the output equalisers share across the program: the curve stores with the view flags,
// the flag of a moved graph handle, the open flags of the output EQ editors and the flag that
// lets the EQ editors' band applies send. The application context owns one; the bus screens,
// the editors and the effects editor reach it through the context.

#include "screens/outputs/OutputCurves.h"

#include <cstdint>
#include <memory>

namespace qz::outputs {

struct OutputEqShared {
    CurvesStore Curves = NewCurvesStore();
    // A graph handle moved since the mouse press: its release applies once more.
    bool HandleDragged = false;
    // FrmEditOut / FrmEditAuxGraph is shown from the screen's "EDIT".
    bool EditOutWindowOpen = false;
    bool EditAuxGraphWindowOpen = false;
    // User edits set 1, fills and shown changes 0; the output screens send only while it is
    // exactly 1.
    int16_t EqSendEnabled = 0;
};

} // namespace qz::outputs
