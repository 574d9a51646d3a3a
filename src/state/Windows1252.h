#pragma once
// Names from the mixer and from files are single-byte Windows-1252 text; the program holds
// them as UTF-8. The conversion uses our own table, independent of the system's code page.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace qz {

// Every byte maps to one character; the five bytes Windows-1252 leaves undefined map to the
// C1 controls of the same value, so every byte string survives a round trip.
std::string Windows1252ToUtf8(std::span<const uint8_t> bytes);
std::string Windows1252ToUtf8(std::string_view bytes);

// Characters without a single-byte form, and malformed UTF-8, become '?'.
std::string Utf8ToWindows1252(std::string_view utf8);

// True when every character of the (well-formed) UTF-8 text has a single-byte form.
bool HasWindows1252Form(std::string_view utf8);

}  // namespace qz
