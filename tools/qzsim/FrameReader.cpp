/*
 * Cuts a byte stream that arrives in arbitrary pieces into items. Append only collects bytes; Next
 * looks at the front of the buffer, asks FrameLength how long the frame there is, and removes one
 * item through take. Call Next until it returns nothing, because one Append can complete several
 * items.
 */
#include "qzsim/FrameReader.h"

namespace qzsim {
namespace {

constexpr uint8_t kStart = 0xF0;
constexpr uint8_t kMark = 0x16;
constexpr uint8_t kEnd = 0xF7;

}  // namespace

void FrameReader::Append(const uint8_t* data, size_t size)
{
    buffer_.insert(buffer_.end(), data, data + size);
}

int FrameReader::FrameLength(int family, const std::vector<uint8_t>& head)
{
    // Checked with as little as one byte, so a wrong start is rejected without waiting for more.
    if ((!head.empty() && head[0] != kStart) || (head.size() > 1 && head[1] != kMark)) {
        return -1;
    }
    if (head.size() < 4) {
        return 0;
    }
    const bool big = family == 28;
    const auto need = [&](size_t n) { return head.size() >= n; };
    switch (head[3]) {
    case 17: {
        if (!need(8)) {
            return 0;
        }
        const int count = head[6] * 256 + head[7];
        // Eight head bytes, the data and the end byte. The limit keeps a damaged count from
        // holding up the stream while up to 65535 bytes are awaited.
        return count > kMaxWriteCount ? -1 : count + 9;
    }
    case 40:
        return big ? 17 : 16;
    case 51:
        return big ? 14 : 13;
    case 48:
    case 53: {
        if (!need(5)) {
            return 0;
        }
        const bool named = (head[3] == 48 && head[4] == 2) || (head[3] == 53 && head[4] == 0);
        if (!named) {
            return 13;
        }
        if (!need(7)) {
            return 0;
        }
        // The count grows the frame only beyond the usual 13 bytes: 5 gives 13 and 20 gives 28.
        return head[6] >= 5 ? head[6] + 8 : 13;
    }
    case 49: {
        if (!need(6)) {
            return 0;
        }
        if (head[4] != 0) {
            return 13;
        }
        return head[5] >= 7 ? head[5] + 7 : 13;
    }
    case 54: {
        if (!need(5)) {
            return 0;
        }
        if (head[4] != 0 && head[4] != 1) {
            return 13;
        }
        if (!need(7)) {
            return 0;
        }
        return head[4] == 0 ? head[6] + 12 : head[6] + 8;
    }
    default:
        return 13;
    }
}

FrameReader::Item FrameReader::take(ItemKind kind, size_t count)
{
    Item item{kind, std::vector<uint8_t>(buffer_.begin(), buffer_.begin() + static_cast<long>(count))};
    buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<long>(count));
    return item;
}

std::optional<FrameReader::Item> FrameReader::Next(bool ackExpected)
{
    if (buffer_.empty()) {
        return std::nullopt;
    }
    if (buffer_[0] != kStart) {
        return take(buffer_[0] == 0 && ackExpected ? ItemKind::Ack : ItemKind::Skipped, 1);
    }
    const int length = FrameLength(family_, buffer_);
    if (length < 0) {
        // Drops only the first byte, so a real frame start right behind it is still found.
        return take(ItemKind::Skipped, 1);
    }
    if (length == 0 || buffer_.size() < static_cast<size_t>(length)) {
        return std::nullopt;
    }
    const bool ends = buffer_[static_cast<size_t>(length) - 1] == kEnd;
    return take(ends ? ItemKind::Frame : ItemKind::Malformed, static_cast<size_t>(length));
}

}  // namespace qzsim
