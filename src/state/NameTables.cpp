/*
 * Rebuilds readable names from the raw name bytes in one slot's records. The table getters check
 * the slot, gather the bytes of each row and pass them through NameFromBytes, which trims and
 * converts them; an invalid slot leaves the table as it was. Each family has one set of tables for
 * all slots, so they hold the names of the slot read last. Preset names are returned to the caller
 * instead of being stored.
 */
#include "state/NameTables.h"

#include "state/Windows1252.h"

namespace qz {
namespace {

// Each row is copied into a contiguous buffer first, because a grid keeps element [i][j] at i +
// A*j: with A = 16, the characters of one name lie 16 bytes apart. The assertion ties the table's
// length to the grid's row count.
template <int A, int B, std::size_t N>
void FillFromGrid(std::array<std::string, N>& table, const RecordGrid<A, B>& grid)
{
    static_assert(N == static_cast<std::size_t>(A));
    std::array<uint8_t, B> name{};
    for (int i = 0; i < A; ++i) {
        for (int j = 0; j < B; ++j)
            name[static_cast<std::size_t>(j)] = grid(i, j);
        table[static_cast<std::size_t>(i)] = NameFromBytes(name);
    }
}

}  // namespace

std::string NameFromBytes(std::span<const uint8_t> bytes)
{
    // Only the end is trimmed: inner blanks and 0 bytes stay, and an all-blank field gives an
    // empty span.
    std::size_t n = bytes.size();
    while (n > 0 && bytes[n - 1] == ' ')
        --n;
    return Windows1252ToUtf8(bytes.first(n));
}

std::string NameForDisplay(std::string_view name)
{
    // Without a 0 byte find gives npos, and substr then takes the whole name.
    std::string shown(name.substr(0, name.find('\0')));
    // Bytes below 32 never occur inside a multi-byte UTF-8 character.
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 32)
            c = ' ';
    return shown;
}

std::string PresetNameFromField(const std::array<uint8_t, 16>& field)
{
    std::span<const uint8_t> bytes(field);
    // Testing for empty first keeps front() valid when the field holds nothing but blanks.
    while (!bytes.empty() && bytes.front() == ' ')
        bytes = bytes.subspan(1);
    return NameFromBytes(bytes);
}

void GetInputNames16(DeviceImage& image, int slot)
{
    if (IsValidSlot(slot))
        FillFromGrid(image.InputNames16, image.DeviceState16[slot].InName);
}
void GetAuxNames16(DeviceImage& image, int slot)
{
    if (IsValidSlot(slot))
        FillFromGrid(image.AuxNames16, image.DeviceState16[slot].AuxName);
}
void GetFxNames16(DeviceImage& image, int slot)
{
    if (IsValidSlot(slot))
        FillFromGrid(image.FxNames16, image.DeviceState16[slot].EfxName);
}
void GetDcaNames16(DeviceImage& image, int slot)
{
    if (IsValidSlot(slot))
        FillFromGrid(image.DcaNames16, image.DeviceState16[slot].DcaName);
}
void GetDeviceName16(DeviceImage& image, int slot)
{
    if (IsValidSlot(slot))
        image.DeviceName16 = NameFromBytes(image.DeviceSetup16[slot].DevName);
}
std::string GetPresetName16(const DeviceImage& image, int slot)
{
    // An invalid slot gives an empty string, so the caller cannot tell it from a blank name.
    return IsValidSlot(slot) ? PresetNameFromField(image.DeviceState16[slot].CurPresetName) : std::string();
}

void GetInputNames28(DeviceImage& image, int slot)
{
    if (IsValidSlot(slot))
        FillFromGrid(image.InputNames28, image.DeviceState28[slot].InName);
}
void GetAuxNames28(DeviceImage& image, int slot)
{
    if (IsValidSlot(slot))
        FillFromGrid(image.AuxNames28, image.DeviceState28[slot].AuxName);
}
void GetFxNames28(DeviceImage& image, int slot)
{
    if (IsValidSlot(slot))
        FillFromGrid(image.FxNames28, image.DeviceState28[slot].EfxName);
}
void GetDcaNames28(DeviceImage& image, int slot)
{
    if (IsValidSlot(slot))
        FillFromGrid(image.DcaNames28, image.DeviceState28[slot].DcaName);
}
void GetDeviceName28(DeviceImage& image, int slot)
{
    if (IsValidSlot(slot))
        image.DeviceName28 = NameFromBytes(image.DeviceSetup28[slot].DevName);
}
std::string GetPresetName28(const DeviceImage& image, int slot)
{
    return IsValidSlot(slot) ? PresetNameFromField(image.DeviceState28[slot].CurPresetName) : std::string();
}

}  // namespace qz
