// The bus screens' meters painted by the meter poll from a scene the simulated mixer answers.
#include "platform/ui/GainReductionBar.h"
#include "platform/ui/LedShape.h"
#include "platform/ui/MeterColumn.h"
#include "platform/ui/MeterWrites.h"
#include "qzsim/MeterScene.h"
#include "screens/SimStripFixture.h"
#include "screens/buses/FrmBusEfx.h"
#include "screens/buses/FrmFaderMonitor.h"
#include "screens/buses/FrmFaderSelect.h"
#include "screens/buses/FrmMainOut.h"
#include "screens/buses/FrmOutput28.h"
#include "shell/MeterPoll.h"
#include "shell/wiring/BusScreens.h"

using namespace qz::buses;

namespace {

constexpr QRgb kRed = qRgb(255, 0, 0);
constexpr QRgb kGrey = qRgb(128, 128, 128);
constexpr QRgb kGreen = qRgb(128, 255, 128);

// The level in half decibels above -60 dB, with the clip flag in bit 7: -45 dB gives 30, 0 dB
// gives 120, and 0 dB with clip 248. `db` has to stay from -60 up to just below 4; at 4 dB the
// level itself reaches 128 and would read as a clip.
uint8_t MeterByte(float db, bool clip = false) { return static_cast<uint8_t>((db + 60.0f) * 2.0f) | (clip ? 0x80 : 0); }

} // namespace

class BusMeterTest : public SimStripTest {
protected:
    // Both families' bus screens on the context, their painters on the poll.
    void CreateScreens()
    {
        // The unique_ptr built here takes ownership, so a screen handed to `keep` must not be
        // deleted elsewhere.
        const auto keep = [this](QWidget* screen) { screens_.emplace_back(screen); };
        CreateBusScreens(ctx, 0, poll, keep);
        CreateBusScreens(ctx, 1, poll, keep);
    }
    // Meter index k is byte k of the scene's data block.
    void Scene(int family, const std::vector<std::pair<int, uint8_t>>& meters)
    {
        // Each call starts from the rest block, so meters set by an earlier call are not carried
        // over. The index is not checked against the block's size.
        std::vector<uint8_t> block = qzsim::MeterScene::Rest(family == 1 ? 28 : 16);
        for (const auto& [k, value] : meters)
            block[static_cast<size_t>(k)] = value;
        sim->SetMeterScene({block});
    }

    // Declared before `screens_`, so it is destroyed after them: the screens go while the poll
    // they are registered with still exists.
    qz::MeterPoll poll{ctx};
    std::vector<std::unique_ptr<QWidget>> screens_;
};

TEST_F(BusMeterTest, ReturnsMonitorMasterAndOutputsOfTheTwentyEightChannelFamily)
{
    StartMixer(1);
    CreateScreens();
    ctx.Connect.SelectedBus[kSlot] = 2;
    ctx.Shell.OutputShown[kSlot] = true;
    std::vector<std::pair<int, uint8_t>> meters;
    // Bytes 174 on feed the left columns and 518 on the right ones. A cover hides the column above
    // the level, so the louder -20 dB leaves 1290 covered and -45 dB 1950. Only strip 3 clips,
    // which shows that a clip stays in its own strip.
    for (int i = 0; i < 8; ++i) {
        meters.emplace_back(174 + i, MeterByte(-45.0f));
        meters.emplace_back(518 + i, MeterByte(-20.0f, i == 3));
    }
    meters.emplace_back(132, MeterByte(-45.0f));
    meters.emplace_back(163, MeterByte(-10.0f));     // aux 2 signal
    meters.emplace_back(169, MeterByte(0.0f, true)); // aux 2 level
    meters.emplace_back(128, MeterByte(-10.0f, true));
    meters.emplace_back(150 + 2 * 5 + 1, MeterByte(-30.0f));
    meters.emplace_back(590, MeterByte(-40.0f));
    meters.emplace_back(596 + 1, MeterByte(-6.0f));
    Scene(1, meters);
    poll.Tick();

    FrmBusEfx& returns = *ctx.Screens.FrmBusEfx28;
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(returns.Strip(i).right.cover->coverHeight(), 1290.0f);
        EXPECT_FLOAT_EQ(returns.Strip(i).left.cover->coverHeight(), 1950.0f);
        EXPECT_EQ(returns.Strip(i).right.clip->fillColor(), i == 3 ? kRed : kGrey);
    }
    FrmFaderMonitor& monitor = *ctx.Screens.FrmFaderMonitor28;
    EXPECT_FLOAT_EQ(monitor.Meter(0).cover->coverHeight(), 1325.0f);
    EXPECT_FLOAT_EQ(monitor.Meter(1).cover->coverHeight(), 1510.0f);
    FrmFaderSelect& master = *ctx.Screens.FrmFaderSelect28;
    EXPECT_EQ(master.SignalLed(1)->fillColor(), kGreen);
    EXPECT_FALSE(master.Meter(1).cover->coverVisible());
    EXPECT_EQ(master.Meter(1).clip->fillColor(), kRed);
    FrmMainOut& mainOut = *ctx.Screens.FrmMainOut;
    EXPECT_FLOAT_EQ(mainOut.Meter(0).left.cover->coverHeight(), 630.0f);
    EXPECT_EQ(mainOut.Meter(0).left.clip->fillColor(), kRed);
    EXPECT_TRUE(mainOut.Meter(1).gainReduction->barVisible());
    FrmOutput28& output = *ctx.Screens.FrmOutput28;
    EXPECT_FLOAT_EQ(output.Meter(5).right.cover->coverHeight(), 1140.0f);
    EXPECT_TRUE(output.Meter(0).gainReduction->barVisible());
    EXPECT_FLOAT_EQ(output.Meter(0).gainReduction->barHeight(), 1140.0f); // -40 dB drawn as -30 dB
    // The family not shown is not painted.
    EXPECT_FLOAT_EQ(ctx.Screens.FrmFaderMonitor->Meter(0).cover->coverHeight(), 1510.0f);

    // Counted after the first paint: a second tick on the same scene must not write to a meter
    // again.
    const auto writes = qz::ui::MeterWriteCount();
    poll.Tick();
    EXPECT_EQ(qz::ui::MeterWriteCount(), writes);

    // In an effect view the returns keep their picture; the master shows the effect's bus.
    ctx.Connect.SelectedBus[kSlot] = 9; // FX3
    // This scene leaves the returns' right bytes, 518 on, at rest, so the 1290 checked below can
    // only be the picture of the earlier tick. The master's level byte is 167 plus the view, 169
    // for aux 2 before and 176 now; its cover was hidden at 0 dB, so 1310 proves a repaint.
    Scene(1, {{131 + 9, MeterByte(-3.0f)}, {167 + 9, MeterByte(-45.0f)}});
    poll.Tick();
    EXPECT_FLOAT_EQ(returns.Strip(0).right.cover->coverHeight(), 1290.0f);
    EXPECT_EQ(master.SignalLed(1)->fillColor(), kGreen);
    EXPECT_FLOAT_EQ(master.Meter(1).cover->coverHeight(), 1310.0f);
}

// The aux buses the monitor feeds hold their gain-reduction bars: routing "L+R" the last one,
// routing "L/R" the last two.
TEST_F(BusMeterTest, MonitorRoutingHoldsTheFedAuxBars)
{
    StartMixer(0);
    ctx.Image.SelectedFamily = qz::MixerFamily::Family16;
    CreateScreens();
    // Aux 3 and aux 4 both get a reduction to show, so a missing bar below comes from the routing
    // alone.
    Scene(0, {{264 + 2, MeterByte(-12.0f)}, {264 + 3, MeterByte(-12.0f)}});
    // Route 0 runs first so that both bars are up; 2 then takes down that of aux 4, and 1 that of
    // aux 3 as well. Each false is thus a bar the poll has hidden, not one it never drew.
    const struct {
        uint8_t route;
        bool aux3Shown;
        bool aux4Shown;
    } cases[] = {{0, true, true}, {2, true, false}, {1, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.route));
        ctx.Image.DeviceState16[kSlot].MonToAux = c.route;
        poll.Tick();
        EXPECT_EQ(ctx.Screens.FrmOutput28->Meter(2).gainReduction->barVisible(), c.aux3Shown);
        EXPECT_EQ(ctx.Screens.FrmOutput28->Meter(3).gainReduction->barVisible(), c.aux4Shown);
    }
}
