#pragma once
// Whole-file reads and replacing writes for the program's own files.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace qz {

enum class FileReadStatus { Ok, Missing, Failed };

// Reads at most maxBytes from the start of the file.
FileReadStatus ReadFileBytes(const std::filesystem::path& file, std::vector<uint8_t>& bytes,
                             std::size_t maxBytes);

// Writes the bytes to a temporary file beside the target and renames it over the target, so
// the file holds exactly these bytes and a failed write leaves the previous file as it was.
bool WriteFileReplacing(const std::filesystem::path& file, std::span<const uint8_t> bytes);

// Creates an empty file when none exists; true when the file exists afterwards.
bool EnsureFileExists(const std::filesystem::path& file);

}  // namespace qz
