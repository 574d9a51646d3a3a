/*
 * Checks how decibel values become the state of meter widgets: the cover over a level column, the
 * colour of an LED, and the height of a gain-reduction bar. Each case sets up a new widget, calls
 * one update function and reads the widget back, with no window or mixer involved. Updates that
 * depend on what the widget held before are checked by giving it a value first.
 */
#include "platform/ui/GainReductionBar.h"
#include "platform/ui/KitStyle.h"
#include "platform/ui/LedShape.h"
#include "platform/ui/MeterColumn.h"
#include "platform/ui/MeterPaint.h"
#include "state/MeterScales.h"

#include <gtest/gtest.h>

namespace qz {
namespace {

// Fixes the second argument at 0, so that the scale can be passed as a function of the level
// alone.
float ShortBus(float x) { return CalcValScalaBusVum(x, 0); }

TEST(MeterPaint, CoverFollowsTheLevelAndRestsAtSilence)
{
    struct Case {
        float db;
        float height;
        bool visible;
    };
    // The cover shrinks as the level rises. Levels below -60 dB count as silence, and a small
    // remainder is hidden though its height is still set: 6.3 at -0.1 dB is hidden, 31.5 at -0.5
    // dB is shown.
    const Case cases[] = {
        {-60.0f, 1510, true}, {-75.0f, 1510, true}, {-45.0f, 1310, true},
        {0.0f, 0, false},     {-0.1f, 6.3f, false}, {-0.5f, 31.5f, true},
    };
    for (const Case& c : cases) {
        ui::MeterColumn column;
        // A top other than 0 makes the reset at silence visible in the check below.
        column.setCoverTop(400);
        UpdateMeterColumn(column, c.db, ShortBus, 0, 1510);
        SCOPED_TRACE(c.db);
        EXPECT_FLOAT_EQ(column.coverHeight(), c.height);
        EXPECT_EQ(column.coverVisible(), c.visible);
        // Only silence puts the cover back at its rest top.
        EXPECT_EQ(column.coverTop(), c.db <= -60.0f ? 0.0f : 400.0f);
    }
}

TEST(MeterPaint, Leds)
{
    ui::LedShape clip;
    UpdateClipLed(clip, 1);
    EXPECT_EQ(clip.fillColor(), ui::kLedRed);
    UpdateClipLed(clip, 0);
    EXPECT_EQ(clip.fillColor(), ui::kLedGrey);

    const struct {
        float db;
        uint8_t clip;
        QRgb color;
    } cases[] = {{-60.0f, 1, ui::kLedGrey}, {-59.5f, 0, ui::kLedGreen}, {-59.5f, 1, ui::kLedRed}, {3.5f, 0, ui::kLedGreen}};
    // Silence wins over the clip flag and gives grey; above it, clip gives red and no clip gives
    // green.
    for (const auto& c : cases) {
        ui::LedShape signal;
        UpdateSignalLed(signal, c.db, c.clip);
        EXPECT_EQ(signal.fillColor(), c.color) << c.db << " clip " << int(c.clip);
    }
}

TEST(MeterPaint, GainReductionBarHidesAtZeroAndStopsAtMinus30)
{
    const struct {
        float db;
        MeterScale scale;
        bool visible;
        float height;
    } cases[] = {
        {-40.0f, CalcValScalaBusCmp, true, 1110}, {-40.0f, CalcValScalaMainCmp, true, 1140},
        {-40.0f, CalcValScalaEditCmp, true, 1930}, {-5.0f, CalcValScalaEditCmp, true, 465},
        {0.0f, CalcValScalaEditCmp, false, 0},
    };
    for (const auto& c : cases) {
        ui::GainReductionBar bar;
        UpdateGainReductionBar(bar, c.db, c.scale);
        EXPECT_EQ(bar.barVisible(), c.visible) << c.db;
        EXPECT_FLOAT_EQ(bar.barHeight(), c.height) << c.db;
    }
    // Back to no reduction: hidden, the height it had stays.
    ui::GainReductionBar bar;
    // At -10 dB the height becomes 630. The update to 0 dB then only hides the bar, so code that
    // reads the height must check visibility too.
    UpdateGainReductionBar(bar, -10.0f, CalcValScalaBusCmp);
    UpdateGainReductionBar(bar, 0.0f, CalcValScalaBusCmp);
    EXPECT_FALSE(bar.barVisible());
    EXPECT_FLOAT_EQ(bar.barHeight(), 630);
}

} // namespace
} // namespace qz
