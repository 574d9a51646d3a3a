#pragma once
// Preset files on the PC (.q16, .q28) and the factory preset files: raw state records in
// record order, reserved bytes included. A file too short for its record is refused whole.

#include "state/DeviceImage.h"

#include <filesystem>
#include <optional>

namespace qz {

inline constexpr const char* kFactoryPresetFile16 = "FactoryPreset.ini";
inline constexpr const char* kFactoryPresetFile28 = "FactoryPreset28.ini";

enum class PresetFileStatus {
    Ok,
    FileNotFound,
    FormatWrong,  // too short for the record (or, 28-channel family, neither 3104 nor 3056 bytes)
    CannotRead,
    CannotSave,
};

// A message for the user: text and title exactly as shown, with an exclamation icon.
struct PresetFileMessage {
    const char* text;
    const char* title;
};

// The message a preset file operation shows for its status; none for Ok and CannotRead.
std::optional<PresetFileMessage> MessageForPresetFile(PresetFileStatus status);

// 16-channel: a file of at least 1792 bytes; its first 1792 bytes become the record.
PresetFileStatus LoadPresetFile16(const std::filesystem::path& file, StateRecord16& presetRecord);

// 28-channel: a file of exactly 3104 bytes, or of 3056 bytes in the old map, converted through
// MemoryBuffer (addresses 256..3359) and naming the slot's current state as the conversion
// does. On any refusal nothing changes.
PresetFileStatus LoadPresetFile28(const std::filesystem::path& file, DeviceImage& image, int slot,
                                  StateRecord28& presetRecord);

// The whole record as the file's content, through a temporary file; the file ends with it.
PresetFileStatus SavePresetFile16(const std::filesystem::path& file, const StateRecord16& record);
PresetFileStatus SavePresetFile28(const std::filesystem::path& file, const StateRecord28& record);

// The family's factory file in startFolder -> the slot's state record and current preset
// name. The file is only read: a missing one stays missing, and a file shorter than the
// record changes nothing.
PresetFileStatus LoadFactoryPreset(DeviceImage& image, MixerFamily family, int slot,
                                   const std::filesystem::path& startFolder);

}  // namespace qz
