#pragma once
// Conversion between a slot's state record (record order) and the memory image (device
// order). Packing is a pure permutation onto the mix block; unpacking also rebuilds the names
// and re-initialises the family's screens. The record takes every byte as the mixer holds it,
// values beyond their laws included (the screens show those clamped); only the conversion of
// an old-map preset file caps the reverb decay.

#include "state/DeviceImage.h"
#include "state/StateScreens.h"

namespace qz {

inline constexpr uint8_t kMaxRevDecayIdx = 31;

// Record <-> image, nothing else: every record byte is written exactly once, the rest of the
// image (the setup block included) is left alone.
void PackStateRecord16(const StateRecord16& record, MemoryImage& image);
void UnpackStateRecord16(const MemoryImage& image, StateRecord16& record);
void PackStateRecord28(const StateRecord28& record, MemoryImage& image);
// Current map: the whole record from the image. Old map: addresses 256..3310 from the image,
// the fields only the current map has get their defaults.
void UnpackStateRecord28(const MemoryImage& image, bool newMemoryMap, StateRecord28& record);

// The values the fields of the current map get when they come from the old map:
// FX1/FX5 low-pass type 1 at 15*256 + 150 = 3990 Hz, everything else 0.
void SetCurrentMapDefaults(StateRecord28& record);

// The slot's record -> MemoryBuffer 256..2047 / 256..3359 (always the current map).
void PackState16(DeviceImage& image, int slot);
void PackState28(DeviceImage& image, int slot);

// MemoryBuffer -> the slot's record; then the decay cap, the slot's current preset name, the
// name tables and the family's screens in their fixed order, last the names on the screens.
// UnpackState28 reads the slot's NewMemoryMap.
void UnpackState16(DeviceImage& image, int slot, StateScreens& screens);
void UnpackState28(DeviceImage& image, int slot, StateScreens& screens);

// Old 28-channel map: the old record -> MemoryBuffer 256..3359 in the current map's device
// order, defaults for the current map's own fields. Addresses 0..255 and 3360 stay.
void PackOldState28(const OldStateRecord28& oldRecord, MemoryImage& image);

// MemoryBuffer 256..3359 (current map) -> presetRecord, with the decay cap; sets the slot's
// current preset name from the slot's own record. Changes no device record and no screen.
void UnpackPresetImage28(DeviceImage& image, int slot, StateRecord28& presetRecord);

}  // namespace qz
