// The simulator as the demo starts it answers the analyser poll with a moving spectrum while
// the analyser runs; --quiet-meters and the in-process simulator the tests start answer silence.
#include "SimTestSupport.h"
#include "qzsim/DemoScenes.h"
#include "qzsim/SimOptions.h"

#include <algorithm>
#include <gtest/gtest.h>

using simtest::SimLink;

namespace {

using Levels = std::vector<uint8_t>;

// The demo's command line (scripts/run-demo.sh), on a free port, announcing and forwarding
// nothing.
qzsim::SimOptions DemoOptions(int family, bool quiet)
{
    QStringList arguments = {"--family", QString::number(family), "--host", "127.0.0.2", "--name", "Demo"};
    if (quiet)
        arguments << "--quiet-meters";
    qzsim::SimOptions options = qzsim::ParseSimOptions(arguments, QProcessEnvironment());
    options.config.port = 0;
    options.config.announceTargets.clear();
    options.config.forwardPort = 0;
    return options;
}

// Switches the analyser on (command 33) and polls its levels `polls` times (command 34).
std::vector<Levels> Poll(qzsim::Simulator& sim, int polls)
{
    SimLink link(sim);
    EXPECT_TRUE(link.opened);
    link.id = link.Command(0, {0, 0, 0, 0, 0, 0, 0, 1}, 30)[2];
    link.Command(33, {0, 1, 3, 0, 8, 0, 0, 0});
    std::vector<Levels> answers;
    for (int k = 0; k < polls; ++k) {
        const auto answer = link.Command(34, {}, 36);
        EXPECT_EQ(link.result, 0);
        answers.emplace_back(answer.begin() + 4, answer.begin() + 35);
    }
    return answers;
}

bool Silent(const Levels& levels)
{
    return std::all_of(levels.begin(), levels.end(), [](uint8_t b) { return b == 0; });
}

TEST(SimDemoScenes, TheDemoAnalyserAnswersAMovingSpectrum)
{
    for (int family : {16, 28}) {
        SCOPED_TRACE(family);
        const qzsim::SimOptions options = DemoOptions(family, false);
        ASSERT_TRUE(options.error.isEmpty());
        qzsim::Simulator sim(options.config);
        qzsim::UseDemoScenes(sim, options);
        ASSERT_TRUE(sim.Start());
        const std::vector<Levels> answers = Poll(sim, 6);
        ASSERT_EQ(answers.size(), 6u);
        for (size_t k = 0; k < answers.size(); ++k) {
            EXPECT_FALSE(Silent(answers[k])) << "poll " << k;
            // Every band between -69 dB and 0 dB, where the analyser window draws it.
            EXPECT_LE(*std::max_element(answers[k].begin(), answers[k].end()), 69) << "poll " << k;
            if (k > 0) {
                EXPECT_NE(answers[k], answers[k - 1]) << "poll " << k;
            }
        }
    }
}

TEST(SimDemoScenes, QuietAndTestSimulatorsAnswerSilenceOrTheirOwnLevels)
{
    const qzsim::SimOptions options = DemoOptions(16, true);
    qzsim::Simulator quiet(options.config);
    qzsim::UseDemoScenes(quiet, options);
    ASSERT_TRUE(quiet.Start());
    for (const Levels& levels : Poll(quiet, 3))
        EXPECT_TRUE(Silent(levels));

    qzsim::Simulator own(simtest::Config(28, "127.0.0.3"));
    const Levels set(31, 50);
    own.SetAnalyserLevels(set);
    ASSERT_TRUE(own.Start());
    for (const Levels& levels : Poll(own, 3))
        EXPECT_EQ(levels, set);
}

}  // namespace
