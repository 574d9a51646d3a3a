// Every single byte of the mix block, changed on its own in a received block, ends in the
// program's copy: after the apply the record, packed, equals the received image. Over the
// recording hosts, from any stored values; and over the application context with its screens
// built and a mixer connected, where what the repainted screens do leaves the copy as received
// and nothing is sent.

#include "FakeRefreshHost.h"
#include "ShownScreens.h"

#include "screens/SimStripFixture.h"
#include "state/StatePacking.h"
#include "sync/MemorySync.h"
#include "sync/RefreshEngine.h"

#include <gtest/gtest.h>

#include <random>
#include <string_view>
#include <vector>

namespace {

int MemoryEnd(int family) { return family == 1 ? 3360 : 2048; }

// Bytes of these fields are left out: a link copies a whole channel or effect into its partner,
// outside the section the byte lies in.
bool LinkByte(int family, int address)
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

std::span<uint8_t> RecordOf(qz::DeviceImage& image, int family, int slot)
{
    return family == 1 ? std::span<uint8_t>(qz::RecordBytes(image.DeviceState28[static_cast<std::size_t>(slot)]))
                       : std::span<uint8_t>(qz::RecordBytes(image.DeviceState16[static_cast<std::size_t>(slot)]));
}

// Any stored values, in range or not.
void ScrambleRecord(qz::DeviceImage& image, int family, int slot)
{
    std::mt19937 random(7);
    for (uint8_t& b : RecordOf(image, family, slot))
        b = static_cast<uint8_t>(random());
}

std::vector<uint8_t> Packed(qz::DeviceImage& image, int family, int slot)
{
    if (family == 1)
        qz::PackState28(image, slot);
    else
        qz::PackState16(image, slot);
    return {image.MemoryBuffer.begin(), image.MemoryBuffer.begin() + MemoryEnd(family)};
}

// Each byte of the mix block but the link bytes, flipped on its own in a one-byte block handed
// to `apply`; `check` runs after each apply with the address and the image the copy must equal.
template <typename Apply, typename Check>
void SweepEveryByte(qz::DeviceImage& image, int family, int slot, Apply apply, Check check)
{
    for (int address = 256; address < MemoryEnd(family); ++address) {
        if (LinkByte(family, address))
            continue;
        std::vector<uint8_t> changed = Packed(image, family, slot);
        changed[static_cast<std::size_t>(address)] ^= 1;
        const std::vector<uint8_t> frame{0xF0, 0x16, 2, 17, static_cast<uint8_t>(address >> 8),
                                         static_cast<uint8_t>(address), 0, 1,
                                         changed[static_cast<std::size_t>(address)], 0xF7};
        apply(frame);
        check(address, changed);
        if (::testing::Test::HasFatalFailure())
            return;
    }
}

class BlockSweep : public ::testing::TestWithParam<int> {
protected:
    static constexpr int kSlot = 2;
    const int family = GetParam();
    synctest::BlockSyncRig rig;
};

TEST_P(BlockSweep, EveryChangedByteIsTaken)
{
    rig.host.Sending = false;
    rig.image.SelectedDevice = kSlot;
    rig.image.SelectedFamily = static_cast<qz::MixerFamily>(family);
    ScrambleRecord(rig.image, family, kSlot);
    SweepEveryByte(
        rig.image, family, kSlot, [&](const std::vector<uint8_t>& frame) { synctest::ApplyFrame(rig.sync, family, frame); },
        [&](int address, const std::vector<uint8_t>& changed) {
            ASSERT_EQ(Packed(rig.image, family, kSlot), changed) << "address " << address;
            ASSERT_FALSE(rig.refresh.resync) << "address " << address;
            ASSERT_FALSE(rig.host.Sending);
        });
}

INSTANTIATE_TEST_SUITE_P(Families, BlockSweep, ::testing::Values(0, 1));

class AppBlockSweep : public SimStripTest {
protected:
    synctest::ShownScreens screens{ctx};
};

TEST_F(AppBlockSweep, EveryChangedByteIsTakenWithNothingSent)
{
    for (int family : {0, 1}) {
        StartMixer(family);
        ScrambleRecord(ctx.Image, family, kSlot);
        // The main view of the smaller family, an aux view of the larger.
        ctx.Connect.SelectedBus[kSlot] = static_cast<int16_t>(family == 1 ? 2 : 0);
        ctx.Connect.SelectedInput[kSlot] = 3;
        ctx.Connect.SelectedAux[kSlot] = 1;
        screens.Build(family);
        screens.RefillAll();
        SweepEveryByte(
            ctx.Image, family, kSlot,
            [&](const std::vector<uint8_t>& frame) { synctest::ApplyFrame(ctx.BlockSync, family, frame); },
            [&](int address, const std::vector<uint8_t>& changed) {
                ASSERT_EQ(Packed(ctx.Image, family, kSlot), changed) << "family " << family << " address " << address;
            });
        EXPECT_TRUE(sim->Log().empty()) << "family " << family << ": the program sent something";
        screens.Clear();
        StopMixer();
    }
}

}  // namespace
