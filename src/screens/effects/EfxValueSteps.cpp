/*
 * Turns parameter steps into values and typed values back into steps. The delay and rate searches
 * hand the shared nearest-step helper the same functions that give a step its value, so both
 * directions rest on one formula.
 */
#include "screens/effects/EfxValueSteps.h"

#include "platform/ui/NearestStep.h"
#include "platform/ui/NumberText.h"
#include "state/LookupTables.h"

#include <algorithm>

namespace qz::effects {

namespace {

// The room decay entries that typed values can reach.
constexpr int kRoomDecaySteps = 12;

} // namespace

double TwentiethsValue(int step) { return 0.05 * step; }

// The added 0.01 keeps step 0 above zero; step 99 gives 0.99 + 0.01 = 1.00.
double RateValue(int step) { return 0.01 * step + 0.01; }

std::span<const double> RoomDecayTable(const LookupTables& tables, int roomType)
{
    switch (roomType) {
    case 0: return tables.SmallRoomDecay;
    case 1: return tables.MidRoomDecay;
    case 2: return tables.LargeRoomDecay;
    default: return {};
    }
}

int SearchPercent(double x)
{
    return ui::NearestStep(x, 0, kEfxParMax[kParDensity], [](int i) { return double(i); });
}

int SearchRevDecay(double x, std::span<const double> revDecay)
{
    // A table shorter than the parameter's range ends the search early: 50 entries stop it at
    // index 49, so the unchecked index below stays inside the table.
    const int last = std::min(kEfxParMax[kParRevDecay], static_cast<int>(revDecay.size()) - 1);
    return ui::NearestStep(x, 0, last, [revDecay](int i) { return revDecay[static_cast<size_t>(i)]; });
}

int SearchPreDelay(double x) { return ui::NearestStep(x, 0, kEfxParMax[kParPreDelay], TwentiethsValue); }

int SearchDelay(double x) { return ui::NearestStep(x, 0, kEfxParMax[kParDelay], TwentiethsValue); }

int SearchRate(double x) { return ui::NearestStep(x, 0, kEfxParMax[kParModRate], RateValue); }

int SearchRoomDecay(double x, std::span<const double> roomDecay)
{
    return ui::NearestStep(x, 0, kRoomDecaySteps - 1, [roomDecay](int i) {
        // The range is fixed rather than taken from the table, so a short table needs this check.
        return static_cast<size_t>(i) < roomDecay.size() ? roomDecay[static_cast<size_t>(i)] : 0.0;
    });
}

QString EfxValueText(double value) { return ui::FormatBound(value); }

} // namespace qz::effects
