/*
 * Turns a typed decibel value into a fader code and judges each key before it enters the level
 * box. JudgeLevelKey hands back a parsed number only for an accepted Enter; TypedLevelCode does
 * the conversion separately.
 */
#include "screens/strips/TypedLevel.h"

#include "platform/ui/FieldKeys.h"
#include "platform/ui/NumberText.h"
#include "platform/ui/PromptService.h"
#include "screens/strips/StripViewTable.h"
#include "state/ValueLaws.h"

namespace qz::strips {

int TypedLevelCode(double value, int faderRange)
{
    constexpr double kFloorDb = -90.5;
    // The main fader reaches +12 dB and a send stops at 0 dB, so a typed 5 becomes 0 on a send.
    const double top = faderRange == kMainFaderRange ? 12.0 : 0.0;
    if (value > top)
        value = top;
    // The floor itself counts as off: -90.5 gives code 0 without a search.
    if (value <= kFloorDb)
        return 0;
    return static_cast<int>(qz::SearchFaderCode(value, faderRange));
}

LevelKey JudgeLevelKey(int keyCode, const QString& boxText)
{
    switch (ui::ClassifyKey(ui::KeySet::A, keyCode)) {
    case ui::KeyVerdict::Pass:
        return {LevelKeyOutcome::Pass, std::nullopt};
    case ui::KeyVerdict::TypePoint:
        return {LevelKeyOutcome::InsertDot, std::nullopt};
    case ui::KeyVerdict::Apply:
        if (const auto value = ui::ParseTypedNumber(boxText))
            return {LevelKeyOutcome::Swallow, value};
        // Text that is no number leaves the switch and shares the warning with rejected keys.
        break;
    case ui::KeyVerdict::Reject:
        break;
    }
    ui::PromptService::instance().tell(QStringLiteral("  Incorrect value"), QStringLiteral("Warning"),
                                       ui::PromptIcon::Warning);
    return {LevelKeyOutcome::InsertQuestion, std::nullopt};
}

} // namespace qz::strips
