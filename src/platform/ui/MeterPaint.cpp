/*
 * Turns levels in dB and clip flags into the look of the kit's meter widgets. The functions keep
 * no state of their own: the caller brings the level and the scale, and the widgets hold what was
 * last written.
 */
#include "platform/ui/MeterPaint.h"

#include "platform/ui/GainReductionBar.h"
#include "platform/ui/KitStyle.h"
#include "platform/ui/LedShape.h"
#include "platform/ui/MeterColumn.h"

namespace qz {

namespace {
constexpr float kSilence = -60.0f;
constexpr float kHiddenBelowTwips = 10.0f;
constexpr float kDeepestReduction = -30.0f;
} // namespace

void UpdateMeterColumn(ui::MeterColumn& column, float db, MeterScale scale, float restTop,
                       float restHeight)
{
    if (db > kSilence) {
        // The cover's top is left as it was; only the branch below writes it.
        const float h = scale(db);
        column.setCoverHeight(h);
        // A cover of 9 twips is stored but hidden, one of 10 is shown.
        column.setCoverVisible(h >= kHiddenBelowTwips);
    } else {
        column.setCoverVisible(true);
        column.setCoverTop(restTop);
        column.setCoverHeight(restHeight);
    }
}

void UpdateClipLed(ui::LedShape& led, uint8_t clip)
{
    led.setFillColor(clip != 0 ? ui::kLedRed : ui::kLedGrey);
}

void UpdateSignalLed(ui::LedShape& led, float db, uint8_t clip)
{
    if (db <= kSilence) {
        led.setFillColor(ui::kLedGrey);
    } else {
        led.setFillColor(clip != 0 ? ui::kLedRed : ui::kLedGreen);
    }
}

void UpdateGainReductionBar(ui::GainReductionBar& bar, float db, MeterScale scale)
{
    // Clamped before scaling, so -42 dB asks the scale for -30.
    const float x = db < kDeepestReduction ? kDeepestReduction : db;
    if (x == 0.0f) {
        bar.setBarVisible(false);
        return;
    }
    bar.setBarVisible(true);
    bar.setBarHeight(scale(x));
}

} // namespace qz
