/*
 * Registers the meter and gain-reduction painters of the aux and master pages, passing the
 * selected family on to the screen instead of filtering by it.
 */
#include "shell/wiring/OutputMeterPainters.h"

#include "screens/outputs/FrmAux.h"
#include "screens/outputs/FrmMaster.h"
#include "shell/MeterPoll.h"

namespace qz::outputs {

// Both screens are captured by reference, so they must outlive the poll's use of these painters.
void AddOutputMeterPainters(MeterPoll& poll, FrmMaster& master, FrmAux& aux)
{
    poll.AddPainter(MeterPainterKind::Aux, [&aux](const MeterValues& values, int family, int) {
        aux.PaintAuxMeters(values, family);
    });
    poll.AddPainter(MeterPainterKind::Master, [&master](const MeterValues& values, int family, int) {
        master.PaintMasterMeters(values, family);
    });
    // FrmMainOut registers a painter under this same kind in BusScreens.cpp, so one kind can serve
    // several screens.
    poll.AddPainter(MeterPainterKind::MainGainReduction, [&master](const MeterValues& values, int family, int) {
        master.PaintGainReduction(values, family);
    });
    poll.AddPainter(MeterPainterKind::AuxGainReduction, [&aux](const MeterValues& values, int family, int) {
        aux.PaintGainReduction(values, family);
    });
}

} // namespace qz::outputs
