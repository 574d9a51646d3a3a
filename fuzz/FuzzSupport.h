#pragma once
// Shared pieces of the fuzz targets: a reader that splits one input into the choices and byte
// runs a target needs, a check that stops the run loudly, exact-size copies so a read past the
// end trips AddressSanitizer, a scratch folder for the file readers and the Qt application that
// a few targets need.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace qz::fuzz {

// Inputs a target starts from: the standalone driver mutates them, and either driver writes them
// out as a starting corpus on request. Each target defines its own.
std::vector<std::vector<uint8_t>> Seeds();

// Writes the seeds into `folder` as seed-0, seed-1, ...; false when a file cannot be written.
bool WriteSeeds(const std::filesystem::path& folder);

// Takes choices from the front of the input; once it is used up every choice is 0.
class FuzzInput {
public:
    FuzzInput(const uint8_t* data, std::size_t size) : bytes_(data, size) {}

    uint8_t Byte();
    uint16_t Word();  // little-endian
    bool Flag() { return (Byte() & 1) != 0; }
    // Up to `count` bytes, fewer when the input ends first.
    std::span<const uint8_t> Bytes(std::size_t count);
    std::span<const uint8_t> Rest() { return Bytes(Remaining()); }
    std::string Text(std::size_t maxCount);  // a length byte, then that many bytes
    std::size_t Remaining() const { return bytes_.size() - used_; }

private:
    std::span<const uint8_t> bytes_;
    std::size_t used_ = 0;
};

// A heap block of exactly the bytes given, so a read one past the end is reported.
class ExactBytes {
public:
    explicit ExactBytes(std::span<const uint8_t> bytes);
    std::span<const uint8_t> View() const { return {data_.get(), size_}; }
    std::span<uint8_t> Mutable() { return {data_.get(), size_}; }

private:
    std::unique_ptr<uint8_t[]> data_;
    std::size_t size_;
};

[[noreturn]] void Fail(const char* condition, const char* file, int line);

// A folder of this process's own, removed at exit: under $QZ_FUZZ_SCRATCH when set, else in
// memory where possible.
const std::filesystem::path& ScratchFolder();
void WriteScratchFile(const std::filesystem::path& file, std::span<const uint8_t> bytes);

// Makes the process's QGuiApplication on the offscreen platform, once.
void EnsureGuiApplication();

}  // namespace qz::fuzz

// Breaks the run (abort) when a property every input must keep does not hold.
#define QZ_FUZZ_CHECK(condition) \
    ((condition) ? static_cast<void>(0) : ::qz::fuzz::Fail(#condition, __FILE__, __LINE__))
