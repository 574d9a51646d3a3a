#pragma once
// Changing, sending, defaulting and showing the name tables of the device image (the Get side
// lives with the records). Texts are UTF-8; the records keep Windows-1252 bytes.

#include "link/SendResult.h"
#include "state/MixerFamily.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qz {

struct DeviceImage;
struct LinkContext;
struct ConnectContext;
struct StateRecord16;
struct StateRecord28;
struct SetupRecord16;
struct SetupRecord28;

inline constexpr int kNameWidth = 8;
inline constexpr int kLongNameWidth = 16;  // the device name

// Set: name `index` of the slot's record and of the table, padded with blanks to 8 characters
// (16 for the device name), longer texts cut. False, and nothing changed, for a slot or index
// outside the table.
bool SetInputName16(DeviceImage& image, int slot, int index, std::string_view text);
bool SetAuxName16(DeviceImage& image, int slot, int index, std::string_view text);
bool SetFxName16(DeviceImage& image, int slot, int index, std::string_view text);
bool SetDcaName16(DeviceImage& image, int slot, int index, std::string_view text);
bool SetDeviceName16(DeviceImage& image, int slot, std::string_view text);
bool SetInputName28(DeviceImage& image, int slot, int index, std::string_view text);
bool SetAuxName28(DeviceImage& image, int slot, int index, std::string_view text);
bool SetFxName28(DeviceImage& image, int slot, int index, std::string_view text);
bool SetDcaName28(DeviceImage& image, int slot, int index, std::string_view text);
bool SetDeviceName28(DeviceImage& image, int slot, std::string_view text);

// One name field in device order (name 0's bytes, then name 1's, ...) and its address.
struct NameWrite {
    int address = 0;
    std::vector<uint8_t> bytes;
};
NameWrite InputNamesWrite16(const StateRecord16& state);
NameWrite AuxNamesWrite16(const StateRecord16& state);
NameWrite FxNamesWrite16(const StateRecord16& state);
NameWrite DcaNamesWrite16(const StateRecord16& state);
NameWrite DeviceNameWrite16(const SetupRecord16& setup);
NameWrite InputNamesWrite28(const StateRecord28& state);
NameWrite AuxNamesWrite28(const StateRecord28& state);
NameWrite FxNamesWrite28(const StateRecord28& state);
NameWrite DcaNamesWrite28(const StateRecord28& state);
NameWrite DeviceNameWrite28(const SetupRecord28& setup);

// Send: the whole field from the slot's record in one memory write.
SendResult SendNameWrite(LinkContext& link, int slot, const NameWrite& write);
SendResult SendInputNames16(LinkContext& link, int slot);
SendResult SendAuxNames16(LinkContext& link, int slot);
SendResult SendFxNames16(LinkContext& link, int slot);
SendResult SendDcaNames16(LinkContext& link, int slot);
SendResult SendDeviceName16(LinkContext& link, int slot);
SendResult SendInputNames28(LinkContext& link, int slot);
SendResult SendAuxNames28(LinkContext& link, int slot);
SendResult SendFxNames28(LinkContext& link, int slot);
SendResult SendDcaNames28(LinkContext& link, int slot);
SendResult SendDeviceName28(LinkContext& link, int slot);

// "CH.1".., "AUX1".., "FX1".., "DCA1".., "QZ16" / "QZ28" into the tables; records untouched.
void SetDefaultNames16(DeviceImage& image);
void SetDefaultNames28(DeviceImage& image);

// The family's tables onto the strip labels and, for a connected slot, the device name into
// the device table, the grid and the bus panel.
void ApplyNames16(ConnectContext& ctx, int slot);
void ApplyNames28(ConnectContext& ctx, int slot);

// "<title> - P0<n+1>:<name>".
std::string PresetCaption(std::string_view programTitle, std::string_view name, int number);
void ShowPresetCaption(ConnectContext& ctx, const std::string& name, int number);
// The caption of the slot's current preset: its name from the table, its number from the
// family's setup block.
void ShowCurrentPresetCaption(ConnectContext& ctx, int slot, MixerFamily family);

}  // namespace qz
