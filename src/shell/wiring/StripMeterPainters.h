#pragma once
// Hands a strip screen's painters to the level-meter poll: the strip meters and the strips'
// gain-reduction bars on every tick, the gate LEDs in the MAIN view, only while the screen's
// family is the selected one.

namespace qz {
class MeterPoll;
}

namespace qz::strips {

class InputStripScreen;

void AddStripMeterPainters(MeterPoll& poll, InputStripScreen& screen);

} // namespace qz::strips
