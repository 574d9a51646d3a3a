#pragma once
// Hands the output screens' painters to the level-meter poll: the page meters (which the poll
// runs only while the page is shown for the selected slot) and the gain-reduction bars (which
// paint only while the page is shown).

namespace qz {
class MeterPoll;
}

namespace qz::outputs {

class FrmAux;
class FrmMaster;

void AddOutputMeterPainters(MeterPoll& poll, FrmMaster& master, FrmAux& aux);

} // namespace qz::outputs
