#pragma once
// Whole-file reads and replacing writes for the program's own files. Every file the program
// reads or writes goes through these, so each of them opens only what it should and never
// leaves a half-written file behind.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace qz {

enum class FileReadStatus { Ok, Missing, Failed };

// Reads at most maxBytes from the start of the file. Only a regular file is read, and opening
// never waits: a FIFO, a device or a folder by that name is a file that cannot be read (Failed).
FileReadStatus ReadFileBytes(const std::filesystem::path& file, std::vector<uint8_t>& bytes,
                             std::size_t maxBytes);

// Makes the file hold exactly these bytes. They go to a new file of a unique name beside the
// target, reach the disk, and only then is that file renamed over the target, so a failure or
// a crash leaves either the previous file or the new one. The new file keeps the previous
// one's permissions; a symbolic link stays and its target is replaced. False, with nothing
// changed, when the target is not a regular file or is one the user may not write.
bool WriteFileReplacing(const std::filesystem::path& file, std::span<const uint8_t> bytes);

// The random part of a temporary file's name, one for each name tried. The program draws it from
// the system's entropy; tests give names they can foresee.
using TempNamePart = std::function<std::string()>;
bool WriteFileReplacing(const std::filesystem::path& file, std::span<const uint8_t> bytes,
                        const TempNamePart& namePart);

// Creates an empty file when none exists; true when a file of that name exists afterwards.
bool EnsureFileExists(const std::filesystem::path& file);

}  // namespace qz
