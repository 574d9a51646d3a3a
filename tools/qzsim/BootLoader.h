#pragma once
// The boot loader of a simulated mixer started in firmware-update mode (SimConfig::bootloader).
// It identifies and announces model code 255 and takes a firmware image in loader messages:
// "QZFW", type, length (2 bytes, high first), payload, CRC-32 (IEEE, high first) over type,
// length and payload. Types 1 HELLO (file size, file CRC-32), 2 ERASE, 3 DATA (offset, bytes in
// order), 4 FINISH; each is answered by type 0x81 with one byte: 0 done, 1 not its image,
// 2 flash protected, 3 erase failed, 4 write failed, 7 checksum. A FINISH that completes an
// image of its own family restarts the mixer as its configured model with the image's version.
// Network-free; the server hands it whole messages (LoaderStream splits the link's bytes).

#include "qzsim/DeviceMemory.h"
#include "qzsim/SimTypes.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace qzsim {

enum class LoaderFault {
    None,
    FlashProtected,  // ERASE answered 2
    EraseFails,      // ERASE answered 3
    WriteFails,      // DATA answered 4
    Silent,          // no loader message is answered
    BadAnswerCrc,    // every answer carries a wrong CRC
};

class BootLoader {
public:
    struct Outcome {
        std::vector<uint8_t> answer;  // empty: nothing is sent back
        bool restarted = false;       // the mixer now runs its firmware; the link is dropped
    };

    static constexpr std::size_t kHeadLength = 7;
    static constexpr std::size_t kCrcLength = 4;
    static constexpr std::size_t kMaxPayload = 4 + 1024;

    // In firmware-update mode the memory's model code reads 255 until the restart.
    BootLoader(const SimConfig& config, DeviceMemory& memory);

    bool Active() const { return active_; }
    void SetFault(LoaderFault fault) { fault_ = fault; }
    Outcome Handle(const std::vector<uint8_t>& message);

    static uint32_t Crc32(const uint8_t* data, std::size_t size);
    // "QZFW" 81 00 01 code CRC.
    static std::vector<uint8_t> Answer(uint8_t code);

private:
    uint8_t Hello(const std::vector<uint8_t>& payload);
    uint8_t Erase();
    uint8_t Data(const std::vector<uint8_t>& payload);
    uint8_t Finish(bool& restarted);

    const SimConfig& config_;
    DeviceMemory& memory_;
    bool active_;
    LoaderFault fault_ = LoaderFault::None;
    std::optional<uint32_t> expectedSize_;
    uint32_t expectedCrc_ = 0;
    bool erased_ = false;
    std::vector<uint8_t> received_;
};

// Splits the byte stream of a link to the boot loader: command frames (the identify) and their
// acknowledgements as on any link, and loader messages.
class LoaderStream {
public:
    enum class ItemKind { Frame, Ack, Message, Skipped };
    struct Item {
        ItemKind kind;
        std::vector<uint8_t> bytes;
    };

    explicit LoaderStream(int family) : family_(family) {}
    void Append(const uint8_t* data, std::size_t size);
    std::optional<Item> Next(bool ackExpected);

private:
    Item take(ItemKind kind, std::size_t count);
    int family_;
    std::vector<uint8_t> buffer_;
};

}  // namespace qzsim
