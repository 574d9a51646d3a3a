#pragma once
// What an effect-return strip names as its type: the effect its unit runs, named as the effects
// editor names it. FX1 and FX5 run the reverb, FX2 and FX6 the delay, FX3 and FX7 the
// modulation type of their member ("Chorus + Tremolo", ...), FX4 and FX8 the room type of theirs
// ("Small Room", ...). A stored type beyond its list is named as the editor's list shows it, by
// the list's last entry.

#include <cstdint>
#include <span>
#include <string>

namespace qz::effects {

// `record` is the slot's mix record of `family`; fx is 0..3 (family 0) or 0..7 (family 1).
std::string ReturnTypeCaption(std::span<const uint8_t> record, int family, int fx);

} // namespace qz::effects
