/*
 * Loads and saves preset records as raw bytes and reports the outcome as a status that
 * MessageForPresetFile can turn into a user message. The loaders first map a failed read to a
 * status, then compare the byte count with the record size, and only then copy, so a refused file
 * leaves the target record as it was. The 28-channel loader also converts the old record size. The
 * factory loader writes straight into the slot's state and then refreshes its current preset name.
 */
#include "state/PresetFiles.h"

#include "state/FileAccess.h"
#include "state/NameTables.h"
#include "state/StatePacking.h"

#include <algorithm>
#include <vector>

namespace qz {
namespace {

// The caller must have checked that bytes holds at least the record's size, since the copy length
// comes from the record; extra bytes are ignored.
template <typename Record>
void CopyInto(const std::vector<uint8_t>& bytes, Record& record)
{
    auto target = RecordBytes(record);
    std::copy_n(bytes.begin(), target.size(), target.begin());
}

PresetFileStatus StatusOfRead(FileReadStatus status)
{
    switch (status) {
    case FileReadStatus::Missing:
        return PresetFileStatus::FileNotFound;
    case FileReadStatus::Failed:
        return PresetFileStatus::CannotRead;
    case FileReadStatus::Ok:
        break;
    }
    return PresetFileStatus::Ok;
}

template <typename Record>
PresetFileStatus SaveRecord(const std::filesystem::path& file, const Record& record)
{
    return WriteFileReplacing(file, RecordBytes(record)) ? PresetFileStatus::Ok
                                                         : PresetFileStatus::CannotSave;
}

}  // namespace

std::optional<PresetFileMessage> MessageForPresetFile(PresetFileStatus status)
{
    switch (status) {
    case PresetFileStatus::FileNotFound:
        return PresetFileMessage{" File not found. Try again.", " Error"};
    case PresetFileStatus::FormatWrong:
        return PresetFileMessage{"Can't Load file. Format wrong", "Load Preset"};
    case PresetFileStatus::CannotSave:
        return PresetFileMessage{"Can't save file. Please change file name",
                                 "Save current configuration to PC"};
    case PresetFileStatus::Ok:
    case PresetFileStatus::CannotRead:
        break;
    }
    return std::nullopt;
}

PresetFileStatus LoadPresetFile16(const std::filesystem::path& file, StateRecord16& presetRecord)
{
    std::vector<uint8_t> bytes;
    if (auto status = StatusOfRead(ReadFileBytes(file, bytes, kStateRecord16Size)); status != PresetFileStatus::Ok)
        return status;
    if (bytes.size() < kStateRecord16Size)
        return PresetFileStatus::FormatWrong;
    CopyInto(bytes, presetRecord);
    return PresetFileStatus::Ok;
}

PresetFileStatus LoadPresetFile28(const std::filesystem::path& file, DeviceImage& image, int slot,
                                  StateRecord28& presetRecord)
{
    std::vector<uint8_t> bytes;
    // Asking for one byte more than the record lets a longer file be told apart: its 3105 bytes
    // fit neither accepted size.
    if (auto status = StatusOfRead(ReadFileBytes(file, bytes, kStateRecord28Size + 1));
        status != PresetFileStatus::Ok)
        return status;
    if (bytes.size() == kStateRecord28Size) {
        CopyInto(bytes, presetRecord);
        return PresetFileStatus::Ok;
    }
    if (bytes.size() == kOldStateRecord28Size) {
        OldStateRecord28 oldRecord;
        CopyInto(bytes, oldRecord);
        // The old record is packed into MemoryBuffer and unpacked from there into the current
        // layout, so the buffer's former content there is lost. The image and slot are used only
        // on this path.
        PackOldState28(oldRecord, image.MemoryBuffer);
        UnpackPresetImage28(image, slot, presetRecord);
        return PresetFileStatus::Ok;
    }
    return PresetFileStatus::FormatWrong;
}

PresetFileStatus SavePresetFile16(const std::filesystem::path& file, const StateRecord16& record)
{
    return SaveRecord(file, record);
}

PresetFileStatus SavePresetFile28(const std::filesystem::path& file, const StateRecord28& record)
{
    return SaveRecord(file, record);
}

PresetFileStatus LoadFactoryPreset(DeviceImage& image, MixerFamily family, int slot,
                                   const std::filesystem::path& startFolder)
{
    // Checked before any file access, because slot indexes the arrays below; CannotRead brings up
    // no user message.
    if (!IsValidSlot(slot))
        return PresetFileStatus::CannotRead;
    const bool is16 = family == MixerFamily::Family16;
    const std::filesystem::path file = startFolder / (is16 ? kFactoryPresetFile16 : kFactoryPresetFile28);
    const std::size_t size = is16 ? kStateRecord16Size : kStateRecord28Size;
    std::vector<uint8_t> bytes;
    if (auto status = StatusOfRead(ReadFileBytes(file, bytes, size)); status != PresetFileStatus::Ok)
        return status;
    // Unlike in LoadPresetFile28, a longer file is accepted and only its first part used, while an
    // old-map file of 3056 bytes is refused.
    if (bytes.size() < size)
        return PresetFileStatus::FormatWrong;
    if (is16) {
        CopyInto(bytes, image.DeviceState16[slot]);
        // The name is read out of the record just copied, so this must follow the copy.
        image.PresetNames[slot].Current = GetPresetName16(image, slot);
    } else {
        CopyInto(bytes, image.DeviceState28[slot]);
        image.PresetNames[slot].Current = GetPresetName28(image, slot);
    }
    return PresetFileStatus::Ok;
}

}  // namespace qz
