/*
 * Turns the twelve device entries into one flat byte stream and back, and moves that stream to and
 * from disk. Saving encodes the whole table and hands it to a replacing write; loading reads a
 * bounded number of bytes and decodes entry by entry until one is incomplete. The stream has no
 * header or separators, so writer and reader must name the same fields in the same order.
 */
#include "state/DeviceTable.h"

#include "state/FileAccess.h"
#include "state/Windows1252.h"

#include <limits>

namespace qz {
namespace {

void PutInt16(std::vector<uint8_t>& out, int16_t value)
{
    // Going through the unsigned type keeps sign bits out of the shift: -1 becomes 0xFFFF and is
    // written as FF FF.
    const auto u = static_cast<uint16_t>(value);
    out.push_back(static_cast<uint8_t>(u & 0xFF));
    out.push_back(static_cast<uint8_t>(u >> 8));
}

void PutString(std::vector<uint8_t>& out, const std::string& utf8)
{
    std::string bytes = Utf8ToWindows1252(utf8);
    // The count field holds at most 65535, so longer text is cut; otherwise the count would wrap
    // and the reader would lose its place.
    if (bytes.size() > std::numeric_limits<uint16_t>::max())
        bytes.resize(std::numeric_limits<uint16_t>::max());
    PutInt16(out, static_cast<int16_t>(static_cast<uint16_t>(bytes.size())));
    out.insert(out.end(), bytes.begin(), bytes.end());
}

// Reads fields from the front of the bytes; every read checks what remains.
class FieldReader {
public:
    explicit FieldReader(std::span<const uint8_t> bytes) : rest_(bytes) {}

    bool Int16(int16_t& value)
    {
        if (rest_.size() < 2)
            return false;
        value = static_cast<int16_t>(static_cast<uint16_t>(rest_[0] | (rest_[1] << 8)));
        rest_ = rest_.subspan(2);
        return true;
    }

    bool String(std::string& value)
    {
        int16_t raw = 0;
        if (!Int16(raw))
            return false;
        // Counts above 32767 come back negative from Int16; the unsigned cast restores them, so
        // -25536 becomes 40000 again.
        const std::size_t count = static_cast<uint16_t>(raw);
        if (rest_.size() < count)
            return false;
        value = Windows1252ToUtf8(rest_.first(count));
        rest_ = rest_.subspan(count);
        return true;
    }

private:
    std::span<const uint8_t> rest_;
};

bool ReadEntry(FieldReader& reader, DeviceEntry& e)
{
    // The chain stops at the first field that fails and leaves e partly filled, which is why the
    // caller passes a scratch entry.
    return reader.Int16(e.Connected) && reader.Int16(e.Reserved) && reader.Int16(e.InUse) &&
           reader.String(e.Name) && reader.String(e.Host) && reader.String(e.Mask) &&
           reader.String(e.Gateway) && reader.String(e.UniqueId) && reader.String(e.Mode) &&
           reader.String(e.ModelName) && reader.Int16(e.Family);
}

// The longest file the 12 entries can form: 11 fields of at most 2 + 65535 bytes each.
constexpr std::size_t kLongestDeviceList = kSlotCount * 11 * (2 + 65535);

}  // namespace

std::vector<uint8_t> EncodeDeviceList(const DeviceEntries& table)
{
    std::vector<uint8_t> out;
    for (const DeviceEntry& e : table) {
        PutInt16(out, e.Connected);
        PutInt16(out, e.Reserved);
        PutInt16(out, e.InUse);
        PutString(out, e.Name);
        PutString(out, e.Host);
        PutString(out, e.Mask);
        PutString(out, e.Gateway);
        PutString(out, e.UniqueId);
        PutString(out, e.Mode);
        PutString(out, e.ModelName);
        PutInt16(out, e.Family);
    }
    return out;
}

int DecodeDeviceList(std::span<const uint8_t> bytes, DeviceEntries& table)
{
    table = DeviceEntries{};
    FieldReader reader(bytes);
    int read = 0;
    for (DeviceEntry& slotEntry : table) {
        DeviceEntry entry;
        if (!ReadEntry(reader, entry))
            break;
        slotEntry = std::move(entry);
        ++read;
    }
    return read;
}

DeviceListResult LoadDeviceList(const std::filesystem::path& file, DeviceEntries& table)
{
    table = DeviceEntries{};
    std::vector<uint8_t> bytes;
    switch (ReadFileBytes(file, bytes, kLongestDeviceList)) {
    case FileReadStatus::Missing:
        // The table is already reset, so it agrees with the newly created empty file: twelve free
        // slots.
        return EnsureFileExists(file) ? DeviceListResult::Ok : DeviceListResult::CannotRead;
    case FileReadStatus::Failed:
        return DeviceListResult::CannotRead;
    case FileReadStatus::Ok:
        break;
    }
    DecodeDeviceList(bytes, table);
    return DeviceListResult::Ok;
}

DeviceListResult SaveDeviceList(const std::filesystem::path& file, const DeviceEntries& table)
{
    return WriteFileReplacing(file, EncodeDeviceList(table)) ? DeviceListResult::Ok
                                                             : DeviceListResult::CannotWrite;
}

std::string ByteToHex(uint8_t value)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    // The braces build a two-character string from a list of chars; 0xAF gives index 10, 'A', then
    // index 15, 'F'.
    return {kDigits[value >> 4], kDigits[value & 0x0F]};
}

}  // namespace qz
