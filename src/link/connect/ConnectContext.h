#pragma once
// The state of finding and connecting mixers: the device grid, the bus panel's status area, the
// per-slot results of the last identify and firmware gate, the connect dialogs' values, the
// manual entry's and the scan's values, and the references to the link, the device image and
// the screens. The application context owns one.

#include "link/connect/BusPanelStatus.h"
#include "link/connect/DeviceGrid.h"
#include "link/connect/ScanRange.h"
#include "state/DeviceTable.h"
#include "state/MixerFamily.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace qz {

struct DeviceImage;
struct LinkContext;
class ConnectScreens;

struct ConnectContext {
    ConnectContext(LinkContext& link, DeviceImage& image, ConnectScreens& screens);

    LinkContext& Link;
    DeviceImage& Image;
    ConnectScreens& Screens;

    connect::DeviceGrid Grid;
    BusPanelStatus Bus;

    // Per slot: the gate's verdict (-1 accepted, 0 refused or failed), the mode byte and the
    // unique-id text of the last identify answer this program received from the slot.
    std::array<int16_t, kSlotCount> FirmwareOk{};
    std::array<int16_t, kSlotCount> SlotMode{};
    std::array<std::string, kSlotCount> SlotUniqueId;

    // 0 "MIXER --> GUI", 1 "GUI --> MIXER".
    int16_t SyncDirection = 0;
    // Armed by the start-up screen's hidden keys; offered once, at the next connect.
    bool ResetMemoryRequest = false;
    int ResetMemoryDevice = 0;
    // Raised for the whole of a connect: announcements and the setup window's connect wait.
    bool ConnectInProgress = false;

    // Manual entry: the address entered last, and the slot of the grid row clicked last.
    std::array<int16_t, 4> AddDeviceIp{192, 168, 0, 100};
    int GridSlot = 0;

    // Scan: the range of "init.cfg" and the mixers the last scan found.
    connect::ScanRange ScanRange;
    // Links the search window's own client prepares, one per mixer a scan can list. Tests ask
    // for a count the networking layer refuses to see the window fail.
    int SearchLinkSlots = kSlotCount;
    DeviceEntries SearchResults{};
    bool SearchFound = false;

    // Per slot: the BUS panel's strip view, the channel editor's input, the aux editors' bus.
    std::array<int16_t, kSlotCount> SelectedBus{};
    std::array<int16_t, kSlotCount> SelectedInput{};
    std::array<int16_t, kSlotCount> SelectedAux{};
    bool TraceButtonVisible = false;

    std::string ProgramTitle = "Mixer QZ Series";
    std::filesystem::path StartFolder = std::filesystem::current_path();
};

}  // namespace qz
