#pragma once
// The program's whole copy of the mixers' state: per-slot setup and state records, the shared
// memory image, the device table, the key lists, preset names and name tables. The application
// context owns one instance; everything in src/state works on it.

#include "state/DeviceKeys.h"
#include "state/DeviceTable.h"
#include "state/MemoryImage.h"
#include "state/MixerFamily.h"
#include "state/SetupRecord.h"
#include "state/StateRecord16.h"
#include "state/StateRecord28.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

namespace qz {

// Names of the five presets stored in a mixer and of its current state (UTF-8).
struct PresetNameSet {
    std::array<std::string, 5> Stored;
    std::string Current;
};

template <typename T>
constexpr std::array<T, kSlotCount> PerSlot(T value)
{
    std::array<T, kSlotCount> a{};
    a.fill(value);
    return a;
}

struct DeviceImage {
    // Device-order image that memory reads fill and writes empty, and the packing works on.
    MemoryImage MemoryBuffer{};

    std::array<StateRecord16, kSlotCount> DeviceState16{};
    std::array<StateRecord28, kSlotCount> DeviceState28{};
    std::array<SetupRecord16, kSlotCount> DeviceSetup16{};
    std::array<SetupRecord28, kSlotCount> DeviceSetup28{};

    DeviceEntries DeviceTable{};
    DeviceKeyList DisconnectedDevices = NewDeviceKeyList();
    DeviceKeyList DeletedDevices = NewDeviceKeyList();

    std::array<PresetNameSet, kSlotCount> PresetNames{};

    int SelectedDevice = 0;
    MixerFamily SelectedFamily = MixerFamily::Family16;

    // Per slot: true when the slot's 28-channel mixer uses the current memory map (firmware
    // 0.0.8 and later), false for the old, shorter map. Set from the firmware version when the
    // slot's setup block is unpacked.
    std::array<bool, kSlotCount> NewMemoryMap = PerSlot(true);

    // Analyser window-length index 0..4, mirrored into the setup record when it is packed.
    int RtaSamplesIndex = 0;

    // Per slot: the channel editor is the EDIT panel's shown page.
    std::array<bool, kSlotCount> InputParShown{};

    // Name tables of the slot last read (UTF-8, trailing blanks removed).
    std::array<std::string, 16> InputNames16;
    std::array<std::string, 4> AuxNames16;
    std::array<std::string, 4> FxNames16;
    std::array<std::string, 4> DcaNames16;
    std::string DeviceName16;
    std::array<std::string, 32> InputNames28;
    std::array<std::string, 6> AuxNames28;
    std::array<std::string, 8> FxNames28;
    std::array<std::string, 4> DcaNames28;
    std::string DeviceName28;
};

// The state record of the selected slot in family 1's records, or else in family 0's, as bytes.
inline std::span<uint8_t> SelectedStateRecord(DeviceImage& image, int family)
{
    const auto slot = static_cast<std::size_t>(std::clamp(image.SelectedDevice, 0, kSlotCount - 1));
    if (family == 1)
        return RecordBytes(image.DeviceState28[slot]);
    return RecordBytes(image.DeviceState16[slot]);
}

}  // namespace qz
