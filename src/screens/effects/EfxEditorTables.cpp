/*
 * Answers lookups by index into the effects editor's fixed tables and treats a bad index in two
 * ways: a modulation type yields no value, a pair number throws.
 */
#include "screens/effects/EfxEditorTables.h"

namespace qz::effects {

namespace {

constexpr std::array<const char*, kEfxPairCount> kLinkQuestions = {
    "FX1 will be copied to FX5, do you want to continue?",
    "FX2 will be copied to FX6, do you want to continue?",
    "FX3 will be copied to FX7, do you want to continue?",
    "FX4 will be copied to FX8, do you want to continue?",
};

constexpr std::array<const char*, kEfxPairCount> kLinkTitles = {
    "Link FX1, FX5", "Link FX2, FX6", "Link FX3, FX7", "Link FX4, FX8"};

} // namespace

std::optional<ModTypeUse> ModTypeUseOf(int modType)
{
    // With seven types, code 6 gives the last entry, while 7 or -1 gives nullopt.
    if (modType < 0 || modType >= static_cast<int>(kModTypeUses.size()))
        return std::nullopt;
    return kModTypeUses[static_cast<size_t>(modType)];
}

// A pair outside 0..3 makes at() throw std::out_of_range.
const char* LinkQuestion(int pair) { return kLinkQuestions.at(static_cast<size_t>(pair)); }

const char* LinkTitle(int pair) { return kLinkTitles.at(static_cast<size_t>(pair)); }

} // namespace qz::effects
