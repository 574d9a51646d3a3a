#pragma once
// The place the EDIT pages share in the console, at the overview panel's top left corner: beside
// the monitor, main-level and bus-master panels, or across them for the output-processing pages.
// A page fills its place whole and never reaches into the strips' row below it.

namespace qz::ui {

inline constexpr double kPageWidthTwips = 13440.0;
inline constexpr double kPageHeightTwips = 4200.0;
// The output-processing pages cover the side panels as well, up to the console's right edge.
inline constexpr double kWidePageWidthTwips = 19000.0;

} // namespace qz::ui
