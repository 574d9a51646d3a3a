/*
 * Formats value codes as the numbers shown in the editor's fields and converts typed delay and
 * knee values back to codes. Linear values are computed; the others come from tables through a
 * clamped lookup.
 */
#include "screens/channel/ChannelTexts.h"

#include "platform/ui/NumberText.h"
#include "state/ValueLaws.h"

#include <algorithm>
#include <cmath>

namespace qz::channel {

namespace {

std::string Number(double value, int decimals) { return ui::FormatNumber(value, decimals).toStdString(); }

template <typename List>
double Entry(const List& list, int code)
{
    // Clamping first keeps a negative or too large code inside the table.
    return list[static_cast<size_t>(std::clamp(code, 0, static_cast<int>(list.size()) - 1))];
}

} // namespace

std::string GainText(int code, bool micScale)
{
    return Number(micScale ? code / 2.0 + 10.0 : code / 2.0 - 18.0, 1);
}

int DelayStepsOf(double ms) { return static_cast<int>(std::nearbyint(ms * 20.0)); }

std::string GateText(int field, int code)
{
    switch (field) {
    // Code 6, the highest the field allows, gives -50.
    case 0: return Number(5.0 * code - 80.0, 0);
    case 3: return Number(50.0 * code, 0);
    default: return Number(Entry(kAtkRelMs, code), 0);
    }
}

std::string CmpText(int field, int code)
{
    switch (field) {
    // Steps of 0.2 dB: code 150 gives 0.
    case 0: return Number(code / 5.0 - 30.0, 1);
    case 1: return kCmpRatioText[static_cast<size_t>(std::clamp(code, 0, 31))];
    case 2: return Number(code, 0);
    case 3: return Number(Entry(kCmpReleaseSec, code), 2);
    default: return Number(Entry(kCmpAttackMs, code), 1);
    }
}

int KneeOf(double percent) { return static_cast<int>(std::nearbyint(percent)); }

double CmpAttackMsOf(int code) { return Entry(kCmpAttackMs, code); }

// Rounding removes floating-point residue from the seconds, so equal times compare as equal.
double CmpReleaseMsOf(int code) { return std::round(Entry(kCmpReleaseSec, code) * 1000.0); }

} // namespace qz::channel
