// The strip meters painted by the meter poll from a scene the simulated mixer answers.
#include "SimStripFixture.h"
#include "platform/ui/LedShape.h"
#include "platform/ui/MeterColumn.h"
#include "platform/ui/MeterWrites.h"
#include "screens/strips/FrmInputMix.h"
#include "screens/strips/FrmInputMix28.h"
#include "screens/strips/InputStripWidget.h"
#include "qzsim/MeterScene.h"
#include "shell/MeterPoll.h"
#include "shell/wiring/StripMeterPainters.h"

using namespace qz::strips;

namespace {

// Follows a meter reading along its whole path: the simulated mixer is given a block of meter
// bytes, a poll tick fetches it over the link, and the painters added to the poll change the strip
// widgets, whose covers and LEDs are then read back. Each case starts and stops its own mixer,
// while the fixture's context and strip host serve all the cases. The view has to be chosen before
// the screen fills itself, and the screen filled before the poll ticks.
constexpr QRgb kRed = qRgb(255, 0, 0);
constexpr QRgb kGrey = qRgb(128, 128, 128);
constexpr QRgb kPink = qRgb(255, 128, 255);

// Half-decibel steps above -60 dB fill the low seven bits and clip takes the top bit: -45 dB gives
// 30, and -10 dB with clip gives 100 | 0x80 = 228. The level must stay within -60 to 63.5 - 60 =
// 3.5 dB, or it would run into the clip bit.
uint8_t MeterByte(float db, bool clip) { return static_cast<uint8_t>((db + 60.0f) * 2.0f) | (clip ? 0x80 : 0); }

struct ViewCase {
    int family;
    int view;
    int strip;
    int leftMeter;
    int rightMeter;
    float leftHeight;  // at -45 dB
    float rightHeight; // at -10 dB, with clip
};

} // namespace

TEST_F(SimStripTest, MeterSceneGivesCoversAndLedsInEachView)
{
    const ViewCase cases[] = {
        {0, 0, 2, 10, 11, 1310.0f, 630.0f},
        {0, 2, 5, 22, 121, 1950.0f, 915.0f},
        {0, 7, 15, 62, 164 + 32 + 15, 1950.0f, 915.0f},
        {1, 0, 29, 118, 119, 1310.0f, 630.0f},
        {1, 4, 20, 82, 182 + 96 + 20, 1950.0f, 915.0f},
        {1, 12, 17, 70, 374 + 32 + 17, 1950.0f, 915.0f},
    };
    for (const ViewCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "family " << c.family << " view " << c.view);
        StartMixer(c.family);
        std::vector<uint8_t> block = qzsim::MeterScene::Rest(c.family == 1 ? 28 : 16);
        block[static_cast<size_t>(c.leftMeter)] = MeterByte(-45.0f, false);
        block[static_cast<size_t>(c.rightMeter)] = MeterByte(-10.0f, true);
        const size_t gateBytes = c.family == 1 ? 134 : 70;
        const size_t gateCount = c.family == 1 ? 4 : 2;
        // The gate bits lie high byte first: strip 29 of the large family falls in byte 134 + 3 -
        // 3 = 134, bit 5, and strip 2 of the small one in byte 70 + 1 - 0 = 71, bit 2.
        block[gateBytes + gateCount - 1 - static_cast<size_t>(c.strip / 8)] = static_cast<uint8_t>(1 << (c.strip % 8));
        sim->SetMeterScene({block});

        std::unique_ptr<InputStripScreen> screen;
        if (c.family == 1)
            screen = std::make_unique<FrmInputMix28>(host);
        else
            screen = std::make_unique<FrmInputMix>(host);
        ctx.Connect.SelectedBus[kSlot] = static_cast<int16_t>(c.view);
        screen->InitFrmInputMix();
        qz::MeterPoll poll(ctx);
        AddStripMeterPainters(poll, *screen);
        poll.Tick();

        const InputStripWidget* strip = screen->Strip(c.strip);
        EXPECT_FLOAT_EQ(strip->MeterLeft()->coverHeight(), c.leftHeight);
        EXPECT_FLOAT_EQ(strip->MeterRight()->coverHeight(), c.rightHeight);
        EXPECT_EQ(strip->ClipLeft()->fillColor(), kGrey);
        EXPECT_EQ(strip->ClipRight()->fillColor(), kRed);
        EXPECT_EQ(strip->GateLed()->fillColor(), c.view == 0 ? kPink : kGrey);
        const InputStripWidget* quiet = screen->Strip(c.strip == 0 ? 1 : 0);
        // The quiet strip may have no content in a view, and then its cover height says nothing.
        if (screen->Console().Look(quiet->Channel()).contentShown) {
            EXPECT_FLOAT_EQ(quiet->MeterLeft()->coverHeight(), c.view == 0 ? 1510.0f : 2235.0f);
        }

        const auto writes = qz::ui::MeterWriteCount();
        poll.Tick();
        EXPECT_EQ(qz::ui::MeterWriteCount(), writes);
        // The log was cleared when the mixer started, so these are the two ticks: the second one
        // asked again, but the equal answer wrote no property.
        EXPECT_EQ(sim->FramesWithCode(26).size(), 2u);

        screen.reset();
        StopMixer();
    }
}
