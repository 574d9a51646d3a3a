/*
 * Turns decoded levels in decibels into the covers, bars and lamps of the meters. The column and
 * bar functions return the sum of what their setters returned, so the caller gets one number per
 * update.
 */
#include "shell/MeterPaint.h"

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

int UpdateMeterColumn(ui::MeterColumn& column, float db, MeterScale scale, float restTop,
                      float restHeight)
{
    // A level above -60 dB changes only height and visibility; the top is set again only at rest.
    if (db > kSilence) {
        const float h = scale(db);
        return column.setCoverHeight(h) + column.setCoverVisible(h >= kHiddenBelowTwips);
    }
    return column.setCoverVisible(true) + column.setCoverTop(restTop) + column.setCoverHeight(restHeight);
}

int UpdateClipLed(ui::LedShape& led, uint8_t clip)
{
    return led.setFillColor(clip != 0 ? ui::kLedRed : ui::kLedGrey);
}

int UpdateSignalLed(ui::LedShape& led, float db, uint8_t clip)
{
    // Silence wins over clip: at -60 dB the lamp is grey even with clip set.
    if (db <= kSilence)
        return led.setFillColor(ui::kLedGrey);
    return led.setFillColor(clip != 0 ? ui::kLedRed : ui::kLedGreen);
}

int UpdateGainReductionBar(ui::GainReductionBar& bar, float db, MeterScale scale)
{
    // A reduction of -42 is drawn as -30.
    const float x = db < kDeepestReduction ? kDeepestReduction : db;
    if (x == 0.0f)
        return bar.setBarVisible(false);
    return bar.setBarVisible(true) + bar.setBarHeight(scale(x));
}

} // namespace qz
