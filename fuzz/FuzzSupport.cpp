/*
 * Cuts one fuzz input into numbers, byte runs and text from a single forward cursor, and gives the
 * targets their surroundings: heap copies, seed files, a scratch folder and a Qt application. The
 * reading methods all advance the same offset, so the order in which a target calls them is its
 * input format, and reordering the calls changes what existing corpus files mean. The scratch
 * folder and the application are function-local statics, built on first use and kept until the
 * process exits.
 */
#include "FuzzSupport.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <unistd.h>

namespace qz::fuzz {

uint8_t FuzzInput::Byte()
{
    return used_ < bytes_.size() ? bytes_[used_++] : 0;
}

uint16_t FuzzInput::Word()
{
    // Read in a statement of its own because the operands of | have no fixed order; bytes 0x21,
    // 0x43 give 0x4321, and a lone last byte 0x21 gives 0x0021.
    const uint8_t low = Byte();
    return static_cast<uint16_t>(low | (Byte() << 8));
}

std::span<const uint8_t> FuzzInput::Bytes(std::size_t count)
{
    const std::size_t taken = std::min(count, Remaining());
    const auto part = bytes_.subspan(used_, taken);
    used_ += taken;
    return part;
}

std::string FuzzInput::Text(std::size_t maxCount)
{
    const auto part = Bytes(std::min<std::size_t>(Byte(), maxCount));
    return {part.begin(), part.end()};
}

ExactBytes::ExactBytes(std::span<const uint8_t> bytes)
    : data_(new uint8_t[bytes.size()]), size_(bytes.size())
{
    // An empty span may hold a null pointer, which memcpy must not get even for zero bytes.
    if (!bytes.empty())
        std::memcpy(data_.get(), bytes.data(), bytes.size());
}

bool WriteSeeds(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    int n = 0;
    for (const std::vector<uint8_t>& seed : Seeds()) {
        std::ofstream out(folder / ("seed-" + std::to_string(n++)), std::ios::binary);
        out.write(reinterpret_cast<const char*>(seed.data()), static_cast<std::streamsize>(seed.size()));
        if (!out)
            return false;
    }
    return true;
}

void Fail(const char* condition, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: fuzz check failed: %s\n", file, line, condition);
    std::abort();
}

namespace {

struct Scratch {
    std::filesystem::path folder;
    Scratch()
    {
        // Memory-backed when the system has it: the file targets write a file per input.
        std::error_code error;
        const std::filesystem::path shm = "/dev/shm";
        const char* chosen = std::getenv("QZ_FUZZ_SCRATCH");
        const auto base = chosen && *chosen ? std::filesystem::path(chosen)
                          : std::filesystem::is_directory(shm, error) && ::access(shm.c_str(), W_OK) == 0
                              ? shm
                              : std::filesystem::temp_directory_path();
        // The process id keeps targets running side by side out of each other's files.
        folder = base / ("qz-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    ~Scratch()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

}  // namespace

const std::filesystem::path& ScratchFolder()
{
    static Scratch scratch;
    return scratch.folder;
}

void WriteScratchFile(const std::filesystem::path& file, std::span<const uint8_t> bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    QZ_FUZZ_CHECK(out.good());
}

void EnsureGuiApplication()
{
    // QGuiApplication keeps using argc and argv after construction, so they must live as long as
    // it does.
    static int argc = 1;
    static char name[] = "qz-fuzz";
    static char* argv[] = {name, nullptr};
    if (QGuiApplication::instance())
        return;
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QGuiApplication app(argc, argv);
}

}  // namespace qz::fuzz
