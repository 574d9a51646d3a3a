#pragma once
// The effect parameters' steps as values and back: the value of a step, the nearest-step
// searches that typed values and the tempo dialogs use (walking up from step 0, an exact value
// giving its step, a value halfway between two steps the lower one, a value above every step
// the last), and the texts the fields show.

#include "screens/effects/EfxEditorTables.h"

#include <QString>

#include <span>

namespace qz {
struct LookupTables;
}

namespace qz::effects {

// 0.05-ms steps of the pre-delay and the delay, and the rate steps of 0.01 Hz from 0.01 Hz.
double TwentiethsValue(int step);
double RateValue(int step);

// The decay times of a room type: small, mid or large room; empty for a type beyond the list.
std::span<const double> RoomDecayTable(const LookupTables& tables, int roomType);

int SearchPercent(double x);
int SearchRevDecay(double x, std::span<const double> revDecay);
int SearchPreDelay(double x);
int SearchDelay(double x);
int SearchRate(double x);
// Looks at entries 0..11 only; with no table every entry counts as 0.
int SearchRoomDecay(double x, std::span<const double> roomDecay);

// A value as the fields show it: "." as decimal point, at most 15 significant digits, no
// trailing zeros (step 247 of 0.05 ms shows "12.35").
QString EfxValueText(double value);

} // namespace qz::effects
