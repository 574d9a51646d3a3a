#pragma once
// Splits the byte stream of one client's command link into frames and acknowledgements. The
// length of a frame follows from its first bytes (command code, and for the long forms their
// count bytes), so a frame is taken whole before it is handled.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace qzsim {

class FrameReader {
public:
    enum class ItemKind {
        Frame,      // F0 16 .. F7, complete
        Malformed,  // a frame of the computed length that does not end with F7
        Ack,        // the one byte 0x00 that follows an answer
        Skipped,    // a byte outside any frame
    };
    struct Item {
        ItemKind kind;
        std::vector<uint8_t> bytes;
    };

    // Largest data count of a memory write the reader accepts; longer ones are taken as noise.
    static constexpr int kMaxWriteCount = 4096;

    explicit FrameReader(int family) : family_(family) {}

    void Append(const uint8_t* data, size_t size);
    // The next complete item, or nothing until more bytes arrive. `ackExpected` tells whether a
    // 0x00 at a frame boundary is the acknowledgement of the last answer.
    std::optional<Item> Next(bool ackExpected);
    size_t Buffered() const { return buffer_.size(); }

    // The length of the frame that starts with `head`, or 0 when more bytes are needed to know
    // it, or -1 when the head cannot start a frame.
    static int FrameLength(int family, const std::vector<uint8_t>& head);

private:
    Item take(ItemKind kind, size_t count);
    int family_;
    std::vector<uint8_t> buffer_;
};

}  // namespace qzsim
