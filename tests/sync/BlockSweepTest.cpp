// Every single byte of the mix block, changed on its own in a received block, ends in the
// program's copy: after the apply the record, packed, equals the received image.

#include "FakeRefreshHost.h"

#include "state/StatePacking.h"
#include "sync/MemorySync.h"
#include "sync/RefreshEngine.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {


class BlockSweep : public ::testing::TestWithParam<int> {
protected:
    std::vector<uint8_t> Packed()
    {
        if (family == 1)
            qz::PackState28(rig.image, kSlot);
        else
            qz::PackState16(rig.image, kSlot);
        return {rig.image.MemoryBuffer.begin(), rig.image.MemoryBuffer.begin() + (family == 1 ? 3360 : 2048)};
    }

    // Bytes of these fields are left out: a link copies a whole channel or effect into its
    // partner, outside the section the byte lies in.
    bool LinkByte(int address) const
    {
        for (const char* name : {"InLinkMask", "EfxLinkMask", "MonLink"}) {
            if (family == 0 && std::string_view(name) == "EfxLinkMask")
                continue;
            const qz::FieldInfo& f = qz::sync::RecordField(family, name);
            if (address >= f.deviceAddress && address < f.deviceAddress + f.Size())
                return true;
        }
        return false;
    }

    static constexpr int kSlot = 2;
    const int family = GetParam();
    synctest::BlockSyncRig rig;
};

TEST_P(BlockSweep, EveryChangedByteIsTaken)
{
    rig.host.Sending = false;
    rig.image.SelectedDevice = kSlot;
    rig.image.SelectedFamily = static_cast<qz::MixerFamily>(family);
    // Any stored values, in range or not; the reverb decay within the cap the unpack keeps.
    std::mt19937 random(7);
    const std::span<uint8_t> record = family == 1 ? std::span<uint8_t>(qz::RecordBytes(rig.image.DeviceState28[kSlot]))
                                                  : std::span<uint8_t>(qz::RecordBytes(rig.image.DeviceState16[kSlot]));
    for (uint8_t& b : record)
        b = static_cast<uint8_t>(random());
    const qz::FieldInfo& decay = qz::sync::RecordField(family, "RevDecayIdx");
    for (int k = 0; k < decay.Size(); ++k)
        record[static_cast<std::size_t>(decay.recordOffset + k)] &= 0x1F;

    const int end = family == 1 ? 3360 : 2048;
    for (int address = 256; address < end; ++address) {
        if (LinkByte(address))
            continue;
        std::vector<uint8_t> changed = Packed();
        changed[static_cast<std::size_t>(address)] ^= 1;
        std::vector<uint8_t> frame{0xF0, 0x16, 2, 17, static_cast<uint8_t>(address >> 8), static_cast<uint8_t>(address), 0, 1,
                                   changed[static_cast<std::size_t>(address)], 0xF7};
        synctest::ApplyFrame(rig.sync, family, frame);
        ASSERT_EQ(Packed(), changed) << "address " << address;
        ASSERT_FALSE(rig.refresh.resync) << "address " << address;
        ASSERT_FALSE(rig.host.Sending);
    }
}

INSTANTIATE_TEST_SUITE_P(Families, BlockSweep, ::testing::Values(0, 1));

}  // namespace
