// The fill steps of the equaliser, the high- and low-pass filters and the response graph. These
// blocks join the screens here; until they exist their steps have nothing to fill.
#include "screens/outputs/OutputConsole.h"

namespace qz::outputs {

// Both filters' slope choices and frequencies, LoadHPLP(0) and (1), then their curves.
void OutputConsole::FillFilters() {}

// PrintCheckGeqByp, the graphic-EQ curves, then DrawGraphGrid before the first band.
void OutputConsole::FillGraphicEq() {}

// For each band: its controls, LoadEqFilter, then its curve.
void OutputConsole::FillEqBands() {}

// Main bus: the "View" button.
void OutputConsole::ShowViewGraphButton() {}

} // namespace qz::outputs
