/*
 * Merges a received setup block into the selected slot's setup record. The family picks which pair
 * of records is viewed as raw bytes, and shared offsets then serve both. The name and the byte at
 * kSamples are compared before they are stored, so their own follow-up calls run only when
 * something differs. The other ranges are copied unconditionally, and InitSetupPar runs once at
 * the end, when the record is complete.
 */
#include "sync/SetupApply.h"

#include "state/DeviceImage.h"
#include "state/NameTables.h"
#include "sync/MemorySync.h"
#include "sync/RefreshHost.h"
#include "sync/SyncHost.h"

namespace qz::sync {

namespace {

// Record offsets; both families share them up to the model code.
constexpr int kNameFirst = 4, kNameLast = 19;
constexpr int kSamples = 204;
constexpr int kModelCode = 207;
constexpr int kPresetNumber16 = 218;
constexpr int kPresetNumber28 = 222;

void CopyRange(std::span<uint8_t> to, std::span<const uint8_t> from, int first, int last)
{
    for (int k = first; k <= last; ++k)
        to[static_cast<std::size_t>(k)] = from[static_cast<std::size_t>(k)];
}

void ApplyName(DeviceImage& image, RefreshHost& refresh, int family, int slot)
{
    if (family == 1)
        GetDeviceName28(image, slot);
    else
        GetDeviceName16(image, slot);
    // The name is taken from the image only after the call above, and ApplySetup has stored the
    // received name bytes before it calls here.
    const std::string& name = family == 1 ? image.DeviceName28 : image.DeviceName16;
    image.DeviceTable[static_cast<std::size_t>(slot)].Name = name;
    refresh.GridNameCell(slot, name);
    refresh.PrintRemoteInfo(slot);
}

}  // namespace

void ApplySetup(SyncHost& host, RefreshHost& refresh, int family, const TempRecords& temp)
{
    DeviceImage& image = host.Image();
    const int slot = image.SelectedDevice;
    const std::span<uint8_t> record = family == 1 ? std::span<uint8_t>(RecordBytes(image.DeviceSetup28[slot]))
                                                  : std::span<uint8_t>(RecordBytes(image.DeviceSetup16[slot]));
    const std::span<const uint8_t> received = family == 1 ? std::span<const uint8_t>(RecordBytes(temp.TempSetup28))
                                                          : std::span<const uint8_t>(RecordBytes(temp.TempSetup16));
    // ResetMark, FwVersion and the reserved tail are the mixer's own and never taken.
    bool nameChanged = false;
    for (int k = kNameFirst; k <= kNameLast; ++k) {
        const auto at = static_cast<std::size_t>(k);
        if (record[at] != received[at]) {
            record[at] = received[at];
            nameChanged = true;
        }
    }
    if (nameChanged)
        ApplyName(image, refresh, family, slot);
    // Copies bytes 20 to 203, then 205 and 206; byte 204 is left out so that the comparison below
    // still sees the old value.
    CopyRange(record, received, kNameLast + 1, kSamples - 1);
    CopyRange(record, received, kSamples + 1, kModelCode - 1);
    // The analyser's window length: the index follows the received byte whether or not the
    // analyser is open.
    if (record[kSamples] != received[kSamples]) {
        record[kSamples] = received[kSamples];
        image.RtaSamplesIndex = received[kSamples];
        if (host.RtaWindowOpen())
            host.SetSamplesWlen(received[kSamples]);
    }
    // Both ends are included: bytes 207 to 222 for family 1, 207 to 218 otherwise.
    CopyRange(record, received, kModelCode, family == 1 ? kPresetNumber28 : kPresetNumber16);
    refresh.InitSetupPar();
}

}  // namespace qz::sync
