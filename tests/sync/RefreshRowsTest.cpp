// What the section refresh calls for a difference: the leaves and screens of its rows, in their
// order, once per changed element or once per group, with the values the Parts name.

#include "FakeRefreshHost.h"

#include "state/SetupPacking.h"
#include "state/StatePacking.h"
#include "sync/RefreshEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using qz::FieldInfo;

// Each test edits `image`, the memory a mixer would hold, and delivers it as one block. The
// program's own record is `rig.image`, so whatever differs between the two at that moment is what
// the refresh sees, and the recorded calls are then compared.
class RefreshRows : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        rig.host.Sending = false;
        rig.image.SelectedDevice = kSlot;
        rig.image.SelectedFamily = static_cast<qz::MixerFamily>(family);
        // Starting from the record's own packing means a test's edits are the only differences.
        image = Packed();
    }

    // Packing overwrites the record's MemoryBuffer, so the bytes are returned as a copy that later
    // packings leave alone.
    std::vector<uint8_t> Packed()
    {
        if (family == 1)
            qz::PackState28(rig.image, kSlot);
        else
            qz::PackState16(rig.image, kSlot);
        return {rig.image.MemoryBuffer.begin(), rig.image.MemoryBuffer.begin() + End()};
    }
    int End() const { return family == 1 ? 3360 : 2048; }
    const FieldInfo& Field(const char* name) const { return qz::sync::RecordField(family, name); }
    // Gives a reference into `image`; the record learns of a write through it only at the next
    // ApplyImage.
    uint8_t& Byte(const char* name, int i = 0, int j = 0)
    {
        return image[static_cast<std::size_t>(Field(name).DeviceAddressOf(i, j))];
    }

    // The whole mix block as one received block.
    void ApplyImage()
    {
        // Start address 1, 0 is 256, where the mix block begins. The length is 3104 in the larger
        // family, sent as 12, 32, and 1792 in the smaller, sent as 7, 0.
        std::vector<uint8_t> frame{0xF0, 0x16, 2, 17, 1, 0, static_cast<uint8_t>((End() - 256) >> 8),
                                   static_cast<uint8_t>(End() - 256)};
        frame.insert(frame.end(), image.begin() + 256, image.end());
        frame.push_back(0xF7);
        synctest::ApplyFrame(rig.sync, family, frame);
        // The comparison starts at byte 0, though the frame carries nothing below 256. A test that
        // changes a setup field must therefore put the same value into `image` itself.
        EXPECT_EQ(Packed(), image) << "the copy equals the received image";
        EXPECT_FALSE(rig.host.Sending);
    }

    // Keeps the order of the calls, which the tests rely on.
    std::vector<std::string> CallsStartingWith(const std::string& prefix) const
    {
        std::vector<std::string> found;
        for (const std::string& call : rig.host.Calls)
            if (call.rfind(prefix, 0) == 0)
                found.push_back(call);
        return found;
    }

    static constexpr int kSlot = 1;
    const int family = GetParam();
    synctest::BlockSyncRig rig;
    std::vector<uint8_t> image;
};

TEST_P(RefreshRows, GateThresholdByteShowsTheChannelsOwnGate)
{
    // Channel 20 exists only in the larger family, so that run goes beyond the smaller one's 16
    // inputs.
    const int ch = family == 1 ? 20 : 5;
    rig.image.InputParShown[kSlot] = true;
    rig.host.Input[kSlot] = ch;
    Byte("InNGAtk", ch) = 7;
    Byte("InNGRel", ch) = 9;
    Byte("InNGHold", ch) = 40;
    Byte("InNGAtk", ch + 1) = 3;  // a neighbour's own change
    ApplyImage();
    // Drops the calls of the first block; the second then differs from the record in the threshold
    // byte alone.
    rig.host.Calls.clear();
    Byte("InNGThr", ch) = 0x85;
    ApplyImage();
    const std::string f = std::to_string(family);
    // Threshold 0x85 arrives as 5, without its top bit. Attack 7, release 9 and hold 40 did not
    // change this time and come from the record; the neighbour's attack 3 must not appear.
    EXPECT_EQ(CallsStartingWith("EditorGate"), std::vector<std::string>{"EditorGate(" + f + ",1,5,7,9,40) *"});
}

TEST_P(RefreshRows, TwoSoloBitsTwoCallsLowerFirst)
{
    const FieldInfo& solo = Field("InSoloMask");
    const qz::MaskRef ref{solo.deviceAddress, 1, solo.dimA};
    // Flipping the bits makes both a change whatever they held before.
    qz::WriteMask(image, ref, qz::ReadMask(image, ref) ^ ((1u << 2) | (1u << 9)));
    ApplyImage();
    const auto calls = CallsStartingWith("StripLoadInSolo");
    ASSERT_EQ(calls.size(), 2u);
    // The comma and bracket pin the whole number, so a call for channel 12 would not match.
    EXPECT_NE(calls[0].find(",2)"), std::string::npos) << calls[0];
    EXPECT_NE(calls[1].find(",9)"), std::string::npos) << calls[1];
}

TEST_P(RefreshRows, NamesAreShownOncePerBlock)
{
    rig.refresh.labelsOpen = true;
    // Three changed bytes in the names of two inputs must still give a single caption refresh.
    Byte("InName", 3, 0) = 'K';
    Byte("InName", 3, 1) = 'i';
    Byte("InName", 7, 5) = 'x';
    Byte("EfxName", 1, 0) = 'R';
    Byte("DcaName", 2, 3) = 'D';
    ApplyImage();
    const auto count = [&](const std::string& call) {
        return std::count(rig.refresh.calls.begin(), rig.refresh.calls.end(), call);
    };
    EXPECT_EQ(count("InputNameCaptions"), 1);
    EXPECT_EQ(count("LabelsInputTexts"), 1);
    EXPECT_EQ(count("BusNameCaptions"), 2) << "effect names, then DCA names";
    EXPECT_EQ(family == 1 ? rig.image.InputNames28[3].substr(0, 2) : rig.image.InputNames16[3].substr(0, 2), "Ki");
}

TEST_P(RefreshRows, OneDuckerAttenuationRefreshesTheWholeDucker)
{
    Byte("DuckerAtt", 4) = 33;
    ApplyImage();
    // The changed element is number 4, yet the calls count 0 to 2: the index of the attenuation is
    // not passed on.
    EXPECT_EQ(CallsStartingWith("InitFrmDuckerExternal"),
              (std::vector<std::string>{"InitFrmDuckerExternal(" + std::to_string(family) + ",0)",
                                        "InitFrmDuckerExternal(" + std::to_string(family) + ",1)",
                                        "InitFrmDuckerExternal(" + std::to_string(family) + ",2)"}));
}

TEST_P(RefreshRows, NewPresetNameTakesTheSetupsPresetNumber)
{
    // The number lies in the setup block, outside the received frame, so the record and `image`
    // are both given it beforehand.
    if (family == 1)
        rig.image.DeviceSetup28[kSlot].PresetNumber = 130;
    else
        rig.image.DeviceSetup16[kSlot].PresetNumber = 130;
    image[family == 1 ? 222 : 218] = 130;  // the packed setup block the apply compares with
    const std::string name = "Band A          ";
    for (int k = 0; k < 16; ++k)
        Byte("CurPresetName", k) = static_cast<uint8_t>(name[static_cast<std::size_t>(k)]);
    ApplyImage();
    // 130 is 128 + 2 and the caption shows 2; the spaces that fill the name to 16 characters are
    // gone.
    EXPECT_EQ(CallsStartingWith("ShowPresetCaption"), std::vector<std::string>{"ShowPresetCaption(Band A,2)"});
    EXPECT_EQ(rig.image.PresetNames[kSlot].Current, "Band A");
}

TEST_P(RefreshRows, GroupSwitchedOnKeepsAMemberTheImageHoldsUnmuted)
{
    // The image: channel 3 is in mute group 0, the group is on, channel 3 is not muted (it was
    // unmuted by hand after the switch).
    const FieldInfo& group = Field("InMuteGroupMask");
    qz::WriteMask(image, {group.deviceAddress, 1, group.dimB}, 1u << 3);
    Byte("MuteGroupOnMask") = 1;
    ApplyImage();
    const FieldInfo& mutes = Field("InMuteMask");
    // ApplyImage has compared the record with `image`, so the bit read here stands for the
    // record's mute as well.
    EXPECT_FALSE(qz::MaskBit(qz::ReadMask(image, {mutes.deviceAddress, 1, mutes.dimA}), 3));
    EXPECT_EQ(std::count(rig.refresh.calls.begin(), rig.refresh.calls.end(), "PrintMuteGrpChn 0"), 1);
}

TEST_P(RefreshRows, UnchangedSectionsCallNothing)
{
    ApplyImage();
    EXPECT_TRUE(rig.host.Calls.empty());
    EXPECT_TRUE(rig.refresh.calls.empty());
}

INSTANTIATE_TEST_SUITE_P(Families, RefreshRows, ::testing::Values(0, 1));

}  // namespace
