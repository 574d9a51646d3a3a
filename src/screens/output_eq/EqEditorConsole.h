#pragma once
// One output EQ editor as the user works it: the 31-band graphic EQ (knobs, typed gains,
// markers, switch, Flat, files), the parametric EQ and the high- and low-pass filters (the
// output bus's own console, on the editor's graph), the hidden analyser panel, and the
// window's load, reload and close. Every user edit is stored, shown, drawn and sent; what is
// filled from the record or received is shown without storing or sending. The dialog shows
// its look and passes its control events to it.

#include "screens/output_eq/EditorGraph.h"
#include "screens/output_eq/EqEditorHost.h"
#include "screens/output_eq/EqEditorInstance.h"
#include "screens/output_eq/GmpFile.h"
#include "screens/output_eq/RtaPanel.h"
#include "screens/outputs/OutputConsole.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace qz::output_eq {

// One graphic-EQ band: the slider's position (48 - code; the fader knob shows it), the gain
// box and the marker on the graph.
struct GeqBandLook {
    int position = 24;
    std::string gainText = "0";
    int textWrites = 0;
    HandlePlace marker;
};

struct EqEditorLook {
    std::array<GeqBandLook, kGeqBandCount> geq;
    // The section's switch: on = bands and Flat enabled, markers visible, caption "ON".
    bool geqOn = true;
    bool geqFlatLit = false;
    // Counts the graph's redraws: the surface repaints from the curve stores when it moves.
    int graphDrawings = 0;
};

// Band captions of the graphic EQ's strips (LabelEqFreq).
extern const std::array<const char*, kGeqBandCount> kGeqBandText;

class EqEditorConsole {
public:
    EqEditorConsole(EqEditorHost& host, const EqEditorInstance& instance);

    const EqEditorInstance& Instance() const { return instance_; }
    const EqEditorLook& Look() const { return look_; }
    const RtaPanel& Panel() const { return panel_; }
    RtaPanel& Panel() { return panel_; }
    // The parametric EQ, the filters and their handles on this editor's graph.
    outputs::OutputConsole& Peq() { return peq_; }
    const GraphGeometry& Geometry() const { return geometry_; }
    // True once after the look (the editor's own, the bus console's or the analyser panel's)
    // changed.
    bool TakeChanged();

    // The bus edited: 0 for the main editor, SelectedAux of the selected slot for the aux one;
    // -1 when that aux is not one of the family's (then nothing is filled or edited).
    int AuxIndex() const;
    // The selected family and bus can be edited; else every section stays as designed.
    bool Valid() const;
    // "MAIN", or "AUX n - Grpahic EQ".
    std::string Caption() const;

    // The window.
    void Form_Load();
    void InitLoadFormExternal();
    void Form_Unload();

    // Graphic EQ: the band as its slider shows it (nothing stored; sent while EqSendEnabled is
    // 1), the curves, the switch.
    void LoadParametricFilter(int band);
    void Grafica_filtro_Geq(int band);
    void Grafica_InitfiltroGeq();
    void PrintGeqByp();
    void GeqBypfromExternal();
    void GEqFlatfromExternal();
    // The receive side's write of a band's slider.
    void SetSlider(int band, int position);

    // Graphic EQ, the user's controls.
    void LabelCheckGeqByp_Click();
    void LabelGEqFlat_Click();
    // The band's slider moved by the user (knob drag, double click, keys), or a typed gain's
    // code.
    void Slider2_Change(int band, int position);
    void TxtGeqGain_Enter(int band, int code);
    void Label5G_MouseDown(int band);
    void Label5G_MouseMove(int band, double y);
    void Label5G_MouseUp(int band);

    // Files.
    void SaveGEQToPC();
    void LoadGEQFromPC();

    // PEQ Flat (main editor): asks, then flattens and sends command 9.
    void LabelEqFlat_Click();

    // Where the drawn curve passes, one point per grid frequency.
    std::vector<GraphPoint> CurvePoints();

private:
    std::span<uint8_t> Record();
    uint8_t& At(int offset);
    outputs::BusFields Fields() const;
    outputs::BusCurves Curves();
    uint8_t& GeqCode(int band);
    bool GeqBypassed();
    uint8_t AuxByte() const;
    int Send(int code, uint8_t a3, uint8_t a4 = 0);
    void ApplyGeqBand(int band, bool store);
    void UserApply(int band);
    void GeqBandCurve(int band);
    void Redraw();
    void SetPositionsFromRecord();
    void FillGraphicEq();
    void AfterGeqSwitch();
    GmpContent ContentFromRecord();
    void StoreFile(const GmpContent& content);

    EqEditorHost& host_;
    const EqEditorInstance& instance_;
    // The bus console works on a copy of the bus's descriptor sized to the editor's graph.
    outputs::OutputBusDescriptor busOnEditor_;
    outputs::OutputConsole peq_;
    GraphGeometry geometry_;
    RtaPanel panel_;
    EqEditorLook look_;
    bool changed_ = true;
    bool dragActive_ = false;
};

} // namespace qz::output_eq
