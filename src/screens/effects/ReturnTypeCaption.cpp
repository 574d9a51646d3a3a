/*
 * Names the effect behind a return strip from the return's number alone for reverb and delay, and
 * from the type code in the slot's mix record for modulation and room.
 */
#include "screens/effects/ReturnTypeCaption.h"

#include "screens/effects/EfxEditorLook.h"
#include "screens/effects/EfxRecordMap.h"

namespace qz::effects {

namespace {

// The name at a stored code of a list, as the editor's list shows the code.
template <size_t N>
std::string NameOf(const std::array<const char*, N>& names, int code)
{
    return names[static_cast<size_t>(ShownEntry(ListIndexOf(code, static_cast<int>(N)), static_cast<int>(N)))];
}

} // namespace

std::string ReturnTypeCaption(std::span<const uint8_t> record, int family, int fx)
{
    const EfxRecordMap& map = EfxRecordMapFor(family);
    // The remainder picks the kind of effect and the quotient which unit of that kind: fx 6 is
    // member 1 of the pair that fx 2 belongs to as member 0.
    const int pair = fx % kEfxPairCount;
    const int member = fx / kEfxPairCount;
    const auto stored = [&](int offset) { return static_cast<int>(record[static_cast<size_t>(map.At(offset, member))]); };
    switch (pair) {
    case kReverbPair: return "Reverb";
    case kDelayPair: return "Delay";
    case kModulationPair: return NameOf(kModTypeReturnNames, stored(map.modType));
    default: return NameOf(kRoomTypeItems, stored(map.roomType));
    }
}

} // namespace qz::effects
