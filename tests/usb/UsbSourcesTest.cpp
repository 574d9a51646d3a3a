/*
 * Checks what clicks on the USB recorder's source checks, source type and file span do to the
 * setup record, the window's look and the frames sent to the simulated mixer. Record bytes are
 * planted before OpenWindow because the window's fill reads them. A source click that changes
 * something sends the type and the masks of both sides in one command 51. Frames are counted from
 * the start of a test, so a fill that sent one of these commands would upset the counts.
 */
#include "UsbWindowFixture.h"

#include "state/SetupRecord.h"

namespace qz::test {
namespace {

class UsbSourcesTest : public UsbWindowTest {
protected:
    SetupRecord16& Setup16() { return ctx.Image.DeviceSetup16[kSlot]; }
    SetupRecord28& Setup28() { return ctx.Image.DeviceSetup28[kSlot]; }
    // Bytes of the last command 51 from a1 on.
    Bytes LastSources() const
    {
        const std::vector<Bytes> frames = FramesOf(51);
        // Four bytes before a1 and the end byte are cut off: a 14-byte frame of family 28 leaves
        // nine bytes.
        return frames.empty() ? Bytes{} : Bytes(frames.back().begin() + 4, frames.back().end() - 1);
    }
};

TEST_F(UsbSourcesTest, InputChecksToggleTheirChannelAndSendBothSides)
{
    StartMixer(16);
    Setup16().UsbSrcType = 0;
    Setup16().UsbInMask(0, 0) = 0x00;  // REC L: channel 1
    Setup16().UsbInMask(0, 1) = 0x01;
    Setup16().UsbInMask(1, 0) = 0x12;
    Setup16().UsbInMask(1, 1) = 0x34;
    OpenWindow();
    EXPECT_TRUE(Look().InputChecks[0]);
    EXPECT_FALSE(Look().InputChecks[2]);

    // Index 2 is bit 2 of REC L's second byte, so 0x01 becomes 0x05 and channel 1 stays on.
    window->ImageCheckCh_Click(2);  // REC L channel 3
    // This has to be a view of the record, not a copy, as it is read again after the second click.
    // The record interleaves the sides from 209 on (L, R, L, R), so REC L's second byte is at 211
    // here but at 210 in the mixer.
    const auto bytes = RecordBytes(Setup16());
    EXPECT_EQ(bytes[209], 0x00);
    EXPECT_EQ(bytes[211], 0x05);
    EXPECT_EQ(LastSources(), (Bytes{0, 0x00, 0x05, 0x12, 0x34, 0, 0, 0}));
    EXPECT_TRUE(window->ImageCheckCh(2)->isOn());
    // The mixer keeps REC L's bytes, then REC R's.
    ASSERT_TRUE(sim->WaitFor([&] { return sim->MemoryAt(210) == 0x05; }));
    EXPECT_EQ(sim->ReadMemory(208, 5), (Bytes{0, 0x00, 0x05, 0x12, 0x34}));

    window->ImageCheckCh_Click(2);  // off again
    EXPECT_EQ(bytes[211], 0x01);
    EXPECT_EQ(FramesOf(51).size(), 2u);
    EXPECT_FALSE(window->ImageCheckCh(2)->isOn());
}

TEST_F(UsbSourcesTest, BusChecksTakeTheirPartnerFromMainAndMon)
{
    StartMixer(28);
    Setup28().UsbSrcType = 1;
    Setup28().UsbOutMask[0] = 8;  // REC L Aux3
    Setup28().UsbOutMask[1] = 1;  // REC R Main
    OpenWindow();
    EXPECT_TRUE(Look().OutputChecks[3]);
    EXPECT_TRUE(Look().OutputChecks[8]);

    struct Step {
        int check;
        uint8_t left, right;
    };
    // Check 7 is Mon on REC L and puts both sides on 128. Check 10 is bit 2 of REC R and takes REC
    // L off Mon, to 4 as well. Check 5 then moves REC L alone to 32, because REC R is already on
    // an aux bus.
    for (const Step& step : {Step{7, 128, 128}, Step{8 + 2, 4, 4}, Step{5, 32, 4}}) {
        SCOPED_TRACE(step.check);
        window->ImageCheckOut_Click(step.check);
        EXPECT_EQ(Setup28().UsbOutMask[0], step.left);
        EXPECT_EQ(Setup28().UsbOutMask[1], step.right);
        EXPECT_EQ(LastSources(), (Bytes{1, 0, 0, 0, step.left, 0, 0, 0, step.right}));
        ASSERT_FALSE(FramesOf(51).empty());
        EXPECT_EQ(FramesOf(51).back().size(), 14u);
        // Each side lights a single check: after the last step those are 5 and 10.
        for (int k = 0; k < 16; ++k)
            EXPECT_EQ(Look().OutputChecks[static_cast<std::size_t>(k)],
                      (k < 8 ? step.left : step.right) == (1 << (k % 8)))
                << k;
    }
    ASSERT_TRUE(sim->WaitFor([&] { return sim->MemoryAt(220) == 4; }));
    EXPECT_EQ(sim->MemoryAt(219), 32);

    // The lit bus and the chosen type send nothing.
    window->ImageCheckOut_Click(5);
    window->LabelButtonSrcType_Click(1);
    EXPECT_EQ(FramesOf(51).size(), 3u);

    window->LabelButtonSrcType_Click(0);
    EXPECT_EQ(Setup28().UsbSrcType, 0);
    EXPECT_TRUE(window->LabelButtonSrcType(0)->isActive());
    EXPECT_FALSE(window->LabelButtonSrcType(1)->isActive());
    EXPECT_EQ(FramesOf(51).size(), 4u);
}

TEST_F(UsbSourcesTest, FamilySixteenPreGeqMainTakesBothSidesAndTheSpanIsSent)
{
    StartMixer(16);
    Setup16().UsbSrcType = 2;
    Setup16().UsbPreGeqMask[0] = 2;  // REC L Aux1
    Setup16().UsbPreGeqMask[1] = 16;
    OpenWindow();
    // Index 8 is bit 0 of REC R. Main on one side replaces the bus of the other too, so masks 2
    // and 16 both become 1.
    window->ImageCheckPreGEQ_Click(8);  // REC R Main
    EXPECT_EQ(Setup16().UsbPreGeqMask[0], 1);
    EXPECT_EQ(Setup16().UsbPreGeqMask[1], 1);
    EXPECT_EQ(LastSources(), (Bytes{2, 0, 1, 0, 1, 0, 0, 0}));

    window->ComboFileSpan_Click(11);  // "120 min"
    // The list counts from 0 and the byte from 1, so index 11 is stored as 12.
    EXPECT_EQ(Setup16().UsbFileSpan, 12);
    ASSERT_EQ(FramesOf(52).size(), 1u);
    EXPECT_EQ(FramesOf(52)[0][4], 12);
    {
        // While this flag is up a change of the combo counts as the program's own, so it must not
        // send a second command 52.
        const ScopedFlag setting(ctx.Link.ControlsBeingSet);
        window->ComboFileSpan_Click(0);
    }
    EXPECT_EQ(FramesOf(52).size(), 1u);
}

}  // namespace
}  // namespace qz::test
