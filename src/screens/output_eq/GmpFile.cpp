/*
 * Turns a graphic-EQ file into checked content and back. Reading goes through ParseGmp, which
 * accepts or refuses the bytes as a whole; writing builds the same layout with GmpBytes and hands
 * it to WriteFileReplacing.
 */
#include "screens/output_eq/GmpFile.h"

#include "state/FileAccess.h"

#include <algorithm>
#include <vector>

namespace qz::output_eq {

std::optional<GmpContent> ParseGmp(std::span<const uint8_t> bytes)
{
    if (bytes.size() != kGmpFileSize)
        return std::nullopt;
    const auto codes = bytes.subspan(1);
    // One code above 48 refuses the whole file. Byte 0 is left out of the test, so any switch
    // value passes.
    if (std::any_of(codes.begin(), codes.end(), [](uint8_t c) { return c > kHighestGeqCode; }))
        return std::nullopt;
    GmpContent content;
    content.switchByte = bytes[0];
    std::copy(codes.begin(), codes.end(), content.codes.begin());
    return content;
}

std::array<uint8_t, kGmpFileSize> GmpBytes(const GmpContent& content)
{
    std::array<uint8_t, kGmpFileSize> bytes{};
    bytes[0] = content.switchByte;
    std::copy(content.codes.begin(), content.codes.end(), bytes.begin() + 1);
    return bytes;
}

GmpReadStatus ReadGmpFile(const std::filesystem::path& file, GmpContent& content)
{
    std::vector<uint8_t> bytes;
    // One byte more than the format holds shows a file that is too long.
    switch (ReadFileBytes(file, bytes, kGmpFileSize + 1)) {
    case FileReadStatus::Missing: return GmpReadStatus::Missing;
    case FileReadStatus::Failed: return GmpReadStatus::Failed;
    case FileReadStatus::Ok: break;
    }
    const auto parsed = ParseGmp(bytes);
    if (!parsed)
        return GmpReadStatus::BadFormat;
    // Assigned only after the parse succeeded, so on any other status the caller's content keeps
    // its old values.
    content = *parsed;
    return GmpReadStatus::Loaded;
}

bool WriteGmpFile(const std::filesystem::path& file, const GmpContent& content)
{
    const auto bytes = GmpBytes(content);
    return WriteFileReplacing(file, bytes);
}

} // namespace qz::output_eq
