// One whole level-meter tick: poll, decode and paint a console's worth of meter widgets.
#include "platform/net/LinkClient.h"
#include "platform/ui/GainReductionBar.h"
#include "platform/ui/LedShape.h"
#include "platform/ui/MeterColumn.h"
#include "platform/ui/MeterPaint.h"
#include "qzsim/Simulator.h"
#include "shell/AppContext.h"
#include "shell/MeterPoll.h"
#include "state/MeterScales.h"

#include <QApplication>
#include <QGridLayout>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// Every input of the 28-channel console: two meter columns with clip LEDs, a gate LED and a
// gain-reduction bar per strip, shown on an offscreen window so repaints really happen.
class StripPanel {
public:
    // Paint indexes the meter arrays from this count, so raising it moves the highest reads too:
    // with 30 strips they are MeterDb[119] for the columns and MeterDb[587] for the reduction
    // bars.
    static constexpr int kStrips = 30;

    StripPanel()
    {
        auto* grid = new QGridLayout(&window_);
        for (int c = 0; c < kStrips; ++c) {
            Strip s;
            // The widgets are created without a parent. Adding them to the grid installed on
            // window_ makes them its children, so the window deletes them and Strip only borrows
            // the pointers.
            s.left = new qz::ui::MeterColumn;
            s.right = new qz::ui::MeterColumn;
            s.clipLeft = new qz::ui::LedShape;
            s.clipRight = new qz::ui::LedShape;
            s.gate = new qz::ui::LedShape;
            s.reduction = new qz::ui::GainReductionBar;
            grid->addWidget(s.left, 0, 2 * c);
            grid->addWidget(s.right, 0, 2 * c + 1);
            grid->addWidget(s.clipLeft, 1, 2 * c);
            grid->addWidget(s.clipRight, 1, 2 * c + 1);
            grid->addWidget(s.gate, 2, 2 * c);
            grid->addWidget(s.reduction, 2, 2 * c + 1);
            strips_.push_back(s);
        }
        window_.resize(1800, 300);
        window_.show();
    }

    void Paint(const qz::MeterValues& v)
    {
        for (int c = 0; c < kStrips; ++c) {
            const Strip& s = strips_[static_cast<size_t>(c)];
            // Four meter values per strip, of which the last two are drawn: strip 0 reads 2 and 3,
            // strip 29 reads 118 and 119.
            const int pre = 4 * c + 2;
            const int post = 4 * c + 3;
            qz::UpdateMeterColumn(*s.left, v.MeterDb[pre], qz::CalcValScalaBusCmp, 0, 1510);
            qz::UpdateClipLed(*s.clipLeft, v.MeterClip[pre]);
            qz::UpdateMeterColumn(*s.right, v.MeterDb[post], qz::CalcValScalaBusCmp, 0, 1510);
            qz::UpdateClipLed(*s.clipRight, v.MeterClip[post]);
            s.gate->setFillColor(v.MeterFlagBits[c] ? qz::ui::kLedPink : qz::ui::kLedGrey);
            qz::UpdateGainReductionBar(*s.reduction, v.MeterDb[558 + c], qz::CalcValScalaBusCmp);
        }
    }

private:
    struct Strip {
        qz::ui::MeterColumn* left;
        qz::ui::MeterColumn* right;
        qz::ui::LedShape* clipLeft;
        qz::ui::LedShape* clipRight;
        qz::ui::LedShape* gate;
        qz::ui::GainReductionBar* reduction;
    };
    QWidget window_;
    std::vector<Strip> strips_;
};

// Builds 600 bytes in the range 0 to 127. The seed shifts the whole pattern, so seeds 1 and 50
// differ by 49 modulo 128 at each index: byte 0 is 1 against 50, byte 12 is 5 against 54.
std::vector<uint8_t> Block(uint8_t seed)
{
    std::vector<uint8_t> block(600);
    for (size_t k = 0; k < block.size(); ++k) {
        block[k] = static_cast<uint8_t>((k * 11 + seed) % 128);
    }
    return block;
}

// Joins a context, the poll, the painted panel and, on request, a simulated mixer on loopback. The
// constructor leaves everything ready, so a benchmark only sets a scene and calls Tick.
struct TickRig {
    explicit TickRig(bool withMixer)
    {
        ctx.TcpLink = std::make_unique<qz::net::LinkClient>();
        ctx.TcpLink->InitSlots(qz::kSlotCount);
        // A borrowed pointer: TcpLink keeps ownership, so replacing it means setting this one
        // again.
        ctx.Link.Link = ctx.TcpLink.get();
        ctx.Image.SelectedFamily = qz::MixerFamily::Family28;
        // The painter captures this, which ties the rig to its address; it must not be copied or
        // moved once built.
        poll.AddPainter(qz::MeterPainterKind::InputStrip,
                        [this](const qz::MeterValues& v, int, int) { panel.Paint(v); });
        if (withMixer) {
            qzsim::SimConfig config;
            config.family = 28;
            config.modelCode = 16;
            config.host = QStringLiteral("127.0.0.4");
            sim = std::make_unique<qzsim::Simulator>(config);
            sim->Start();
            ctx.TcpLink->OpenLink(0, config.host, sim->Port(), 2000);
            // The connected mark and client id are written by hand, so no identify exchange takes
            // place here.
            ctx.Image.DeviceTable[0].Connected = -1;
            ctx.Link.ClientId = 1;
        }
    }

    // Widget updates only post paint requests; draining the event queue here makes the resulting
    // repaints part of the measured tick.
    void Tick()
    {
        poll.Tick();
        QCoreApplication::processEvents();
    }

    qz::AppContext ctx;
    // Declared after ctx because its initialiser takes ctx, and members are built in declaration
    // order.
    qz::MeterPoll poll{ctx};
    StripPanel panel;
    std::unique_ptr<qzsim::Simulator> sim;
};

// No mixer: rest values decoded and visited, nothing written after the first tick.
void BM_MeterTickDisconnected(benchmark::State& state)
{
    TickRig rig(false);
    rig.Tick();
    for (auto _ : state) {
        rig.Tick();
    }
}
BENCHMARK(BM_MeterTickDisconnected);

// A steady signal from the simulated mixer: poll round trip and decode, no widget writes.
void BM_MeterTickSteady(benchmark::State& state)
{
    TickRig rig(true);
    rig.sim->SetMeterScene({Block(1)});
    // One tick outside the loop takes the first writes to the new widgets, leaving only unchanged
    // values to be timed.
    rig.Tick();
    for (auto _ : state) {
        rig.Tick();
    }
}
BENCHMARK(BM_MeterTickSteady)->Unit(benchmark::kMicrosecond);

// Every meter moves on every tick: poll, decode, writes and repaints.
void BM_MeterTickMoving(benchmark::State& state)
{
    TickRig rig(true);
    // Two blocks that differ at each index, so going from one to the other leaves no byte as it
    // was.
    rig.sim->SetMeterScene({Block(1), Block(50)});
    rig.Tick();
    for (auto _ : state) {
        rig.Tick();
    }
}
BENCHMARK(BM_MeterTickMoving)->Unit(benchmark::kMicrosecond);

} // namespace
