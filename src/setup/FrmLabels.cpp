/*
 * Fixes the shared NameEditor to Family16 and adds nothing else.
 */
#include "setup/FrmLabels.h"

namespace qz {

FrmLabels::FrmLabels(SetupContext& ctx, QWidget* parent) : NameEditor(ctx, MixerFamily::Family16, parent) {}

}  // namespace qz
