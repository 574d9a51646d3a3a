#pragma once
// The selected slot's setup record and the network pages' working copy of it, as bytes of the
// selected family's records (byte k = device address k).

#include "setup/NetworkPages.h"

namespace qz {

struct SetupContext;

SetupBytes SelectedSetupRecord(SetupContext& ctx);
SetupBytes SelectedSetupEdit(SetupContext& ctx);

// The whole setup record of the selected slot into its working copy.
void CopySetupToEdit(SetupContext& ctx);

}  // namespace qz
