#pragma once
// The status panel's family selector "QZ16" / "QZ28": switches the console's screens to the
// other family while no mixer is on line and neither the analyser nor the USB window is open.

namespace qz::buses {

class BusHost;

void LabelSelectMixer_Click(BusHost& host, int index);

} // namespace qz::buses
