// Time of a whole read-direction connect ("MIXER --> GUI") of each family against a simulated
// mixer on loopback: open, firmware gate, identify, whole-memory read, unpacking and screens.
#include "link/LinkContext.h"
#include "link/ReconnectDisplay.h"
#include "link/connect/ConnectContext.h"
#include "link/connect/ConnectDevice.h"
#include "link/connect/ConnectScreens.h"
#include "platform/net/LinkClient.h"
#include "platform/net/NetSettings.h"
#include "platform/ui/PromptService.h"
#include "qzsim/Simulator.h"
#include "state/DeviceImage.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

using namespace qz;

// Each iteration runs ConnectDevice on grid row 1 against one simulator that lives for the whole
// run, and the row's status cell tells whether it worked. Nothing waits for a user: this class
// picks direction 0 without a dialog, the retry window draws nothing, and prompts are answered Ok.
// The simulator has to be started and its port set before the first connect.
class ReadDirectionScreens : public ConnectScreens {
public:
    void ShowFrmSycronize(ConnectContext& ctx) override { ctx.SyncDirection = 0; }
};

class NoRetryWindow : public ReconnectDisplay {
public:
    void ShowRetryWindow() override {}
    void SetRetryText(const std::string&) override {}
    void BringToFront() override {}
    void HideRetryWindow() override {}
};

void BM_ReadDirectionConnect(benchmark::State& state)
{
    const int family = static_cast<int>(state.range(0));
    qzsim::SimConfig config;
    config.family = family;
    config.modelCode = family == 28 ? 16 : 0;
    config.firmware = {1, 2, 0};
    config.host = QStringLiteral("127.0.0.2");
    qzsim::Simulator sim(config);
    if (!sim.Start()) {
        state.SkipWithError("simulator could not bind 127.0.0.2");
        return;
    }
    net::SetCommandPort(sim.Port());

    auto image = std::make_unique<DeviceImage>();
    net::LinkClient client;
    client.InitSlots(kSlotCount);
    LinkContext link(&client, image.get());
    link.IsAltKeyDown = [] { return false; };
    NoRetryWindow retryWindow;
    link.SetRetryWindow(&retryWindow);
    ReadDirectionScreens screens;
    ConnectContext ctx(link, *image, screens);
    ctx.Grid.SetCell(1, connect::ColIpAddress, "127.0.0.2");
    // Must stay in scope for the whole loop, since each connect may raise prompts.
    ui::ScopedPromptAnswers answers([](const ui::PromptRecord&) { return ui::PromptAnswer::Ok; });

    for (auto _ : state) {
        ConnectDevice(ctx, 1);
        // The outcome is read from the grid, so a connect that stopped short ends the run with an
        // error instead of counting as a fast one.
        if (ctx.Grid.Cell(1, connect::ColStatus) != connect::kOnLine) {
            state.SkipWithError("connect did not complete");
            break;
        }
        // Keeps log entries from piling up over the iterations; the call falls inside the timed
        // loop.
        sim.ClearLog();
    }
}
BENCHMARK(BM_ReadDirectionConnect)->Arg(16)->Arg(28)->Unit(benchmark::kMillisecond);

}  // namespace
