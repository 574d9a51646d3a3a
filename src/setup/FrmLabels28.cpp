/*
 * Fixes the shared NameEditor to Family28 and adds nothing else.
 */
#include "setup/FrmLabels28.h"

namespace qz {

FrmLabels28::FrmLabels28(SetupContext& ctx, QWidget* parent) : NameEditor(ctx, MixerFamily::Family28, parent) {}

}  // namespace qz
