/*
 * Keeps names in two places: as padded bytes in a slot's record, which is what gets sent, and as
 * text in tables that exist once per family and feed the display. The Set functions change both
 * together, the Send functions read only the record, and the default functions fill only the
 * tables. A name therefore has to be Set before it is sent. The Apply functions carry the tables
 * to the screens, and the caption functions at the end put the preset's number and name into the
 * main window's title.
 */
#include "link/connect/NameEdits.h"

#include "link/LinkContext.h"
#include "link/MemoryTransfer.h"
#include "link/connect/ConnectContext.h"
#include "link/connect/ConnectScreens.h"
#include "state/DeviceImage.h"
#include "state/NameTables.h"
#include "state/Windows1252.h"

#include <algorithm>
#include <cstddef>

namespace qz {

namespace {

// The text as single-byte characters, padded with blanks to the width, the rest dropped.
std::vector<uint8_t> PaddedBytes(std::string_view text, std::size_t width)
{
    // Converted before it is cut, so the width counts characters and no UTF-8 sequence is split.
    // With a width of 8, "KICK" becomes those four bytes and four blanks.
    const std::string bytes = Utf8ToWindows1252(text);
    std::vector<uint8_t> padded(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(std::min(bytes.size(), width)));
    padded.resize(width, ' ');
    return padded;
}

template <int N, int W, std::size_t T>
bool SetGridName(std::array<std::string, T>& table, RecordGrid<N, W>& field, int index, std::string_view text)
{
    // Table and record field have the same number of names, so the one index check below covers
    // both.
    static_assert(T == N);
    if (index < 0 || index >= N)
        return false;
    const auto padded = PaddedBytes(text, W);
    for (int j = 0; j < W; ++j)
        field(index, j) = padded[static_cast<std::size_t>(j)];
    // The table entry is made from the padded bytes rather than from the text, so it shows what
    // the record really holds after cutting and conversion.
    table[static_cast<std::size_t>(index)] = NameFromBytes(padded);
    return true;
}

// Counterpart of SetGridName for a field with a single name. It has no index to check; the callers
// check the slot before they pick the record.
template <std::size_t W>
void SetRowName(std::string& entry, std::array<uint8_t, W>& field, std::string_view text)
{
    const auto padded = PaddedBytes(text, W);
    std::copy(padded.begin(), padded.end(), field.begin());
    entry = NameFromBytes(padded);
}

template <std::size_t T>
void FillDefaults(std::array<std::string, T>& table, const char* prefix)
{
    // Numbers shown to the user start at 1, so element 0 with the prefix "AUX" becomes "AUX1".
    for (std::size_t i = 0; i < T; ++i)
        table[i] = prefix + std::to_string(i + 1);
}

// A mix-block field's device address is the block start plus its record offset.
int MixAddress(std::size_t recordOffset)
{
    return kMixBlockStart + static_cast<int>(recordOffset);
}

template <int N, int W>
NameWrite GridWrite(const RecordGrid<N, W>& field, std::size_t recordOffset)
{
    // Reads name by name through the field's own accessor and gives N * W bytes, blanks included,
    // so a change to one name sends the whole field again.
    NameWrite write{MixAddress(recordOffset), {}};
    write.bytes.reserve(static_cast<std::size_t>(N * W));
    for (int i = 0; i < N; ++i)
        for (int j = 0; j < W; ++j)
            write.bytes.push_back(field(i, j));
    return write;
}

template <typename Record>
NameWrite DeviceNameWrite(const Record& setup)
{
    // In the setup record the offset is itself the device address; no block start is added as it
    // is for the mix block.
    return {static_cast<int>(offsetof(Record, DevName)), {setup.DevName.begin(), setup.DevName.end()}};
}

std::size_t Index(int slot) { return static_cast<std::size_t>(slot); }

template <typename Make>
SendResult SendField(LinkContext& link, int slot, Make make)
{
    // Checked before make runs, because make indexes the image's record arrays with the slot.
    // Without an image or a valid slot nothing goes out.
    if (!link.Image || !IsValidSlot(slot))
        return SendResult::NotSent;
    return SendNameWrite(link, slot, make(*link.Image, Index(slot)));
}

void ApplyDeviceName(ConnectContext& ctx, int slot, const std::string& name)
{
    if (!IsValidSlot(slot))
        return;
    DeviceEntry& entry = ctx.Image.DeviceTable[Index(slot)];
    // -1 means connected. For any other slot the device table, grid and bus panel keep the name
    // they show.
    if (entry.Connected != -1)
        return;
    entry.Name = name;
    // Grid rows are one ahead of slots: slot 0 is row 1. A slot beyond the last row skips the grid
    // but still reaches the device table and bus panel.
    if (slot + 1 <= connect::DeviceGrid::kLastRow) {
        ctx.Grid.SetCell(slot + 1, connect::ColName, name);
        ctx.Screens.GridChanged();
    }
    // Runs after the entry has its new name, since it is handed the image that contains it.
    PrintRemoteInfo(ctx.Bus, ctx.Image, slot);
    ctx.Screens.BusStatusChanged();
}

}  // namespace

// Defines one Set function per name table. The family number is pasted onto DeviceState to pick
// the record array, while the table is named in full, so both must be given for the same family.
// The slot is checked first, and && keeps an invalid one from being used as an index.
#define QZ_SET_GRID_NAME(Fn, Family, Table, Field)                                            \
    bool Fn(DeviceImage& image, int slot, int index, std::string_view text)                 \
    {                                                                                       \
        return IsValidSlot(slot) &&                                                         \
               SetGridName(image.Table, image.DeviceState##Family[Index(slot)].Field, index, text); \
    }
QZ_SET_GRID_NAME(SetInputName16, 16, InputNames16, InName)
QZ_SET_GRID_NAME(SetAuxName16, 16, AuxNames16, AuxName)
QZ_SET_GRID_NAME(SetFxName16, 16, FxNames16, EfxName)
QZ_SET_GRID_NAME(SetDcaName16, 16, DcaNames16, DcaName)
QZ_SET_GRID_NAME(SetInputName28, 28, InputNames28, InName)
QZ_SET_GRID_NAME(SetAuxName28, 28, AuxNames28, AuxName)
QZ_SET_GRID_NAME(SetFxName28, 28, FxNames28, EfxName)
QZ_SET_GRID_NAME(SetDcaName28, 28, DcaNames28, DcaName)
#undef QZ_SET_GRID_NAME

bool SetDeviceName16(DeviceImage& image, int slot, std::string_view text)
{
    if (!IsValidSlot(slot))
        return false;
    // The record belongs to the slot, but DeviceName16 is a single text for the family: setting
    // the name for another slot replaces it.
    SetRowName(image.DeviceName16, image.DeviceSetup16[Index(slot)].DevName, text);
    return true;
}

bool SetDeviceName28(DeviceImage& image, int slot, std::string_view text)
{
    if (!IsValidSlot(slot))
        return false;
    SetRowName(image.DeviceName28, image.DeviceSetup28[Index(slot)].DevName, text);
    return true;
}

// In each of these the field passed and the field named in offsetof must be the same one, or the
// bytes would go to another field's address.
NameWrite InputNamesWrite16(const StateRecord16& s) { return GridWrite(s.InName, offsetof(StateRecord16, InName)); }
NameWrite AuxNamesWrite16(const StateRecord16& s) { return GridWrite(s.AuxName, offsetof(StateRecord16, AuxName)); }
NameWrite FxNamesWrite16(const StateRecord16& s) { return GridWrite(s.EfxName, offsetof(StateRecord16, EfxName)); }
NameWrite DcaNamesWrite16(const StateRecord16& s) { return GridWrite(s.DcaName, offsetof(StateRecord16, DcaName)); }
NameWrite DeviceNameWrite16(const SetupRecord16& s) { return DeviceNameWrite(s); }
NameWrite InputNamesWrite28(const StateRecord28& s) { return GridWrite(s.InName, offsetof(StateRecord28, InName)); }
NameWrite AuxNamesWrite28(const StateRecord28& s) { return GridWrite(s.AuxName, offsetof(StateRecord28, AuxName)); }
NameWrite FxNamesWrite28(const StateRecord28& s) { return GridWrite(s.EfxName, offsetof(StateRecord28, EfxName)); }
NameWrite DcaNamesWrite28(const StateRecord28& s) { return GridWrite(s.DcaName, offsetof(StateRecord28, DcaName)); }
NameWrite DeviceNameWrite28(const SetupRecord28& s) { return DeviceNameWrite(s); }

SendResult SendNameWrite(LinkContext& link, int slot, const NameWrite& write)
{
    return WriteMemory(link, slot, write.address, write.bytes);
}

// Each lambda only picks the slot's record; SendField has made its checks by then. The bytes are
// collected at the time of the call, so they reflect the latest Set.
SendResult SendInputNames16(LinkContext& l, int slot) { return SendField(l, slot, [](DeviceImage& i, std::size_t s) { return InputNamesWrite16(i.DeviceState16[s]); }); }
SendResult SendAuxNames16(LinkContext& l, int slot) { return SendField(l, slot, [](DeviceImage& i, std::size_t s) { return AuxNamesWrite16(i.DeviceState16[s]); }); }
SendResult SendFxNames16(LinkContext& l, int slot) { return SendField(l, slot, [](DeviceImage& i, std::size_t s) { return FxNamesWrite16(i.DeviceState16[s]); }); }
SendResult SendDcaNames16(LinkContext& l, int slot) { return SendField(l, slot, [](DeviceImage& i, std::size_t s) { return DcaNamesWrite16(i.DeviceState16[s]); }); }
SendResult SendDeviceName16(LinkContext& l, int slot) { return SendField(l, slot, [](DeviceImage& i, std::size_t s) { return DeviceNameWrite16(i.DeviceSetup16[s]); }); }
SendResult SendInputNames28(LinkContext& l, int slot) { return SendField(l, slot, [](DeviceImage& i, std::size_t s) { return InputNamesWrite28(i.DeviceState28[s]); }); }
SendResult SendAuxNames28(LinkContext& l, int slot) { return SendField(l, slot, [](DeviceImage& i, std::size_t s) { return AuxNamesWrite28(i.DeviceState28[s]); }); }
SendResult SendFxNames28(LinkContext& l, int slot) { return SendField(l, slot, [](DeviceImage& i, std::size_t s) { return FxNamesWrite28(i.DeviceState28[s]); }); }
SendResult SendDcaNames28(LinkContext& l, int slot) { return SendField(l, slot, [](DeviceImage& i, std::size_t s) { return DcaNamesWrite28(i.DeviceState28[s]); }); }
SendResult SendDeviceName28(LinkContext& l, int slot) { return SendField(l, slot, [](DeviceImage& i, std::size_t s) { return DeviceNameWrite28(i.DeviceSetup28[s]); }); }

// After this the tables and the records differ: a Send still transmits the names in the record
// until the new ones are Set.
void SetDefaultNames16(DeviceImage& image)
{
    image.DeviceName16 = "QZ16";
    FillDefaults(image.AuxNames16, "AUX");
    FillDefaults(image.FxNames16, "FX");
    FillDefaults(image.DcaNames16, "DCA");
    FillDefaults(image.InputNames16, "CH.");
}

void SetDefaultNames28(DeviceImage& image)
{
    image.DeviceName28 = "QZ28";
    FillDefaults(image.AuxNames28, "AUX");
    FillDefaults(image.FxNames28, "FX");
    FillDefaults(image.DcaNames28, "DCA");
    FillDefaults(image.InputNames28, "CH.");
}

// The strip labels are refreshed whatever the slot is; only the device name depends on the slot
// being valid and connected.
void ApplyNames16(ConnectContext& ctx, int slot)
{
    ctx.Screens.ShowNameLabels(MixerFamily::Family16);
    ApplyDeviceName(ctx, slot, ctx.Image.DeviceName16);
}

void ApplyNames28(ConnectContext& ctx, int slot)
{
    ctx.Screens.ShowNameLabels(MixerFamily::Family28);
    ApplyDeviceName(ctx, slot, ctx.Image.DeviceName28);
}

// number counts from 0 and is shown from 1, so 2 appears as "P03".
std::string PresetCaption(std::string_view programTitle, std::string_view name, int number)
{
    return std::string(programTitle) + " - P0" + std::to_string(number + 1) + ":" + NameForDisplay(name);
}

void ShowPresetCaption(ConnectContext& ctx, const std::string& name, int number)
{
    ctx.Screens.SetMainCaption(PresetCaption(ctx.ProgramTitle, name, number));
}

void ShowCurrentPresetCaption(ConnectContext& ctx, int slot, MixerFamily family)
{
    // The slot is used as an index without a check, so callers must pass a valid one.
    const auto index = static_cast<std::size_t>(slot);
    const DeviceImage& image = ctx.Image;
    // The number comes from the setup record of the given family, whereas the name below is looked
    // up by slot alone.
    const uint8_t number = family == MixerFamily::Family28 ? image.DeviceSetup28[index].PresetNumber
                                                           : image.DeviceSetup16[index].PresetNumber;
    ShowPresetCaption(ctx, image.PresetNames[index].Current, PresetNumberOf(number));
}

}  // namespace qz
