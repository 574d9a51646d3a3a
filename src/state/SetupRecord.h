/*
 * Describes the setup block once as field lists and expands them into the record structs, the
 * FieldInfo tables that drive packing, and compile-time offset checks. Both families begin with
 * the shared list and part ways at offset 209. Since all expansions come from the same rows, a
 * field is changed in its list alone, and the assertions stop the build if the offsets or the
 * total size no longer fit.
 */
#pragma once
// The per-slot copy of a mixer's setup block (device addresses 0..255): firmware version,
// device name, network settings, analyser and USB recorder settings, model code and current
// preset. Record byte k is device address k, except the grid UsbInMask, which keeps its
// address range but is stored first index fastest like the grids of the state records.

#include "state/RecordField.h"

#include <array>
#include <cstddef>

// X(Name, RecordOffset, A, B, Coding), the part both families share.
#define QZ_SETUP_COMMON_FIELDS(X) \
  X(ResetMark, 0, 0, 0, "memory-reset marker, 0xFF written by the memory reset") \
  X(FwVersion, 1, 3, 0, "firmware version major, minor, patch") \
  X(DevName, 4, 16, 0, "device name, 16 ANSI characters, space-padded") \
  X(SetupReservedA, 20, 8, 0, "reserved") \
  X(LanMode, 28, 0, 0, "LAN address mode: 0 'STATIC IP', 1 'DHCP'") \
  X(LanIp, 29, 4, 0, "LAN IPv4 address, first dotted part first") \
  X(LanMask, 33, 4, 0, "LAN subnet mask") \
  X(LanGateway, 37, 4, 0, "LAN gateway") \
  X(WlanOn, 41, 0, 0, "WLAN enabled 1, disabled 0") \
  X(WlanMode, 42, 0, 0, "WLAN address mode: 0 'STATIC IP', 1 'DHCP'") \
  X(WlanIp, 43, 4, 0, "WLAN IPv4 address") \
  X(WlanMask, 47, 4, 0, "WLAN subnet mask") \
  X(WlanGateway, 51, 4, 0, "WLAN gateway") \
  X(WlanSsidLen, 55, 0, 0, "characters of WlanSsid in use") \
  X(WlanSsid, 56, 32, 0, "SSID the WLAN interface joins, ANSI characters") \
  X(WlanSecurity, 88, 0, 0, "WLAN security: 0 OPEN, 1 WEP, 2 WPA, 3 WPA2") \
  X(WlanKeyLen, 89, 0, 0, "characters of WlanKey in use") \
  X(WlanKey, 90, 32, 0, "WLAN network key, ANSI characters (secret)") \
  X(ApOn, 122, 0, 0, "access point enabled 1, disabled 0") \
  X(ApIp, 123, 4, 0, "access point IPv4 address") \
  X(ApMask, 127, 4, 0, "access point subnet mask") \
  X(ApGateway, 131, 4, 0, "access point gateway") \
  X(ApSsidLen, 135, 0, 0, "characters of ApSsid in use") \
  X(ApSsid, 136, 32, 0, "SSID the access point offers, ANSI characters") \
  X(ApSecurity, 168, 0, 0, "access point security: 0 OPEN, 2 WPA, 3 WPA2") \
  X(ApKeyLen, 169, 0, 0, "characters of ApKey in use") \
  X(ApKey, 170, 32, 0, "access point network key, ANSI characters (secret)") \
  X(ApChannel, 202, 0, 0, "access point radio channel 1..11") \
  X(RtaMicLev, 203, 0, 0, "analyser microphone level code 0..72, dB = code/2 - 18") \
  X(RtaSamples, 204, 0, 0, "analyser window-length index 0..4 (2048..32768 samples)") \
  X(SetupReservedB, 205, 0, 0, "reserved") \
  X(RtaPNoiseLev, 206, 0, 0, "analyser pink-noise level code 0..30, dBFS = code - 30") \
  X(ModelCode, 207, 0, 0, "model code: 0..2 16-channel family, 16..18 28-channel family") \
  X(UsbSrcType, 208, 0, 0, "USB recording source: 0 INPUT, 1 OUTPUT, 2 PRE GEQ")

// UsbInMask has 2 bytes per side here, so it takes 209..212 and the next field starts at 213.
// SetupReservedC fills 219..255, and its length must change with any field added before it. In the
// mask, [1][0] is record byte 210 but device address 211.
#define QZ_SETUP16_FIELDS(X) \
  QZ_SETUP_COMMON_FIELDS(X) \
  X(UsbInMask, 209, 2, 2, "[side][byte] recorded input channels, per side a 2-byte SwitchMask") \
  X(UsbPreGeqMask, 213, 2, 0, "[side] recorded PRE GEQ bus, one set bit") \
  X(UsbOutMask, 215, 2, 0, "[side] recorded output bus, one set bit") \
  X(UsbFileSpan, 217, 0, 0, "USB recorder file span 1..12") \
  X(PresetNumber, 218, 0, 0, "bits 0..6 current preset 0..4, bit 7 only copied") \
  X(SetupReservedC, 219, 37, 0, "reserved")

// With 4 mask bytes per side, the fields after UsbInMask sit 4 bytes higher than in the 16-channel
// list, and the reserved tail shrinks from 37 to 33 bytes to match. Here [1][0] is record byte 210
// but device address 213.
#define QZ_SETUP28_FIELDS(X) \
  QZ_SETUP_COMMON_FIELDS(X) \
  X(UsbInMask, 209, 2, 4, "[side][byte] recorded input channels, per side a 4-byte SwitchMask") \
  X(UsbPreGeqMask, 217, 2, 0, "[side] recorded PRE GEQ bus, one set bit") \
  X(UsbOutMask, 219, 2, 0, "[side] recorded output bus, one set bit") \
  X(UsbFileSpan, 221, 0, 0, "USB recorder file span 1..12") \
  X(PresetNumber, 222, 0, 0, "bits 0..6 current preset 0..4, bit 7 only copied") \
  X(SetupReservedC, 223, 33, 0, "reserved")

namespace qz {

// Every member is made of uint8_t, so the alignment is 1 and no padding separates the fields;
// RecordBytes needs this to view the record as raw bytes.
struct SetupRecord16 {
    QZ_SETUP16_FIELDS(QZ_DECLARE_FIELD)
};

struct SetupRecord28 {
    QZ_SETUP28_FIELDS(QZ_DECLARE_FIELD)
};

inline constexpr std::size_t kSetupRecordSize = 256;
// This catches a wrong length in the last field, which the offset checks cannot see because no
// field follows it.
static_assert(sizeof(SetupRecord16) == kSetupRecordSize);
static_assert(sizeof(SetupRecord28) == kSetupRecordSize);

// Each row expands to +1, so the leading 0 turns the sum into the table's length. Record offset
// and device address start equal, without the 256 added for the mix block.
inline constexpr std::array<FieldInfo, 0 QZ_SETUP16_FIELDS(QZ_COUNT_FIELD)> kSetupFields16{
    {QZ_SETUP16_FIELDS(QZ_SETUP_FIELD_INFO)}};
inline constexpr std::array<FieldInfo, 0 QZ_SETUP28_FIELDS(QZ_COUNT_FIELD)> kSetupFields28{
    {QZ_SETUP28_FIELDS(QZ_SETUP_FIELD_INFO)}};

// The order and sizes of the rows place the members, not the written offsets. Comparing the two
// makes a moved or resized row fail to compile, with the field's name as the message.
#define QZ_CHECK_SETUP16_OFFSET(Name, Offset, A, B, Coding) \
    static_assert(offsetof(SetupRecord16, Name) == (Offset), #Name);
#define QZ_CHECK_SETUP28_OFFSET(Name, Offset, A, B, Coding) \
    static_assert(offsetof(SetupRecord28, Name) == (Offset), #Name);
QZ_SETUP16_FIELDS(QZ_CHECK_SETUP16_OFFSET)
QZ_SETUP28_FIELDS(QZ_CHECK_SETUP28_OFFSET)
#undef QZ_CHECK_SETUP16_OFFSET
#undef QZ_CHECK_SETUP28_OFFSET

// Preset number of the setup record: every reader masks off bit 7.
inline int PresetNumberOf(uint8_t presetNumberByte) { return presetNumberByte & 0x7F; }

}  // namespace qz
