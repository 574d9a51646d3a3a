#pragma once
// What the output equalisers share across the program: the curve stores with the view flags,
// the flag of a moved graph handle, and the open flags of the output EQ editors. The
// application context owns one; the bus screens and the editors reach it through the context.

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
};

} // namespace qz::outputs
