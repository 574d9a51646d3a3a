/*
 * Simulates a firmware update from the raw link bytes to the restarted mixer. LoaderStream cuts
 * the stream into items, and BootLoader checks each message, acts on it and builds the answer. The
 * steps depend on each other: HELLO sets the expected size and CRC, ERASE opens the way for DATA,
 * and FINISH accepts the image only when it is complete. The version and model code in device
 * memory change only at that last step.
 */
#include "qzsim/BootLoader.h"

#include "qzsim/FirmwareImage.h"
#include "qzsim/FrameReader.h"

#include <algorithm>

namespace qzsim {
namespace {

constexpr uint8_t kMagic[] = {'Q', 'Z', 'F', 'W'};
constexpr uint8_t kBootLoaderModel = 255;
constexpr uint8_t kFrameStart = 0xF0;
constexpr uint8_t kFrameEnd = 0xF7;

enum Type : uint8_t { TypeHello = 1, TypeErase = 2, TypeData = 3, TypeFinish = 4, TypeAnswer = 0x81 };
enum Code : uint8_t { Done = 0, NotOurImage = 1, Protected = 2, EraseFailed = 3, WriteFailed = 4, Checksum = 7 };

uint32_t Word(const uint8_t* p) { return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3]; }


}  // namespace

BootLoader::BootLoader(const SimConfig& config, DeviceMemory& memory)
    : config_(config), memory_(memory), active_(config.bootloader)
{
    if (active_) {
        memory_.WriteByte(207, kBootLoaderModel);
    }
}

uint32_t BootLoader::Crc32(const uint8_t* data, std::size_t size)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) {
            // The subtraction gives all ones when the low bit is set and zero otherwise, so the
            // polynomial is applied without a branch.
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

std::vector<uint8_t> BootLoader::Answer(uint8_t code)
{
    std::vector<uint8_t> answer{kMagic[0], kMagic[1], kMagic[2], kMagic[3], TypeAnswer, 0, 1, code, 0, 0, 0, 0};
    // The CRC skips the four magic bytes and covers type, length and code.
    const uint32_t crc = Crc32(answer.data() + 4, 4);
    for (int i = 0; i < 4; ++i) {
        answer[static_cast<size_t>(8 + i)] = static_cast<uint8_t>(crc >> (24 - 8 * i));
    }
    return answer;
}

BootLoader::Outcome BootLoader::Handle(const std::vector<uint8_t>& message)
{
    Outcome out;
    if (fault_ == LoaderFault::Silent) {
        return out;
    }
    // A bad head, length or CRC and an unknown type all leave this code in place and are answered
    // with 7.
    uint8_t code = Checksum;
    const std::size_t size = message.size();
    // The size test must come first, as the later ones read the length bytes and the trailing CRC.
    // A HELLO with 8 payload bytes is 19 long: its CRC covers the 11 bytes from offset 4 and
    // stands at offset 15.
    if (size >= kHeadLength + kCrcLength && std::equal(std::begin(kMagic), std::end(kMagic), message.begin()) &&
        size == kHeadLength + (message[5] * 256u + message[6]) + kCrcLength &&
        Crc32(message.data() + 4, size - 4 - kCrcLength) == Word(message.data() + size - kCrcLength)) {
        const std::vector<uint8_t> payload(message.begin() + kHeadLength, message.end() - kCrcLength);
        switch (message[4]) {
        case TypeHello: code = Hello(payload); break;
        case TypeErase: code = Erase(); break;
        case TypeData: code = Data(payload); break;
        case TypeFinish: code = Finish(out.restarted); break;
        default: break;
        }
    }
    out.answer = Answer(code);
    // The request has already been carried out here; only its answer is spoiled.
    if (fault_ == LoaderFault::BadAnswerCrc) {
        out.answer.back() ^= 0xFF;
    }
    return out;
}

// A new HELLO drops whatever was received and requires another ERASE, so a failed transfer can be
// started over.
uint8_t BootLoader::Hello(const std::vector<uint8_t>& payload)
{
    if (payload.size() != 8) {
        return Checksum;
    }
    expectedSize_ = Word(payload.data());
    expectedCrc_ = Word(payload.data() + 4);
    erased_ = false;
    received_.clear();
    return Done;
}

uint8_t BootLoader::Erase()
{
    if (fault_ == LoaderFault::FlashProtected) {
        return Protected;
    }
    if (fault_ == LoaderFault::EraseFails || !expectedSize_) {
        return EraseFailed;
    }
    erased_ = true;
    return Done;
}

uint8_t BootLoader::Data(const std::vector<uint8_t>& payload)
{
    // The offset must equal the bytes received so far, so a repeated or skipped piece is refused.
    // Reading expectedSize_ is valid because erased_ is set only after a HELLO has supplied it.
    if (fault_ == LoaderFault::WriteFails || !erased_ || payload.size() < 4 || payload.size() > kMaxPayload ||
        Word(payload.data()) != received_.size() || received_.size() + payload.size() - 4 > *expectedSize_) {
        return WriteFailed;
    }
    received_.insert(received_.end(), payload.begin() + 4, payload.end());
    return Done;
}

// All checks come before the first write, so a refused image leaves the memory and the loader mode
// as they were.
uint8_t BootLoader::Finish(bool& restarted)
{
    if (!expectedSize_ || received_.size() != *expectedSize_) {
        return NotOurImage;
    }
    if (Crc32(received_.data(), received_.size()) != expectedCrc_) {
        return Checksum;
    }
    const auto version = ImageVersion(received_, memory_.Family());
    if (!version) {
        return NotOurImage;
    }
    for (int i = 0; i < 3; ++i) {
        memory_.WriteByte(1 + i, (*version)[static_cast<std::size_t>(i)]);
    }
    memory_.WriteByte(207, config_.modelCode);
    active_ = false;
    restarted = true;
    return Done;
}

void LoaderStream::Append(const uint8_t* data, std::size_t size)
{
    buffer_.insert(buffer_.end(), data, data + size);
}

LoaderStream::Item LoaderStream::take(ItemKind kind, std::size_t count)
{
    Item item{kind, std::vector<uint8_t>(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(count))};
    buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(count));
    return item;
}

// Returns nothing while the item at the front is incomplete and keeps its bytes for the next
// Append. Bytes that cannot start an item come out as Skipped, so the caller can go on calling
// until the stream is in step again.
std::optional<LoaderStream::Item> LoaderStream::Next(bool ackExpected)
{
    if (buffer_.empty()) {
        return std::nullopt;
    }
    const uint8_t first = buffer_[0];
    // A zero byte counts as an acknowledgement only when one is awaited; otherwise it is skipped
    // further down.
    if (first == 0 && ackExpected) {
        return take(ItemKind::Ack, 1);
    }
    if (first == kFrameStart) {
        // A negative length drops just the start byte, so the search resumes right behind it; zero
        // means more bytes are needed.
        const int length = FrameReader::FrameLength(family_, buffer_);
        if (length < 0) {
            return take(ItemKind::Skipped, 1);
        }
        if (length == 0 || buffer_.size() < static_cast<std::size_t>(length)) {
            return std::nullopt;
        }
        const bool whole = buffer_[static_cast<std::size_t>(length) - 1] == kFrameEnd;
        return take(whole ? ItemKind::Frame : ItemKind::Skipped, static_cast<std::size_t>(length));
    }
    if (first != kMagic[0]) {
        return take(ItemKind::Skipped, 1);
    }
    // Only the bytes that have arrived are compared: "QZ" alone waits for more, while "QZA" loses
    // its first byte at once.
    const std::size_t known = std::min(buffer_.size(), std::size(kMagic));
    if (!std::equal(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(known), std::begin(kMagic))) {
        return take(ItemKind::Skipped, 1);
    }
    if (buffer_.size() < BootLoader::kHeadLength) {
        return std::nullopt;
    }
    const std::size_t payload = buffer_[5] * 256u + buffer_[6];
    if (payload > BootLoader::kMaxPayload) {
        // A length no request has: the head alone is taken, and answered as a checksum error.
        return take(ItemKind::Message, BootLoader::kHeadLength);
    }
    const std::size_t length = BootLoader::kHeadLength + payload + BootLoader::kCrcLength;
    if (buffer_.size() < length) {
        return std::nullopt;
    }
    return take(ItemKind::Message, length);
}

}  // namespace qzsim
