// The IN and OUT meters, clip lamps and gain-reduction bars of both screens, painted by the
// meter poll from a scene the simulated mixer answers.
#include "OutputSimFixture.h"
#include "platform/ui/GainReductionBar.h"
#include "platform/ui/LedShape.h"
#include "platform/ui/MeterColumn.h"
#include "platform/ui/MeterWrites.h"
#include "qzsim/MeterScene.h"
#include "shell/MeterPoll.h"
#include "shell/wiring/OutputMeterPainters.h"

using namespace qz::outputs;

namespace {

uint8_t MeterByte(float db, bool clip = false)
{
    return static_cast<uint8_t>((db + 60.0f) * 2.0f) | (clip ? 0x80 : 0);
}

constexpr QRgb kRed = qRgb(255, 0, 0);
constexpr QRgb kGrey = qRgb(128, 128, 128);

// Editor-page meter: 930 twips at -10 dB, 1930 at -30 dB, 2490 at rest (-60 dB).
constexpr float kAtMinus10 = 930.0f;
constexpr float kAtMinus45 = 2210.0f;
constexpr float kRest = 2490.0f;

struct PageCase {
    int family;
    bool main;
    int aux;
    int in;        // meter index of IN (left)
    int out;       // meter index of OUT (left)
    int reduction; // meter index of the (left) gain-reduction bar
};

} // namespace

TEST_F(SimOutputTest, PageMetersFollowTheSceneOnlyWhileThePageIsShown)
{
    const PageCase cases[] = {
        {0, true, 0, 78, 64, 268},
        {1, true, 0, 148, 128, 596},
        {0, false, 2, 94, 84, 266},
        {1, false, 5, 173, 160, 595},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "family " << c.family << (c.main ? " main" : " aux"));
        StartOutputs(c.family);
        SelectAux(c.aux);
        aux->InitFrmAux();
        std::vector<uint8_t> block = qzsim::MeterScene::Rest(c.family == 1 ? 28 : 16);
        block[static_cast<size_t>(c.in)] = MeterByte(-45.0f);
        block[static_cast<size_t>(c.out)] = MeterByte(-10.0f, true);
        block[static_cast<size_t>(c.reduction)] = MeterByte(-40.0f);
        sim->SetMeterScene({block});
        qz::MeterPoll poll(ctx);
        AddOutputMeterPainters(poll, *master, *aux);
        OutputBusScreen& screen = c.main ? static_cast<OutputBusScreen&>(*master) : *aux;

        // The other page is the one shown: this one keeps its rest look.
        (c.main ? ctx.Shell.AuxShown : ctx.Shell.MasterShown)[kSlot] = true;
        poll.Tick();
        EXPECT_EQ(screen.LabelMeterIn(0)->coverHeight(), kRest);
        EXPECT_EQ(screen.ShapeLedClipOut(0)->fillColor(), kGrey);
        EXPECT_FALSE(screen.LabelGainReduction(0)->barVisible());

        (c.main ? ctx.Shell.MasterShown : ctx.Shell.AuxShown)[kSlot] = true;
        poll.Tick();
        EXPECT_FLOAT_EQ(screen.LabelMeterIn(0)->coverHeight(), kAtMinus45);
        EXPECT_FLOAT_EQ(screen.LabelMeterOut(0)->coverHeight(), kAtMinus10);
        EXPECT_EQ(screen.ShapeLedClipIn(0)->fillColor(), kGrey);
        EXPECT_EQ(screen.ShapeLedClipOut(0)->fillColor(), kRed);
        // Reductions beyond -30 dB are drawn as -30 dB.
        EXPECT_TRUE(screen.LabelGainReduction(0)->barVisible());
        EXPECT_FLOAT_EQ(screen.LabelGainReduction(0)->barHeight(), 1930.0f);
        if (c.main) {
            // No reduction on the right side: its bar stays out of sight.
            EXPECT_FALSE(screen.LabelGainReduction(1)->barVisible());
            EXPECT_EQ(screen.LabelMeterIn(1)->coverHeight(), kRest);
        }

        const auto writes = qz::ui::MeterWriteCount();
        poll.Tick();
        EXPECT_EQ(qz::ui::MeterWriteCount(), writes);

        block[static_cast<size_t>(c.reduction)] = 120; // 0 dB
        sim->SetMeterScene({block});
        poll.Tick();
        EXPECT_FALSE(screen.LabelGainReduction(0)->barVisible());
        ctx.Shell.MasterShown[kSlot] = false;
        ctx.Shell.AuxShown[kSlot] = false;
        StopOutputs();
    }
}
