#include "setup/SetupEditCopy.h"

#include "link/connect/ConnectContext.h"
#include "setup/SetupContext.h"
#include "state/DeviceImage.h"

#include <algorithm>

namespace qz {

namespace {

// SelectedDevice is kept within the slots by everything that writes it; a stray value falls
// back to slot 0 rather than reaching past the arrays.
std::size_t SelectedIndex(const SetupContext& ctx)
{
    const int slot = ctx.Connect.Image.SelectedDevice;
    return static_cast<std::size_t>(IsValidSlot(slot) ? slot : 0);
}

bool Is28(const SetupContext& ctx) { return ctx.Connect.Image.SelectedFamily == MixerFamily::Family28; }

}  // namespace

SetupBytes SelectedSetupRecord(SetupContext& ctx)
{
    DeviceImage& image = ctx.Connect.Image;
    const std::size_t i = SelectedIndex(ctx);
    return Is28(ctx) ? RecordBytes(image.DeviceSetup28[i]) : RecordBytes(image.DeviceSetup16[i]);
}

SetupBytes SelectedSetupEdit(SetupContext& ctx)
{
    const std::size_t i = SelectedIndex(ctx);
    return Is28(ctx) ? RecordBytes(ctx.SetupEdit28[i]) : RecordBytes(ctx.SetupEdit16[i]);
}

void CopySetupToEdit(SetupContext& ctx)
{
    const SetupBytes record = SelectedSetupRecord(ctx);
    std::copy(record.begin(), record.end(), SelectedSetupEdit(ctx).begin());
}

}  // namespace qz
