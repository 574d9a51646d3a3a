#pragma once
// The level meters of the bus screens, painted from the decoded meter answer of the selected
// slot: effect returns, the selected bus's master, the monitor, the main and aux outputs and the
// output strips' gain-reduction bars. Each returns how many properties it wrote, so a steady
// signal can be seen to cost nothing.

#include "shell/MeterDecode.h"

#include <cstdint>

namespace qz {
class MeterPoll;
}

namespace qz::buses {

class FrmBusEfx;
class FrmFaderMonitor;
class FrmFaderSelect;
class FrmMainOut;
class FrmOutput28;

int PaintEfxReturnMeters(FrmBusEfx& screen, const MeterValues& meters, int view);
int PaintSelectedBusMeters(FrmFaderSelect& screen, const MeterValues& meters, int view);
int PaintMonitorMeters(FrmFaderMonitor& screen, const MeterValues& meters);
int PaintMainOutMeters(FrmMainOut& screen, const MeterValues& meters, int family);
int PaintOutputMeters(FrmOutput28& screen, const MeterValues& meters, int family);
int PaintMainGainReduction(FrmMainOut& screen, const MeterValues& meters, int family);
// monToAux: the selected slot's monitor routing; the aux buses the monitor feeds hold their bars.
int PaintAuxGainReduction(FrmOutput28& screen, const MeterValues& meters, int family, uint8_t monToAux);

} // namespace qz::buses
