#pragma once
// What differs between the two output EQ editors, FrmEditOut (main bus) and FrmEditAuxGraph
// (the aux bus SelectedAux of the selected slot): one design, two instances.

#include "platform/ui/Twips.h"
#include "screens/outputs/OutputBusDescriptor.h"

#include <array>
#include <cstdint>

namespace qz::output_eq {

struct EqEditorInstance {
    outputs::OutputBus bus = outputs::OutputBus::Main;
    // Parametric bands (8 / 3) and the PEQ Flat button (main only).
    int peqBands = 8;
    bool peqFlat = true;
    // a1 of the graphic-EQ commands 11..13 and of commands 8, 10 and 36.
    uint8_t geqTarget = 0;
    uint8_t target = 1;
    // The editor's own caption; the aux one names its bus.
    const char* caption = "MAIN";
    const char* peqSwitchCaption = "PEQ Enable";
    double clientWidth = 16950;
    double clientHeight = 10800;

    // Sections (twips in the client area).
    ui::TwipsRect graphFrame;   // FrameGraphic, and FrameRTAGraph behind it
    ui::TwipsRect filesFrame;   // Frame2
    std::array<ui::TwipsRect, 2> filterFrame; // Frame280(0), (1)
    ui::TwipsRect geqSwitchFrame; // FrameByp
    ui::TwipsRect geqFlatFrame;   // FrameFlat
    ui::TwipsRect peqSwitchFrame; // Frame10
    ui::TwipsRect peqFlatFrame;   // Frame9 (main)
    // FrameEq4(b) and FrameInput(i).
    ui::TwipsRect PeqBandFrame(int band) const;
    ui::TwipsRect GeqBandFrame(int band) const;
};

const EqEditorInstance& MainEditorInstance();
const EqEditorInstance& AuxEditorInstance();
const EqEditorInstance& EditorInstanceOf(outputs::OutputBus bus);

// The editor's drawing surface (Picture1(0)) inside FrameGraphic, and its size.
inline constexpr double kEditorGraphLeft = 360;
inline constexpr double kEditorGraphTop = 240;
inline constexpr double kEditorGraphWidth = 13920;
inline constexpr double kEditorGraphHeight = 4020;

} // namespace qz::output_eq
