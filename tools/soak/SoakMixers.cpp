/*
 * Starts the two simulated mixers in turn, each with the channel count, model code and host of its
 * family, and gives them meter and analyser data to serve. The port the first one reports is
 * reused for the second.
 */
#include "soak/SoakMixers.h"

#include "qzsim/AnalyserScene.h"
#include "qzsim/MeterScene.h"

namespace qz::soak {

namespace {

std::vector<uint8_t> AnalyserSlope()
{
    std::vector<uint8_t> levels;
    // Each band gets its own level, rising by one from 40, so neighbouring bands differ.
    for (int band = 0; band < qzsim::AnalyserScene::kBands; ++band)
        levels.push_back(static_cast<uint8_t>(40 + band));
    return levels;
}

}  // namespace

bool SoakMixers::Start(int forwardPort)
{
    for (SoakMixer& mixer : mixers_) {
        qzsim::SimConfig config;
        config.family = mixer.family == 1 ? 28 : 16;
        config.modelCode = mixer.family == 1 ? 16 : 0;
        config.host = QString::fromLatin1(mixer.host);
        // The program reaches every mixer on one command port; the first simulator picks it.
        config.port = port_;
        config.announceIntervalMs = 0;
        config.forwardPort = forwardPort;
        config.name = mixer.family == 1 ? QStringLiteral("Soak 28") : QStringLiteral("Soak 16");
        config.uniqueId[5] = static_cast<uint8_t>(mixer.row);
        mixer.sim = std::make_unique<qzsim::Simulator>(config);
        // Stops at the first failure; a mixer started earlier stays held in mixers_.
        if (!mixer.sim->Start())
            return false;
        port_ = mixer.sim->Port();
        mixer.sim->SetMeterScene(qzsim::MeterScene::Demo(config.family));
        mixer.sim->SetAnalyserLevels(AnalyserSlope());
    }
    return true;
}

}  // namespace qz::soak
