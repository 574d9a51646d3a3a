// Graphic EQ block of an output bus: its switch, "View" on the response graph, and "EDIT" with
// the return from the bus's output EQ editor.
#include "screens/outputs/OutputCommands.h"
#include "screens/outputs/OutputConsole.h"
#include "screens/outputs/OutputCurveLaws.h"
#include "screens/outputs/OutputEqShared.h"

#include "link/ScopedFlag.h"
#include "state/ChannelMask.h"

namespace qz::outputs {

bool OutputConsole::GeqBypassed()
{
    const BusFields f = FieldsOf(AuxIndex());
    return SwitchSet(f.geqOff, f.geqOffBit);
}

void OutputConsole::PrintCheckGeqByp()
{
    Assign(look_.geqOn, !GeqBypassed());
}

void OutputConsole::GeqBandCurve(int band)
{
    const BusFields f = FieldsOf(AuxIndex());
    GeqBandResponse(band, At(f.geqFirst + f.geqStride * band), host_.Tables().GraphFreq, Curves().geqBand[static_cast<size_t>(band)]);
}

void OutputConsole::CalcGeqCurves()
{
    for (int band = 0; band < kGeqBands; ++band)
        GeqBandCurve(band);
    BusCurves curves = Curves();
    SumGeqCurve(curves, GeqBypassed());
}

// The switch, the graphic EQ's curves, then the graph's geometry before the first band.
void OutputConsole::FillGraphicEq()
{
    PrintCheckGeqByp();
    CalcGeqCurves();
    DrawGraphGrid();
}

void OutputConsole::GeqBypfromExternal()
{
    PrintCheckGeqByp();
    BusCurves curves = Curves();
    SumGeqCurve(curves, GeqBypassed());
    if (GeqView() != 0)
        RedrawGraph();
}

// A band the graphic EQ does not have is ignored.
void OutputConsole::CalcFDT_filtro_Geq_External(int band)
{
    if (band < 0 || band >= kGeqBands)
        return;
    GeqBandCurve(band);
    BusCurves curves = Curves();
    SumGeqCurve(curves, GeqBypassed());
}

// The main switch writes 3 (bypassed) or 0; an aux bus sets or clears its own bit. Whatever
// the send reports, the switch and the graph show the record.
void OutputConsole::LabelCheckGeqByp_Click()
{
    const int n = AuxIndex();
    const BusFields f = FieldsOf(n);
    const bool bypass = !GeqBypassed();
    uint8_t& stored = At(f.geqOff);
    if (f.geqOffBit < 0)
        stored = bypass ? 3 : 0;
    else
        stored = static_cast<uint8_t>(SetMaskBit(stored, f.geqOffBit, bypass));
    Send(kCmdGeqBypass, {bus_.geqTargetKind, IndexByte(n), static_cast<uint8_t>(bypass ? 1 : 0), 0, 0, 0, 0, 0});
    GeqBypfromExternal();
}

void OutputConsole::ShowViewGraphButton()
{
    Assign(look_.viewLit, GeqView() != 0);
}

void OutputConsole::LabelViewGraph_Click()
{
    int16_t& view = GeqView();
    view = static_cast<int16_t>(1 - view);
    ShowViewGraphButton();
    RedrawGraph();
}

void OutputConsole::OpenGeqEditor()
{
    Assign(look_.editLit, true);
    (bus_.bus == OutputBus::Main ? Shared().EditOutWindowOpen : Shared().EditAuxGraphWindowOpen) = true;
}

// The editor may have changed the switch and, on the aux bus, the parametric EQ and filters.
void OutputConsole::GeqEditorClosed()
{
    (bus_.bus == OutputBus::Main ? Shared().EditOutWindowOpen : Shared().EditAuxGraphWindowOpen) = false;
    if (GeqView() != 0)
        RedrawGraph();
    PrintCheckGeqByp();
    if (bus_.bus == OutputBus::Aux)
        ReloadEqAndFilters();
    Assign(look_.editLit, false);
}

// Main bus (as its editor closes): filters, then bands, each with its curve. Aux bus (on the
// return from EDIT): bands and filters, then the low-pass curve re-sums and redraws; the
// editor kept the other curves current.
void OutputConsole::ReloadEqAndFilters()
{
    const bool main = bus_.bus == OutputBus::Main;
    const auto reloadFilters = [&] {
        for (int i : {0, 1})
            SetFilterControls(i);
        for (int i : {0, 1}) {
            {
                ScopedFlag suppressed(host_.SendingSuppressed(), true);
                ApplyFilter(i, false);
            }
            if (main)
                FilterCurve(i);
        }
    };
    const auto reloadBands = [&] {
        for (int band = 0; band < bus_.eqBands; ++band) {
            SetBandControls(band);
            {
                ScopedFlag suppressed(host_.SendingSuppressed(), true);
                ApplyEqBand(band, false);
            }
            if (main)
                BandCurve(band);
        }
    };
    if (main) {
        reloadFilters();
        reloadBands();
        return;
    }
    reloadBands();
    reloadFilters();
    FilterCurve(1);
}

} // namespace qz::outputs
