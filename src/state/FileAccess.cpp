#include "state/FileAccess.h"

#include <fstream>
#include <system_error>

namespace qz {

FileReadStatus ReadFileBytes(const std::filesystem::path& file, std::vector<uint8_t>& bytes,
                             std::size_t maxBytes)
{
    bytes.clear();
    std::error_code ec;
    if (!std::filesystem::exists(file, ec))
        return ec ? FileReadStatus::Failed : FileReadStatus::Missing;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return FileReadStatus::Failed;
    constexpr std::size_t kChunk = 4096;
    while (bytes.size() < maxBytes) {
        const std::size_t want = std::min(kChunk, maxBytes - bytes.size());
        const std::size_t had = bytes.size();
        bytes.resize(had + want);
        in.read(reinterpret_cast<char*>(bytes.data() + had), static_cast<std::streamsize>(want));
        bytes.resize(had + static_cast<std::size_t>(in.gcount()));
        if (!in) {
            if (in.eof())
                break;
            return FileReadStatus::Failed;
        }
    }
    return FileReadStatus::Ok;
}

bool WriteFileReplacing(const std::filesystem::path& file, std::span<const uint8_t> bytes)
{
    std::filesystem::path temp = file;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out)
            return false;
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temp, ignored);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        return false;
    }
    return true;
}

bool EnsureFileExists(const std::filesystem::path& file)
{
    std::error_code ec;
    if (std::filesystem::exists(file, ec))
        return true;
    if (ec)
        return false;
    std::ofstream out(file, std::ios::binary | std::ios::app);
    return static_cast<bool>(out);
}

}  // namespace qz
