#pragma once
// What the SOURCE section offers and what a strip shows as its source, by family, channel and
// the mixer's model code. A model code a row does not list offers no choice on that row.

#include "screens/channel/InputParFamily.h"

#include <array>
#include <optional>
#include <string>

namespace qz::channel {

struct SourceChoices {
    // A hidden choice keeps an empty caption and takes no clicks.
    std::array<std::string, 2> caption;
    std::array<bool, 2> labelShown{};
    std::array<bool, 2> shapeShown{};
};

SourceChoices SourceChoicesOf(const InputParFamily& f, int channel, int modelCode);

// The strip's source caption with the channel's source bit clear or set; empty when the strip
// keeps the caption it shows.
std::optional<std::string> StripSourceCaptionOf(const InputParFamily& f, int channel, bool bitSet, int modelCode);

} // namespace qz::channel
