/*
 * Splits memory ranges into blocks and runs one ExchangeCommand for each, taking read data from
 * ReplyBuffer and staging write data in SendBuffer. Whole-image reads collect in a copy of
 * MemoryBuffer and are committed at the end, while image writes take their bytes straight from
 * MemoryBuffer. Preset names and sync windows use the same block read but go to their own
 * destinations and leave MemoryBuffer alone.
 */
#include "link/MemoryTransfer.h"

#include "link/AddressBytes.h"
#include "link/LinkContext.h"
#include "link/SendCommand.h"
#include "state/DeviceImage.h"
#include "state/Windows1252.h"

#include <algorithm>

namespace qz {

namespace {

constexpr int kBlockSize = 256;
constexpr int kPresetNameLength = 16;
constexpr std::size_t kReplyDataOffset = 4;

// Address and count each travel as two bytes, high byte first: address 3328 with count 32 gives
// 13, 0, 0, 32.
CommandArgs BlockArgs(int address, int count)
{
    const AddressBytes a = AddressToBytes(address);
    const AddressBytes n = AddressToBytes(count);
    return {a[2], a[3], n[2], n[3], 0, 0, 0, 0};
}

// Reads `count` bytes at `address` into `target`; only a whole, acknowledged answer counts.
bool ReadBlock(LinkContext& link, int slot, int address, int count, uint8_t* target)
{
    if (ExchangeCommand(link, slot, CmdMemRead, BlockArgs(address, count)) != SendResult::Done)
        return false;
    // Answer data start at byte 4, not at 8 as in a forwarded block. They must be copied out
    // before the next exchange overwrites ReplyBuffer.
    const auto data = link.ReplyBuffer.begin() + kReplyDataOffset;
    std::copy(data, data + count, target);
    return true;
}

// A write the mixer confirmed, if only with a garbled answer, counts: it holds the block.
bool WriteBlock(LinkContext& link, int slot, int address, int count)
{
    const auto source = link.Image->MemoryBuffer.begin() + address;
    // The block has to stay in SendBuffer for the whole exchange, because the frame is built from
    // it again after each reconnection.
    std::copy(source, source + count, link.SendBuffer.begin());
    return Confirmed(ExchangeCommand(link, slot, CmdMemWrite, BlockArgs(address, count)));
}

}  // namespace

// Sends the bytes without touching MemoryBuffer, so the local copy does not change here. Empty
// input gives NotSent as well, and the caller gets the full SendResult instead of a bool.
SendResult WriteMemory(LinkContext& link, int slot, int address, std::span<const uint8_t> bytes)
{
    if (bytes.empty() || bytes.size() > link.SendBuffer.size())
        return SendResult::NotSent;
    std::copy(bytes.begin(), bytes.end(), link.SendBuffer.begin());
    return ExchangeCommand(link, slot, CmdMemWrite, BlockArgs(address, static_cast<int>(bytes.size())));
}

namespace {

struct Block {
    int address;
    int count;
};

// The blocks are read into a copy that replaces MemoryBuffer only when all of them arrived.
bool ReadBlocks(LinkContext& link, int slot, std::initializer_list<Block> ranges)
{
    if (!link.Image)
        return false;
    MemoryImage image = link.Image->MemoryBuffer;
    for (const Block& range : ranges)
        for (int a = range.address; a < range.address + range.count; a += kBlockSize) {
            // The last block of a range may be short. A range of 2048 bytes takes eight full
            // blocks; one of 240 bytes takes a single block of 240.
            const int count = std::min(kBlockSize, range.address + range.count - a);
            if (!ReadBlock(link, slot, a, count, image.data() + a))
                return false;
        }
    link.Image->MemoryBuffer = image;
    return true;
}

// Blocks confirmed before a failure stay written in the mixer, so false can mean that it holds a
// mix of old and new data.
bool WriteBlocks(LinkContext& link, int slot, std::initializer_list<Block> ranges)
{
    if (!link.Image)
        return false;
    for (const Block& range : ranges)
        for (int a = range.address; a < range.address + range.count; a += kBlockSize)
            if (!WriteBlock(link, slot, a, std::min(kBlockSize, range.address + range.count - a)))
                return false;
    return true;
}

// Strips spaces only, at both ends. For two spaces, "Live" and two spaces, first is 2 and the last
// non-space is 5, so 4 characters are kept; text of spaces alone gives an empty string.
std::string TrimSpaces(std::string text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Preset i has its name at stride * (i + 1) + offset. With 2048 and 1623 the first is at 3671 and
// the fifth at 11863, beyond the live memory image, hence the local buffer. Names are stored as
// they arrive, so those read before a failure remain.
bool ReadPresetNames(LinkContext& link, int slot, int stride, int offset)
{
    if (!link.Image || !IsValidSlot(slot))
        return false;
    PresetNameSet& names = link.Image->PresetNames[static_cast<std::size_t>(slot)];
    for (int i = 0; i < 5; ++i) {
        std::array<uint8_t, kPresetNameLength> raw{};
        if (!ReadBlock(link, slot, stride * (i + 1) + offset, kPresetNameLength, raw.data()))
            return false;
        names.Stored[static_cast<std::size_t>(i)] = TrimSpaces(Windows1252ToUtf8(raw));
    }
    return true;
}

}  // namespace

bool ReadImage16(LinkContext& link, int slot)
{
    return ReadBlocks(link, slot, {{0, kMixBlockEnd16 + 1}});
}

bool ReadImage28(LinkContext& link, int slot)
{
    // Thirteen blocks up to 3327, then the last 32 bytes: the same range under either map.
    return ReadBlocks(link, slot, {{0, 3328}, {3328, 32}});
}

bool WriteImage16(LinkContext& link, int slot)
{
    return WriteBlocks(link, slot, {{kSetupBlockSize, kMixBlockEnd16 + 1 - kSetupBlockSize}});
}

bool WriteImage28(LinkContext& link, int slot)
{
    if (!link.Image || !IsValidSlot(slot))
        return false;
    // The slot's memory map decides the tail: the new map ends with 32 bytes at 3328, the old one
    // with 240 bytes at 3072, so nothing past 3311 is written there.
    if (link.Image->NewMemoryMap[static_cast<std::size_t>(slot)])
        return WriteBlocks(link, slot, {{kSetupBlockSize, 3328 - kSetupBlockSize}, {3328, 32}});
    return WriteBlocks(link, slot, {{kSetupBlockSize, 3072 - kSetupBlockSize}, {3072, 240}});
}

bool ReadSyncWindow(LinkContext& link, int slot, int start, int count, std::vector<uint8_t>& message)
{
    message.clear();
    if (!link.Image || start < 0 || count <= 0 || start + count > kMemoryImageSize)
        return false;
    // The data are read 8 bytes into the window, leaving room for the header. Start 3328 with
    // count 32 gives a 40-byte message whose bytes 4 to 7 are 13, 0, 0, 32. The message is filled
    // only after the read succeeds.
    std::vector<uint8_t> window(static_cast<std::size_t>(count) + 8, 0);
    if (!ReadBlock(link, slot, start, count, window.data() + 8))
        return false;
    const AddressBytes s = AddressToBytes(start);
    const AddressBytes n = AddressToBytes(count);
    window[3] = CmdMemRead;
    window[4] = s[2];
    window[5] = s[3];
    window[6] = n[2];
    window[7] = n[3];
    message = std::move(window);
    return true;
}

bool ReadPresetNames16(LinkContext& link, int slot)
{
    return ReadPresetNames(link, slot, 2048, 1623);
}

bool ReadPresetNames28(LinkContext& link, int slot)
{
    return ReadPresetNames(link, slot, 4096, 2987);
}

}  // namespace qz
