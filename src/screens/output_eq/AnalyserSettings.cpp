/*
 * Packs the analyser's settings into the argument bytes of command 33 and converts its microphone
 * level, pink-noise level and sample count to and from the codes of the setup record.
 */
#include "screens/output_eq/AnalyserSettings.h"

#include "state/ValueLaws.h"

#include <algorithm>
#include <cmath>

namespace qz::output_eq {

namespace {

constexpr uint8_t kRtaSetupA5 = 8;
constexpr double kPNoiseOffset = 30.0;

} // namespace

CommandArgs RtaSetupArgs(const RtaSetup& setup)
{
    return {static_cast<uint8_t>(setup.fromEditor ? 1 : 0),
            static_cast<uint8_t>(setup.on ? 1 : 0),
            static_cast<uint8_t>(setup.source),
            setup.samples,
            kRtaSetupA5,
            setup.micLev,
            setup.pNoiseLev,
            0};
}

// The microphone level follows the law of the line input's sensitivity.
int16_t CalcMicLevCode(double db) { return SearchInGainSens(db); }

int16_t PNoiseCode(double dbfs)
{
    const double code = std::nearbyint(dbfs + kPNoiseOffset);
    return static_cast<int16_t>(std::clamp(code, 0.0, static_cast<double>(kHighestPNoiseCode)));
}

int16_t SamplesIndexOf(double count)
{
    int16_t best = 0;
    for (int16_t k = 1; k <= kHighestSamplesIndex; ++k) {
        const double below = count - kRtaSampleCounts[static_cast<size_t>(k - 1)];
        const double above = kRtaSampleCounts[static_cast<size_t>(k)] - count;
        // The strict comparison leaves a tie, such as 3072, at the lower index. For 10000 the
        // steps to 4096 and 8192 are taken and the one to 16384 is not, as 6384 is more than 1808,
        // which gives index 2.
        if (above < below)
            best = k;
    }
    return best;
}

double MicLevDb(int code) { return code / 2.0 - 18.0; }

} // namespace qz::output_eq
