/*
 * Changes the selected mixer family on a press of a selector button. The press is dropped without
 * a message if the index is unknown, the family is already selected or a device is connected. An
 * open RTA or USB window brings a warning instead, and again nothing changes.
 */
#include "screens/buses/FamilySelector.h"

#include "link/connect/BusPanelStatus.h"
#include "platform/ui/PromptService.h"
#include "screens/buses/BusHost.h"
#include "state/DeviceImage.h"

namespace qz::buses {

void LabelSelectMixer_Click(BusHost& host, int index)
{
    DeviceImage& image = host.Image();
    // Any value other than Family28 counts as index 0, so a press on 0 does nothing in that case.
    const int shown = image.SelectedFamily == MixerFamily::Family28 ? 1 : 0;
    if ((index != 0 && index != 1) || index == shown || IsAnyDeviceConnected(image) != 0)
        return;
    const bool rta = host.RtaWindowOpen();
    const bool usb = host.UsbWindowOpen();
    const char* refusal = nullptr;
    if (rta && usb)
        refusal = "Before to continue, please close the RTA and USB window";
    else if (rta)
        refusal = "Before to continue, please close the RTA window";
    else if (usb)
        refusal = "Before to continue, please close the USB window";
    if (refusal != nullptr) {
        ui::PromptService::instance().tell(QString::fromLatin1(refusal), QStringLiteral("Warning"),
                                           ui::PromptIcon::Warning);
        return;
    }
    image.SelectedFamily = index == 1 ? MixerFamily::Family28 : MixerFamily::Family16;
    PrintSelectedFamily(host.BusStatus(), index);
    // Comes last, so the forms are set up when SelectedFamily already holds the new family.
    host.InitFamilyForms(index);
}

} // namespace qz::buses
