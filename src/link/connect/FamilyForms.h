#pragma once
// Makes a family the one in use: its console panels come to the front, the per-slot selections
// reset, the shared panels refill and the bus panel marks the family.

namespace qz {

struct ConnectContext;

// After a connect, where names and setup pages have just come from the mixer.
void ShowFamilyForms(ConnectContext& ctx, int family);
// Offline family switch: also the family's default names and the setup pages' reload.
void InitFamilyForms(ConnectContext& ctx, int family);

}  // namespace qz
