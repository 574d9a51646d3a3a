/*
 * Builds the two fixed layouts of the output EQ editor, one for the main bus and one for the aux
 * buses, and hands them out by bus. Each is made once, on first use, and then shared as a
 * constant. The band frames are calculated on request from the bus and the band number.
 */
#include "screens/output_eq/EqEditorInstance.h"

namespace qz::output_eq {

namespace {

EqEditorInstance MakeMain()
{
    // Fields not set here keep the defaults in the struct, which are the main editor's values;
    // MakeAux has to override each one that differs.
    EqEditorInstance e;
    e.graphFrame = {120, 60, 14655, 4575};
    e.filesFrame = {14880, 60, 1995, 855};
    e.filterFrame = {ui::TwipsRect{14880, 960, 1995, 1035}, ui::TwipsRect{14880, 2040, 1995, 1035}};
    e.geqSwitchFrame = {14880, 3120, 1995, 735};
    e.geqFlatFrame = {14880, 3900, 1995, 735};
    e.peqSwitchFrame = {14880, 4680, 1995, 915};
    e.peqFlatFrame = {14880, 5640, 1995, 915};
    return e;
}

EqEditorInstance MakeAux()
{
    EqEditorInstance e;
    e.bus = outputs::OutputBus::Aux;
    e.peqBands = 3;
    e.peqFlat = false;
    e.geqTarget = 1;
    e.target = 2;
    e.caption = "";
    e.peqSwitchCaption = "EQ Enable";
    e.clientWidth = 16905;
    e.clientHeight = 9915;
    e.graphFrame = {60, 60, 14655, 4575};
    e.filesFrame = {14820, 60, 1995, 795};
    e.filterFrame = {ui::TwipsRect{14820, 900, 1995, 1395}, ui::TwipsRect{14820, 2340, 1995, 1275}};
    e.geqSwitchFrame = {14820, 4680, 1995, 975};
    e.geqFlatFrame = {14820, 3660, 1995, 975};
    e.peqSwitchFrame = {11040, 4680, 3675, 975};
    return e;
}

} // namespace

// The band must be below peqBands, since it indexes the tables unchecked. Main bands fill four
// columns of two, even ones on top: band 5 lands at left 7440, top 5640. The last column, bands 6
// and 7, is 60 twips wider.
ui::TwipsRect EqEditorInstance::PeqBandFrame(int band) const
{
    if (bus == outputs::OutputBus::Main) {
        constexpr double kLefts[] = {120, 3780, 7440, 11100};
        const double width = band >= 6 ? 3675 : 3615;
        return {kLefts[band / 2], band % 2 == 0 ? 4680.0 : 5640.0, width, 915};
    }
    constexpr double kLefts[] = {60, 3720, 7380};
    return {kLefts[band], 4680, 3615, 975};
}

ui::TwipsRect EqEditorInstance::GeqBandFrame(int band) const
{
    // Strips are 555 wide but 540 apart, so neighbours overlap by 15. Main band 30 starts at 120 +
    // 540 * 30 = 16320 and ends at 16875, inside the 16950 client width.
    const bool main = bus == outputs::OutputBus::Main;
    // 4200 high: the strip ends at the client area's bottom edge (4275 would run past it).
    return {(main ? 120.0 : 60.0) + 540.0 * band, main ? 6600.0 : 5700.0, 555, 4200};
}

const EqEditorInstance& MainEditorInstance()
{
    static const EqEditorInstance main = MakeMain();
    return main;
}

const EqEditorInstance& AuxEditorInstance()
{
    static const EqEditorInstance aux = MakeAux();
    return aux;
}

const EqEditorInstance& EditorInstanceOf(outputs::OutputBus bus)
{
    return bus == outputs::OutputBus::Main ? MainEditorInstance() : AuxEditorInstance();
}

} // namespace qz::output_eq
