#include "sync/MemorySync.h"

#include "link/ScopedFlag.h"
#include "state/DeviceImage.h"
#include "state/SetupPacking.h"
#include "state/StatePacking.h"
#include "sync/MemorySections.h"
#include "sync/RefreshEngine.h"
#include "sync/RefreshHost.h"
#include "sync/RefreshRows.h"
#include "sync/SetupApply.h"
#include "sync/SyncHost.h"

#include <algorithm>
#include <exception>

namespace qz::sync {

namespace {

constexpr int kHeader = 8;  // data of a block start at [8]

int MemorySizeOf(int family)
{
    return family == 1 ? kMixBlockEnd28 + 1 : kMixBlockEnd16 + 1;
}

bool RangeDiffers(const MemoryImage& a, const MemoryImage& b, int first, int last)
{
    return !std::equal(a.begin() + first, a.begin() + last + 1, b.begin() + first);
}

}  // namespace

void MemorySync::ApplyBlock(int family, int start, int count, std::span<const uint8_t> message)
{
    if (count == 0)
        return;
    DeviceImage& image = host_.Image();
    const int slot = image.SelectedDevice;
    const bool fits = count > 0 && start >= 0 && start + count <= MemorySizeOf(family) &&
                      message.size() >= static_cast<std::size_t>(kHeader + count);
    if (!fits || !IsValidSlot(slot)) {
        refresh_.ResyncRequested() = true;
        return;
    }
    const ScopedFlag suppressed(host_.SendingSuppressed());
    try {
        if (family == 1) {
            PackSetup28(image, slot);
            PackState28(image, slot);
        } else {
            PackSetup16(image, slot);
            PackState16(image, slot);
        }
        MemoryImage received = image.MemoryBuffer;
        std::copy_n(message.begin() + kHeader, count, received.begin() + start);
        ApplyImage(family, start, count, image.MemoryBuffer, received);
    } catch (const std::exception&) {
        refresh_.ResyncRequested() = true;
    }
}

void MemorySync::ApplyImage(int family, int start, int count, const MemoryImage& reference,
                            const MemoryImage& received)
{
    // A block reaching past the setup block is applied as two blocks, the second from 256.
    const int last = start + count - 1;
    const int mixStart = std::max(start, kSetupBlockSize);
    const bool setupDiffers =
        start < kSetupBlockSize && RangeDiffers(reference, received, start, std::min(last, kSetupBlockSize - 1));
    const bool mixDiffers = last >= mixStart && RangeDiffers(reference, received, mixStart, last);
    if (setupDiffers) {
        UnpackTempSetup(family, received);
        ApplySetup(host_, refresh_, family, Temp);
    }
    if (!mixDiffers)
        return;
    UnpackTempMix(family, received);
    SplitSections(family, mixStart, last - mixStart + 1,
                  [&](int section) { RefreshSection(family, SectionsOf(family)[section].first); });
}

void MemorySync::UnpackTempSetup(int family, const MemoryImage& image)
{
    if (family == 1)
        UnpackSetupRecord28(image, Temp.TempSetup28);
    else
        UnpackSetupRecord16(image, Temp.TempSetup16);
}

void MemorySync::UnpackTempMix(int family, const MemoryImage& image)
{
    if (family == 1) {
        UnpackStateRecord28(image, true, Temp.TempState28);
    } else {
        UnpackStateRecord16(image, Temp.TempState16);
    }
}

void MemorySync::RefreshSection(int family, int address)
{
    const int section = SectionOf(family, address);
    DeviceImage& image = host_.Image();
    const int slot = image.SelectedDevice;
    if (section < 0 || !IsValidSlot(slot))
        return;
    const MemorySection range = SectionsOf(family)[static_cast<std::size_t>(section)];
    const std::span<uint8_t> record = family == 1 ? std::span<uint8_t>(RecordBytes(image.DeviceState28[slot]))
                                                  : std::span<uint8_t>(RecordBytes(image.DeviceState16[slot]));
    const std::span<const uint8_t> temp = family == 1 ? std::span<const uint8_t>(RecordBytes(Temp.TempState28))
                                                      : std::span<const uint8_t>(RecordBytes(Temp.TempState16));
    RefreshCall call{host_, refresh_, leaves_, family, slot, record, temp};
    RunSection(call, RowsOf(family), range.first - kMixBlockStart, range.last - kMixBlockStart);
}

}  // namespace qz::sync
