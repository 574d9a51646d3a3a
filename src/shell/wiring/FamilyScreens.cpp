/*
 * Finds a family's input strips in the context and returns them as their common base class.
 */
#include "shell/wiring/FamilyScreens.h"

#include "screens/strips/FrmInputMix.h"
#include "screens/strips/FrmInputMix28.h"
#include "shell/AppContext.h"

namespace qz {

strips::InputStripScreen* InputStripsOf(const AppContext& ctx, int family)
{
    // The base class is named explicitly because the two pointers have different types and
    // deduction would fail.
    return OfFamily<strips::InputStripScreen>(family, ctx.Screens.FrmInputMix, ctx.Screens.FrmInputMix28);
}

} // namespace qz
