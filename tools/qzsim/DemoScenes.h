#pragma once
// What the qzsim executable answers the level polls with: the demo's moving meter scene and,
// while the analyser runs, its moving spectrum; silence for both with --quiet-meters.

namespace qzsim {

class Simulator;
struct SimOptions;

void UseDemoScenes(Simulator& sim, const SimOptions& options);

}  // namespace qzsim
