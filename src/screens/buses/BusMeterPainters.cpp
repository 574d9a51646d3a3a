/*
 * Turns one decoded set of meter values into level columns, signal LEDs and gain-reduction bars.
 * Each painter picks its index into MeterDb and MeterClip by family, with one layout for family 1
 * and another for the rest, and adds the strip, side or view. Nothing is kept between calls, so a
 * view that a painter skips leaves its widgets as they were last painted.
 */
#include "screens/buses/BusMeterPainters.h"

#include "platform/ui/MeterPaint.h"
#include "screens/buses/BusFamily.h"
#include "screens/buses/FrmBusEfx.h"
#include "screens/buses/FrmFaderMonitor.h"
#include "screens/buses/FrmFaderSelect.h"
#include "screens/buses/FrmMainOut.h"
#include "screens/buses/FrmOutput28.h"
#include "state/MeterScales.h"

namespace qz::buses {

namespace {

constexpr float kShortRest = 1510.0f;
constexpr float kLongRest = 2235.0f;

// These fix the second argument of CalcValScalaBusVum, 1 for the long columns and 0 for the short,
// so that each can be passed as a MeterScale.
float LongBusScale(float db) { return CalcValScalaBusVum(db, 1); }
float ShortBusScale(float db) { return CalcValScalaBusVum(db, 0); }

// The same k picks the level and the clip flag, so it must be valid in both arrays; it is not
// checked here.
void PaintColumn(MeterWidgets& meter, const MeterValues& meters, int k, MeterScale scale, float rest)
{
    const auto i = static_cast<size_t>(k);
    UpdateMeterColumn(*meter.cover, meters.MeterDb[i], scale, 0.0f, rest);
    UpdateClipLed(*meter.clip, meters.MeterClip[i]);
}

void PaintSignal(ui::LedShape& led, const MeterValues& meters, int k)
{
    const auto i = static_cast<size_t>(k);
    UpdateSignalLed(led, meters.MeterDb[i], meters.MeterClip[i]);
}

} // namespace

void PaintEfxReturnMeters(FrmBusEfx& screen, const MeterValues& meters, int view)
{
    const BusFamily& f = BusFamilyFor(screen.Family());
    const bool big = f.family == 1;
    if (view != 0 && !f.IsAuxView(view))
        return;
    for (int i = 0; i < f.effects; ++i) {
        ReturnStripWidgets& strip = screen.Strip(i);
        PaintColumn(strip.left, meters, (big ? 174 : 96) + i, LongBusScale, kLongRest);
        // The left entry is the same in each painted view, while the right one moves with the
        // view: in family 1, aux view 2 and effect 3 give 510 + 8 * 1 + 3 = 521.
        const int right = view == 0 ? (big ? 502 : 228) + i
                                    : (big ? 510 + 8 * (view - 1) : 232 + 4 * (view - 1)) + i;
        PaintColumn(strip.right, meters, right, LongBusScale, kLongRest);
    }
}

void PaintSelectedBusMeters(FrmFaderSelect& screen, const MeterValues& meters, int view)
{
    const BusFamily& f = BusFamilyFor(screen.Family());
    const bool big = f.family == 1;
    if (view == 0) {
        for (int i = 0; i < 2; ++i)
            PaintSignal(*screen.SignalLed(i), meters, (big ? 146 : 76) + i);
        for (int i = 0; i < 2; ++i)
            PaintColumn(screen.Meter(i), meters, (big ? 148 : 78) + i, ShortBusScale, kShortRest);
        }
    int signal = 0;
    if (f.IsAuxView(view))
        signal = (big ? 161 : 87) + view;
    else if (f.IsFxView(view))
        signal = (big ? 131 : 67) + view;
    else
        return;
    // An aux or effect view has a single master, shown on side 1. Outside family 1, an effect view
    // 5 reads signal 67 + 5 = 72 and column 91 + 5 = 96, the entry that also feeds the first
    // effect's left return column.
    PaintSignal(*screen.SignalLed(1), meters, signal);
    PaintColumn(screen.Meter(1), meters, (big ? 167 : 91) + view, ShortBusScale, kShortRest);
}

void PaintMonitorMeters(FrmFaderMonitor& screen, const MeterValues& meters)
{
    const int first = screen.Family() == 1 ? 132 : 68;
    for (int i = 0; i < 2; ++i)
        PaintColumn(screen.Meter(i), meters, first + i, CalcValScalaMonVum, kShortRest);
}

void PaintMainOutMeters(FrmMainOut& screen, const MeterValues& meters, int family)
{
    // The two entries of a side lie next to each other: in family 1, side 0 reads 128 and 129,
    // side 1 reads 130 and 131.
    const int first = family == 1 ? 128 : 64;
    for (int side = 0; side < 2; ++side)
        PaintColumn(screen.Meter(side).left, meters, first + 2 * side, CalcValScalaMonVum, kShortRest);
    for (int side = 0; side < 2; ++side)
        PaintColumn(screen.Meter(side).right, meters, first + 2 * side + 1, CalcValScalaMonVum, kShortRest);
}

void PaintOutputMeters(FrmOutput28& screen, const MeterValues& meters, int family)
{
    const int first = family == 1 ? 150 : 80;
    const int strips = BusFamilyFor(family).auxBuses;
    for (int a = 0; a < strips; ++a)
        PaintColumn(screen.Meter(a).left, meters, first + 2 * a, CalcValScalaMonVum, kShortRest);
    for (int a = 0; a < strips; ++a)
        PaintColumn(screen.Meter(a).right, meters, first + 2 * a + 1, CalcValScalaMonVum, kShortRest);
}

void PaintMainGainReduction(FrmMainOut& screen, const MeterValues& meters, int family)
{
    const int first = family == 1 ? 596 : 268;
    for (int i = 0; i < 2; ++i)
        UpdateGainReductionBar(*screen.Meter(i).gainReduction, meters.MeterDb[static_cast<size_t>(first + i)],
                                         CalcValScalaMainCmp);
}

void PaintAuxGainReduction(FrmOutput28& screen, const MeterValues& meters, int family, uint8_t monToAux)
{
    const int first = family == 1 ? 590 : 264;
    const int buses = BusFamilyFor(family).auxBuses;
    // The monitor feeding aux buses holds their bars: the last two for "L/R", the last for "L+R".
    const int held = monToAux == 1 ? 2 : (monToAux != 0 ? 1 : 0);
    for (int a = 0; a < buses; ++a) {
        // A held bar is drawn at 0 dB whatever was decoded: with four buses and monToAux 1, held
        // is 2, so a = 2 and a = 3 get 0.0.
        const float db = a >= buses - held ? 0.0f : meters.MeterDb[static_cast<size_t>(first + a)];
        UpdateGainReductionBar(*screen.Meter(a).gainReduction, db, CalcValScalaMainCmp);
    }
}

} // namespace qz::buses
