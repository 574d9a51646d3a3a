#pragma once
// The level meters of the bus screens, painted from the decoded meter answer of the selected
// slot: effect returns, the selected bus's master, the monitor, the main and aux outputs and the
// output strips' gain-reduction bars. Every property is written only when it changes.

#include "state/MeterDecode.h"

#include <cstdint>

namespace qz::buses {

class FrmBusEfx;
class FrmFaderMonitor;
class FrmFaderSelect;
class FrmMainOut;
class FrmOutput28;

void PaintEfxReturnMeters(FrmBusEfx& screen, const MeterValues& meters, int view);
void PaintSelectedBusMeters(FrmFaderSelect& screen, const MeterValues& meters, int view);
void PaintMonitorMeters(FrmFaderMonitor& screen, const MeterValues& meters);
void PaintMainOutMeters(FrmMainOut& screen, const MeterValues& meters, int family);
void PaintOutputMeters(FrmOutput28& screen, const MeterValues& meters, int family);
void PaintMainGainReduction(FrmMainOut& screen, const MeterValues& meters, int family);
// monToAux: the selected slot's monitor routing; the aux buses the monitor feeds hold their bars.
void PaintAuxGainReduction(FrmOutput28& screen, const MeterValues& meters, int family, uint8_t monToAux);

} // namespace qz::buses
