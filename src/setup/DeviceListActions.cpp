/*
 * Holds the checks and data changes behind the device menu. DeviceActionRefusal only composes a
 * warning, which the caller shows. DeleteDevice asks first, then works through the deleted-device
 * list, the grid row, the table entry and the slot's state, in an order where each value is read
 * before it is wiped.
 */
#include "setup/DeviceListActions.h"

#include "link/connect/ConnectContext.h"
#include "link/connect/ConnectScreens.h"
#include "platform/ui/PromptService.h"
#include "setup/SetupContext.h"
#include "state/DeviceImage.h"
#include "state/PresetFiles.h"

#include <QString>

namespace qz {

std::optional<std::string> DeviceActionRefusal(bool rtaWindowOpen, bool usbWindowOpen)
{
    // The case of both windows must come first, since either single test would match it too.
    if (rtaWindowOpen && usbWindowOpen)
        return "Before to continue, please close the RTA and USB window";
    if (rtaWindowOpen)
        return "Before to continue, please close the RTA window";
    if (usbWindowOpen)
        return "Before to continue, please close the USB window";
    return std::nullopt;
}

void DeleteDevice(SetupContext& ctx, int slot)
{
    ConnectContext& c = ctx.Connect;
    // Grid row 0 holds the captions, so slot 0 is row 1. The range check also protects the table
    // index used below.
    const int row = slot + 1;
    if (row < 1 || row > connect::DeviceGrid::kLastRow)
        return;
    const QString title = QStringLiteral("Delete ") + QString::fromStdString(c.Grid.Cell(row, connect::ColIpAddress));
    if (ui::PromptService::instance().ask(QStringLiteral("Are you sure?"), title, ui::PromptIcon::Question,
                                          ui::PromptButtons::YesNo) != ui::PromptAnswer::Yes)
        return;
    const std::string& mode = c.Grid.Cell(row, connect::ColMode);
    const std::string& uniqueId = c.Grid.Cell(row, connect::ColUniqueId);
    // The key is recorded before ClearRow empties the cells it comes from; one non-empty part is
    // enough.
    if (!mode.empty() || !uniqueId.empty())
        AddDeviceKey(c.Image.DeletedDevices, uniqueId, mode);
    c.Grid.ClearRow(row);
    c.Screens.GridChanged();

    DeviceEntry& entry = c.Image.DeviceTable[static_cast<std::size_t>(slot)];
    // The slot's state belongs to the family it held, whichever family the console shows.
    const MixerFamily family = entry.Family == 1 ? MixerFamily::Family28 : MixerFamily::Family16;
    // The family has to be read above, because this reset wipes it.
    entry = DeviceEntry{};
    for (std::string* text : {&entry.Host, &entry.Name, &entry.Mask, &entry.Gateway})
        text->assign(1, ' ');
    LoadFactoryPreset(c.Image, family, slot, c.StartFolder);
}

}  // namespace qz
