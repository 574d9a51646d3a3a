#pragma once
// The area hosts name a family by its number (0 the 16-channel console, 1 the 28-channel one).
// Their adapters turn that number into the family and pick the family's screen of a pair.

#include "state/MixerFamily.h"

namespace qz {

class AppContext;

namespace strips {
class InputStripScreen;
}

inline MixerFamily FamilyOf(int family) { return family == 1 ? MixerFamily::Family28 : MixerFamily::Family16; }

// The family's screen of a pair built as one class; null until it is created.
template <typename Screen>
Screen* OfFamily(int family, Screen* screen16, Screen* screen28)
{
    return family == 1 ? screen28 : screen16;
}

// The family's input strips; null until they are created.
strips::InputStripScreen* InputStripsOf(const AppContext& ctx, int family);

} // namespace qz
