// The output EQ editor's frame: the bus it edits, its load, reload and close, and the graph.
#include "screens/output_eq/EqEditorConsole.h"

#include "link/ScopedFlag.h"
#include "link/DeviceSlots.h"
#include "platform/ui/PromptService.h"
#include "screens/outputs/OutputEqShared.h"
#include "screens/outputs/OutputHost.h"
#include "state/DeviceImage.h"
#include "state/LookupTables.h"
#include "state/RecordField.h"

namespace qz::output_eq {

const std::array<const char*, kGeqBandCount> kGeqBandText = {
    "20",    "25",    "31",    "40",    "50",    "63",    "80",    "100",   "125",   "160",  "200",
    "250",   "315",   "400",   "500",   "630",   "800",   "1.0kHz", "1.25k", "1.60k", "2.00k", "2.50k",
    "3.15k", "4.00k", "5.00k", "6.30k", "8.00k", "10.0k", "12.5k", "16.0k", "20.0k"};

namespace {

// Changes a copy of the bus's descriptor, so the size set here stays with this editor. It uses the
// same constants as geometry_, which keeps the parametric handles on the scale of the drawn curve.
outputs::OutputBusDescriptor OnEditorGraph(const EqEditorInstance& instance)
{
    outputs::OutputBusDescriptor d = instance.bus == outputs::OutputBus::Main ? outputs::MainBusDescriptor()
                                                                             : outputs::AuxBusDescriptor();
    d.graphWidth = kEditorGraphWidth;
    d.graphHeight = kEditorGraphHeight;
    return d;
}

} // namespace

// Members are built in the order of their declaration, and busOnEditor_ must stay declared before
// peq_, which is constructed from it. The analyser's source is passed as a function because the
// selected aux can change while the editor exists: the main bus gives 0, the first aux 2, the
// second 3.
EqEditorConsole::EqEditorConsole(EqEditorHost& host, const EqEditorInstance& instance)
    : host_(host), instance_(instance), busOnEditor_(OnEditorGraph(instance)), peq_(host.Outputs(), busOnEditor_),
      geometry_(outputs::GraphGeometryFor(kEditorGraphWidth, kEditorGraphHeight)),
      panel_(host.Rta(), [this] { return instance_.bus == outputs::OutputBus::Main ? 0 : AuxIndex() + 2; },
             instance.bus == outputs::OutputBus::Main ? RtaPanelLook::LabelColour::ButtonFace
                                                      : RtaPanelLook::LabelColour::Grey)
{
}

bool EqEditorConsole::TakeChanged()
{
    // Both parts are asked before the results are combined; inside the || expression a true value
    // on the left would skip the others and leave their flags set for the next call.
    const bool peqChanged = peq_.TakeChanged();
    const bool panelChanged = panel_.TakeChanged();
    const bool changed = changed_ || peqChanged || panelChanged;
    changed_ = false;
    return changed;
}

int EqEditorConsole::AuxIndex() const
{
    if (instance_.bus == outputs::OutputBus::Main)
        return 0;
    OutputHost& outputs = host_.Outputs();
    const DeviceImage& image = outputs.Image();
    const int aux = outputs.SelectedAux(image.SelectedDevice);
    const int family = SelectedFamilyOf(image);
    // The family is tested before AuxBusCount is called with it, and the count then bounds the aux
    // from above.
    return aux >= 0 && (family == 0 || family == 1) && aux < outputs::AuxBusCount(family) ? aux : -1;
}

std::string EqEditorConsole::Caption() const
{
    if (instance_.bus == outputs::OutputBus::Main)
        return instance_.caption;
    // An aux of -1 is captioned like the first one, "AUX 1"; index 2 reads "AUX 3".
    return "AUX " + std::to_string(std::max(AuxIndex(), 0) + 1) + " - Grpahic EQ";
}

bool EqEditorConsole::Valid() const
{
    const int family = SelectedFamilyOf(host_.Outputs().Image());
    // For the main bus AuxIndex is 0, so the family alone decides.
    return (family == 0 || family == 1) && AuxIndex() >= 0;
}

std::span<uint8_t> EqEditorConsole::Record()
{
    // The span refers to the bytes of the device image itself, so a write through At changes the
    // selected slot's record. A family other than 1 gets the 16 record, which is why the fills
    // test Valid first.
    DeviceImage& image = host_.Outputs().Image();
    const auto slot = static_cast<size_t>(std::clamp(image.SelectedDevice, 0, kSlotCount - 1));
    if (SelectedFamilyOf(image) == 1)
        return RecordBytes(image.DeviceState28[slot]);
    return RecordBytes(image.DeviceState16[slot]);
}

uint8_t& EqEditorConsole::At(int offset) { return Record()[static_cast<size_t>(offset)]; }

outputs::BusFields EqEditorConsole::Fields() const
{
    // An aux of -1 is taken as 0 here and in Curves and AuxByte, so no negative index gets
    // through. Whether the bus may be edited is for Valid to tell.
    return outputs::BusFieldsOf(SelectedFamilyOf(host_.Outputs().Image()), instance_.bus, std::max(AuxIndex(), 0));
}

outputs::BusCurves EqEditorConsole::Curves()
{
    return outputs::CurvesOf(*host_.Outputs().EqShared().Curves, instance_.bus, std::max(AuxIndex(), 0));
}

uint8_t EqEditorConsole::AuxByte() const { return static_cast<uint8_t>(std::max(AuxIndex(), 0)); }

void EqEditorConsole::Redraw()
{
    // Nothing is painted here: the count moves, and the surface repaints when it sees that.
    ++look_.graphDrawings;
    changed_ = true;
}

std::vector<GraphPoint> EqEditorConsole::CurvePoints()
{
    // The points are worked out afresh from the stored sums on each call, so a band's curve must
    // be updated before the points are asked for.
    const outputs::BusCurves curves = Curves();
    return EditorCurvePoints(geometry_, host_.Outputs().Tables().GraphFreq, curves.geqSum, curves.eqSum);
}

// The graphic EQ from the record: sliders, every band shown and its curve, band 0 drawn, the
// switch.
void EqEditorConsole::FillGraphicEq()
{
    // The positions come first because the bands are then applied from their sliders. The false
    // passed for store in each call keeps a fill from writing back to the record it was read from.
    SetPositionsFromRecord();
    geometry_ = outputs::GraphGeometryFor(kEditorGraphWidth, kEditorGraphHeight);
    for (int band = 0; band < kGeqBandCount; ++band)
        ApplyGeqBand(band, false);
    Grafica_InitfiltroGeq();
    ApplyGeqBand(0, false);
    Grafica_filtro_Geq(0);
    PrintGeqByp();
}

void EqEditorConsole::Form_Load()
{
    OutputHost& outputs = host_.Outputs();
    // Held to the end of the function, so that filling the controls from the record sends nothing
    // to the device. The fills must stay within its scope.
    const ScopedFlag suppressed(outputs.SendingSuppressed());
    panel_.Reset();
    if (Valid()) {
        FillGraphicEq();
        // Main: filters then bands, each with its curve. Aux: bands and filters; the aux screen
        // keeps their curves current in the shared stores.
        peq_.ReloadEqAndFilters();
    }
    // Set even when nothing could be filled, as the panel was reset in either case.
    changed_ = true;
}

// Refills an editor from the record when the reload is started from outside. The panel's state is
// put right for either bus, while the equaliser parts are filled for a valid selection alone.
void EqEditorConsole::InitLoadFormExternal()
{
    const bool main = instance_.bus == outputs::OutputBus::Main;
    if (main) {
        panel_.HideSwitch();
        panel_.StopTimer();
    }
    panel_.ShowGraph();
    if (Valid()) {
        FillGraphicEq();
        peq_.ReloadEqAndFilters();
        if (!main) {
            // For an aux bus ReloadEqAndFilters leaves the curves as they are, so each parametric
            // band and both filters are recomputed here. For the main bus the reload has already
            // done it.
            for (int band = 0; band < instance_.peqBands; ++band)
                peq_.BandCurve(band);
            peq_.FilterCurve(0);
            peq_.FilterCurve(1);
        }
    }
    changed_ = true;
}

void EqEditorConsole::Form_Unload()
{
    // A false answer ends the close here, and the master screen is then not refreshed.
    if (!panel_.SwitchOffAtClose())
        return;
    if (instance_.bus == outputs::OutputBus::Main)
        host_.RefreshMasterEqAndFilters();
}

void EqEditorConsole::LabelEqFlat_Click()
{
    // Tested before the question, so an editor without this function, or one with no valid bus,
    // never shows the prompt.
    if (!instance_.peqFlat || !Valid())
        return;
    const auto answer = ui::PromptService::instance().ask(QStringLiteral("   Are you sur?"), QStringLiteral("EQ Flat"),
                                                          ui::PromptIcon::Question, ui::PromptButtons::YesNo);
    // Any answer other than Yes leaves the equaliser as it is.
    if (answer == ui::PromptAnswer::Yes)
        peq_.EqFlat();
}

} // namespace qz::output_eq
