#pragma once
// What the input overview panel shows: the properties of its cells, bars and columns, in twips
// where they are geometry. The screen paints from it; the console writes a property only when
// its value changes, so a refresh that finds nothing new repaints nothing.

#include "screens/overview/OverviewFamily.h"

#include <array>
#include <string>
#include <vector>

namespace qz::overview {

// "ON" is drawn orange, "OFF" (and every other caption but the ducker's attenuation) white.
struct CellLook {
    std::string caption = "OFF";
    bool orange = false;
    bool enabled = true;
    bool operator==(const CellLook&) const = default;
};

struct BarLook {
    float width = 0.0f;          // twips
    std::string toolTip = "-00"; // the text of the level the width shows
    bool visible = true;
    bool operator==(const BarLook&) const = default;
};

struct ColumnLook {
    // Left inside the panel (16-channel family) or inside the scrolling frame (28-channel).
    double left = 0.0;
    std::array<CellLook, kCellKinds> cells{};
    std::array<BarLook, kMaxBars> bars{};

    CellLook& Of(Cell c) { return cells[static_cast<size_t>(c)]; }
    const CellLook& Of(Cell c) const { return cells[static_cast<size_t>(c)]; }
};

struct PanelLook {
    std::vector<ColumnLook> columns;
    // Left of the 28-channel family's scrolling column frame inside its viewport.
    double mobileLeft = 0.0;
};

} // namespace qz::overview
