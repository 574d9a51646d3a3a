/*
 * Moves mixer settings between the per-slot records and the memory buffer of a DeviceImage, with
 * the field tables describing where each record field belongs. Outgoing state is packed from the
 * slot's record. Incoming state fills the record first, then the name tables, then re-initialises
 * the family's screens and finally applies the names to them. Unpacking takes whatever the buffer
 * holds at the call, so it has to be loaded beforehand.
 */
#include "state/StatePacking.h"

#include "state/NameTables.h"

#include <algorithm>
#include <span>

namespace qz {
namespace {

// This view and the next cut the table at kBothMapsFieldCount28, so together they hold every field
// once, and a field's place in the table decides whether an old-map image supplies it.
constexpr std::span<const FieldInfo> kBothMapsFields28 =
    std::span<const FieldInfo>(kStateFields28).first(kBothMapsFieldCount28);
constexpr std::span<const FieldInfo> kCurrentMapFields28 =
    std::span<const FieldInfo>(kStateFields28).subspan(kBothMapsFieldCount28);

void CapDecay(uint8_t& decay)
{
    decay = std::min(decay, kMaxRevDecayIdx);
}

void ReinitialiseScreens(StateScreens& screens, MixerFamily family, bool inputParShown)
{
    screens.InitFrmEditFeeback(family);
    screens.InitFrmInputMix(family);
    screens.InitFrmBusEfx(family);
    screens.InitFrmBusGroup(family);
    screens.InitFrmFaderSelect(family);
    screens.InitFrmOutput(family);
    screens.InitFrmMainOut(family);
    screens.InitStatusInfo(family);
    screens.InitInputParPageInputMix(family);
    screens.InitFrmMaster(family);
    screens.InitFrmAux(family);
    screens.InitFrmDucker(family);
    screens.InitFrmFaderMonitor(family);
    screens.InitFrmEditEFX(family);
    screens.InitFrmBus(family);
    if (inputParShown)
        screens.InitFrmInputPar(family);
}

}  // namespace

void PackStateRecord16(const StateRecord16& record, MemoryImage& image)
{
    PackFields(kStateFields16, RecordBytes(record), image);
}

void UnpackStateRecord16(const MemoryImage& image, StateRecord16& record)
{
    UnpackFields(kStateFields16, image, RecordBytes(record));
}

void PackStateRecord28(const StateRecord28& record, MemoryImage& image)
{
    PackFields(kStateFields28, RecordBytes(record), image);
}

void UnpackStateRecord28(const MemoryImage& image, bool newMemoryMap, StateRecord28& record)
{
    UnpackFields(kBothMapsFields28, image, RecordBytes(record));
    // Either branch fills record bytes 3055..3103, so nothing from an earlier unpack is left in
    // them.
    if (newMemoryMap)
        UnpackFields(kCurrentMapFields28, image, RecordBytes(record));
    else
        SetCurrentMapDefaults(record);
}

void SetCurrentMapDefaults(StateRecord28& record)
{
    record.ReservedG.fill(0);
    record.ReservedH = 0;
    record.Efx1LPType.fill(1);
    record.Efx1LPFreqHi.fill(15);
    record.Efx1LPFreqLo.fill(150);
    record.ReservedI28 = 0;
    record.ReservedJ28.fill(0);
}

void PackState16(DeviceImage& image, int slot)
{
    if (IsValidSlot(slot))
        PackStateRecord16(image.DeviceState16[slot], image.MemoryBuffer);
}

void PackState28(DeviceImage& image, int slot)
{
    if (IsValidSlot(slot))
        PackStateRecord28(image.DeviceState28[slot], image.MemoryBuffer);
}

void UnpackState16(DeviceImage& image, int slot, StateScreens& screens)
{
    if (!IsValidSlot(slot))
        return;
    StateRecord16& record = image.DeviceState16[slot];
    UnpackStateRecord16(image.MemoryBuffer, record);
    image.PresetNames[slot].Current = GetPresetName16(image, slot);
    GetInputNames16(image, slot);
    GetAuxNames16(image, slot);
    GetFxNames16(image, slot);
    GetDeviceName16(image, slot);
    GetDcaNames16(image, slot);
    ReinitialiseScreens(screens, MixerFamily::Family16, image.InputParShown[slot]);
    screens.ApplyNames(MixerFamily::Family16, slot);
}

void UnpackState28(DeviceImage& image, int slot, StateScreens& screens)
{
    if (!IsValidSlot(slot))
        return;
    StateRecord28& record = image.DeviceState28[slot];
    // Must come before the name calls: they get only the image and the slot, and the preset name
    // is read from the record filled here.
    UnpackStateRecord28(image.MemoryBuffer, image.NewMemoryMap[slot], record);
    image.PresetNames[slot].Current = GetPresetName28(image, slot);
    GetInputNames28(image, slot);
    GetAuxNames28(image, slot);
    GetFxNames28(image, slot);
    GetDeviceName28(image, slot);
    GetDcaNames28(image, slot);
    ReinitialiseScreens(screens, MixerFamily::Family28, image.InputParShown[slot]);
    screens.ApplyNames(MixerFamily::Family28, slot);
}

void PackOldState28(const OldStateRecord28& oldRecord, MemoryImage& image)
{
    // Has no initialiser: bytes 0..3054 come from the copy and 3055..3103 from the defaults, so
    // both must run before packing.
    StateRecord28 converted;
    // Both types declare these fields from the same table part, so the offsets agree and a plain
    // byte copy is enough. The old record's byte 3055 stays behind.
    std::copy_n(RecordBytes(oldRecord).begin(), kBothMapsRecord28Size, RecordBytes(converted).begin());
    SetCurrentMapDefaults(converted);
    PackStateRecord28(converted, image);
}

void UnpackPresetImage28(DeviceImage& image, int slot, StateRecord28& presetRecord)
{
    // Passing true reads the current map whatever the slot's NewMemoryMap says.
    UnpackStateRecord28(image.MemoryBuffer, true, presetRecord);
    for (uint8_t& decay : presetRecord.RevDecayIdx)
        CapDecay(decay);
    // An invalid slot skips only the name; presetRecord is already filled by then.
    if (IsValidSlot(slot))
        image.PresetNames[slot].Current = GetPresetName28(image, slot);
}

}  // namespace qz
