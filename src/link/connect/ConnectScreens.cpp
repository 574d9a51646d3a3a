/*
 * Runs the two connect dialogs modally on the stack, each working on context fields, so control
 * returns only once the user has closed it.
 */
#include "link/connect/ConnectScreens.h"

#include "link/connect/ConnectContext.h"
#include "link/connect/FrmResetMemory.h"
#include "link/connect/FrmSycronize.h"

namespace qz {

void ConnectScreens::ShowFrmSycronize(ConnectContext& ctx)
{
    FrmSycronize dialog(ctx.SyncDirection);
    dialog.exec();
}

void ConnectScreens::ShowFrmResetMemory(ConnectContext& ctx)
{
    FrmResetMemory dialog(ctx.Link, ctx.ResetMemoryDevice);
    dialog.exec();
}

}  // namespace qz
