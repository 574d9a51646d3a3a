/*
 * Gives the simulator moving meter and analyser scenes, or leaves its current ones in place when
 * demoMeters is off.
 */
#include "qzsim/DemoScenes.h"

#include "qzsim/AnalyserScene.h"
#include "qzsim/MeterScene.h"
#include "qzsim/SimOptions.h"
#include "qzsim/Simulator.h"

namespace qzsim {

void UseDemoScenes(Simulator& sim, const SimOptions& options)
{
    if (!options.demoMeters) {
        return;
    }
    sim.SetMeterScene(MeterScene::Demo(options.config.family));
    sim.SetAnalyserScene(AnalyserScene::Demo());
}

}  // namespace qzsim
