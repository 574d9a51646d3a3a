#pragma once
// Hands a channel editor's painters to the level-meter poll: its IN and OUT meters with their
// lamps (the poll runs them while the editor is the shown page) and its gain-reduction bar
// (after the strips' bars, while the editor is shown), only while its family is selected.

namespace qz {
class MeterPoll;
}

namespace qz::channel {

class FrmInputPar;

void AddChannelMeterPainters(MeterPoll& poll, FrmInputPar& screen);

} // namespace qz::channel
