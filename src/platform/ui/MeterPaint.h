#pragma once
// The update rules every meter painter applies to the kit's meter widgets. Each widget writes a
// property only when the value differs, so a steady signal repaints nothing.

#include <cstdint>

namespace qz::ui {
class GainReductionBar;
class LedShape;
class MeterColumn;
} // namespace qz::ui

namespace qz {

using MeterScale = float (*)(float);

// A level above -60 dB sets the cover's height from the scale, hidden below 10 twips; at or
// below -60 dB the cover is shown at its rest place.
void UpdateMeterColumn(ui::MeterColumn& column, float db, MeterScale scale, float restTop,
                       float restHeight);
// Red while the clip flag is set, else grey.
void UpdateClipLed(ui::LedShape& led, uint8_t clip);
// Grey at or below -60 dB, red on clip, light green otherwise.
void UpdateSignalLed(ui::LedShape& led, float db, uint8_t clip);
// Hidden at 0 dB; otherwise shown with a height from the scale, reductions beyond -30 dB drawn
// as -30 dB.
void UpdateGainReductionBar(ui::GainReductionBar& bar, float db, MeterScale scale);

} // namespace qz
