// Clicks on the overview's processing cells and feedback-eliminator row against the simulated
// mixer: what each click stores, shows and sends, the partner repeats, and the cells that take no
// click.
#include "OverviewFixture.h"

#include "platform/ui/PromptService.h"

using qz::overview::Cell;
using qz::overview::CellLook;

namespace {

// Sets bytes of the slot's record through At, paints the overview cells from them and clicks the
// cells through Console(). A click is then followed through the record, the cell's look, the
// frames sent and, in some tests, the mixer's memory, where a record byte lies 256 above its
// offset. Because the switches go by the caption on show, a cell has to be painted after its byte
// is changed and before it is clicked. Some clicks pass through the channel editor or the ducker
// editor, which work on the same record.
const CellLook kOn{"ON", true, true};
// Still clickable: the last flag separates this look from the "OFF" of a cell that takes no click.
const CellLook kOff{"OFF", false, true};

// Byte offsets into a slot's record, which differ between the families. Per-channel values are
// reached by adding the channel index.
struct Offsets {
    int family;
    int cmpRatio, ngThr, solo, maskBytes, fbkOff, fbkDisp, fbkSrc;
};
constexpr Offsets kFamilies[] = {{0, 736, 234, 951, 2, 800, 801, 803}, {1, 1472, 468, 1969, 4, 1600, 1601, 1603}};

TEST_F(OverviewTest, CompressorCellSwitchesBitSevenByItsCaption)
{
    for (const Offsets& f : kFamilies) {
        SCOPED_TRACE(f.family);
        Open(f.family);
        const int ch = 5;
        At(f.cmpRatio + ch) = 0x05;
        panel->PaintCmpCell(ch);
        ASSERT_EQ(CellOf(ch, Cell::Cmp), kOn);

        Console().LabelCmpInfo_Click(ch);
        // Bit 7 is the off switch and the ratio stays in the low bits, so the next click can
        // restore 0x05.
        EXPECT_EQ(At(f.cmpRatio + ch), 0x85);
        EXPECT_EQ(CellOf(ch, Cell::Cmp), kOff);
        // Four header bytes precede the arguments, so index 4 is the first argument.
        auto frames = FramesOf(7);
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(frames[0][4], 0);  // input
        EXPECT_EQ(frames[0][5], ch);
        EXPECT_EQ(frames[0][6], 0x85);
        WaitForAcks(1);
        // For family 0 this is 256 + 736 + 5 = 997.
        EXPECT_EQ(sim->MemoryAt(256 + f.cmpRatio + ch), 0x85);

        Console().LabelCmpInfo_Click(ch);
        EXPECT_EQ(At(f.cmpRatio + ch), 0x05);
        EXPECT_EQ(CellOf(ch, Cell::Cmp), kOn);
        WaitForAcks(2);
        EXPECT_EQ(sim->MemoryAt(256 + f.cmpRatio + ch), 0x05);
        Close();
    }
}

TEST_F(OverviewTest, GateCellNotShowingOffSwitchesOffEvenWhenAlreadyOff)
{
    Open(0);
    const int ch = 4;
    At(234 + ch) = 0x03;
    panel->PaintGateCell(ch); // "ON"
    At(234 + ch) = 0x83;      // switched off elsewhere, cell not repainted
    Console().LabelNGInfo_Click(ch);
    // Flipping the bit would have given 0x03. The cell still read "ON", so the click means "off"
    // and the byte stays at 0x83.
    EXPECT_EQ(At(234 + ch), 0x83);
    const auto frames = FramesOf(6);
    // The frame goes out even though the byte did not change.
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0][5], ch);
    EXPECT_EQ(frames[0][6], 0x83);
    EXPECT_EQ(CellOf(ch, Cell::Gate), kOff);
    Close();
}

TEST_F(OverviewTest, CompressorClickOnALinkedPairCopiesTheBlockAndSendsBoth)
{
    for (const Offsets& f : kFamilies) {
        SCOPED_TRACE(f.family);
        Open(f.family);
        Link(0);
        const int stride = f.family == 1 ? 32 : 16; // thr, ratio, knee, rel, atk
        // The five fields lie one after another, one byte per channel, so the threshold starts one
        // stride before the ratio: 736 - 16 = 720, or 1472 - 32 = 1440.
        const int thr = f.cmpRatio - stride;
        for (int field = 0; field < 5; ++field) {
            // The channels start with different values, 10 to 14 against 40 to 44, so the copy and
            // its direction can be seen.
            At(thr + stride * field + 1) = static_cast<uint8_t>(10 + field);
            At(thr + stride * field + 0) = static_cast<uint8_t>(40 + field);
        }
        panel->PaintCmpCell(1); // ratio 11: "ON"
        Console().LabelCmpInfo_Click(1);
        for (int field = 0; field < 5; ++field)
            EXPECT_EQ(At(thr + stride * field + 0), At(thr + stride * field + 1)) << field;
        EXPECT_EQ(At(f.cmpRatio + 0), 0x80 | 11);
        EXPECT_EQ(CellOf(0, Cell::Cmp), kOff);
        const auto frames = FramesOf(7);
        ASSERT_EQ(frames.size(), 2u);
        // The clicked channel is sent first, then its partner.
        EXPECT_EQ(frames[0][5], 1);
        EXPECT_EQ(frames[1][5], 0);
        // The frame's order is not the record's: after input and channel come ratio, knee, attack,
        // release and threshold.
        EXPECT_EQ(frames[1], Frame(7, {0, 0, 0x80 | 11, 12, 14, 13, 10, 0}));
        Close();
    }
}

TEST_F(OverviewTest, SoloOnALinkedPairLeavesThePartnerWhenTheFirstSendIsLost)
{
    Open(1);
    // Link takes the pair's index: pair 2 is channels 4 and 5.
    Link(2);
    const uint8_t before = At(1969 + 3); // channels 0-7
    // With new connections refused, the link cannot come back after the fault closes it.
    sim->SetRefuseConnections(true);
    sim->SetFault(2, {qzsim::FaultKind::CloseConnection});
    Console().LabelSolo_Click(4);
    const auto frames = FramesOf(2);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0][6], 4);
    // XOR leaves just the bits that changed. 0x10 is channel 4; had the partner followed, the
    // result would be 0x30.
    EXPECT_EQ(At(1969 + 3) ^ before, 0x10);
    EXPECT_EQ(CellOf(4, Cell::Solo).caption, (At(1969 + 3) & 0x10) ? "OFF" : "ON");
    bool warned = false;
    for (const auto& prompt : qz::ui::PromptService::instance().history())
        warned = warned || prompt.text == QStringLiteral("Connection lost.");
    EXPECT_TRUE(warned);
    Close();
}

TEST_F(OverviewTest, EqHighPassSoloAndMutePresetCellsShowTheirBit)
{
    // 28-channel masks, channel 20: byte 1 of the four, bit 4. EQ and solo masks are set = off.
    Open(1);
    // The last of the four mask bytes holds channels 0 to 7, so channel 20 falls in the second
    // one. A set bit reads "OFF" for the equaliser but "ON" for the high-pass and the mute preset.
    At(600 + 1) = 0x10;
    At(1372 + 1) = 0x10;
    At(1969 + 1) = 0x00;
    At(368 + 1) = 0x10;
    for (auto paint : {&qz::overview::FrmInfoMain::PaintPeqCell, &qz::overview::FrmInfoMain::PaintHpCell,
                       &qz::overview::FrmInfoMain::PaintSoloCell, &qz::overview::FrmInfoMain::PaintMutePstCell})
        (panel.get()->*paint)(20);
    EXPECT_EQ(CellOf(20, Cell::Peq), kOff);
    EXPECT_EQ(CellOf(20, Cell::Hp), kOn);
    EXPECT_EQ(CellOf(20, Cell::Solo), kOn);
    EXPECT_EQ(CellOf(20, Cell::MutePst), kOn);

    // The mute-preset click goes through the channel editor: bit, cell, frame.
    Console().LabelMutePst_Click(20);
    EXPECT_EQ(At(368 + 1), 0x00);
    EXPECT_EQ(CellOf(20, Cell::MutePst), kOff);
    const auto frames = FramesOf(2);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0], Frame(2, {39, 0, 20, 0, 0, 0, 0, 0}));

    // The EQ and high-pass clicks go through the editor's equaliser page.
    Console().LabelPEQInfo_Click(20);
    EXPECT_EQ(At(600 + 1), 0x00);
    EXPECT_EQ(CellOf(20, Cell::Peq), kOn);
    // FramesOf picks by code, so the mute-preset frame sent earlier does not disturb this count.
    ASSERT_EQ(FramesOf(8).size(), 1u);
    EXPECT_EQ(FramesOf(8)[0], Frame(8, {0, 20, 0, 0, 0, 0, 0, 0}));
    Console().LabelHPInfo_Click(20);
    EXPECT_EQ(At(1372 + 1), 0x00);
    EXPECT_EQ(CellOf(20, Cell::Hp), kOff);
    ASSERT_EQ(FramesOf(14).size(), 1u);
    // Besides the channel, the high-pass frame carries its bytes from offsets 1376 and 1408, taken
    // here from the record instead of being fixed.
    EXPECT_EQ(FramesOf(14)[0], Frame(14, {0, 20, 0, At(1376 + 20), At(1408 + 20), 0, 0, 0}));
    Close();
}

TEST_F(OverviewTest, DuckerCellsFollowTheDuckerAndTakeNoClickWhileItIsOff)
{
    Open(0);
    // Zero here is the ducker switched off, which also disables its cells.
    At(1473) = 0;
    panel->PaintDuckerCell(3);
    EXPECT_EQ(CellOf(3, Cell::Ducker), (CellLook{"OFF", false, false}));
    Console().LabelDucker_Click(3);
    EXPECT_TRUE(FramesOf(32).empty());

    At(1473) = 1;
    At(1474) = 0x00;
    At(1475) = 0x08; // channel 4 has priority
    At(1480 + 2) = 61;
    // Loading the ducker editor repaints the overview's cells; the panel is not called directly.
    ducker->InitFrmDucker();
    // A channel without priority shows a level, here "-19" for the stored 61, while one with
    // priority shows "ON".
    EXPECT_EQ(CellOf(2, Cell::Ducker), (CellLook{"-19", true, true}));
    EXPECT_EQ(CellOf(3, Cell::Ducker), kOn);

    // The click flips the channel's priority in the ducker editor, which sends the whole mask.
    Console().LabelDucker_Click(2);
    EXPECT_EQ(CellOf(2, Cell::Ducker), kOn);
    const auto frames = FramesOf(32);
    ASSERT_EQ(frames.size(), 1u);
    // Channel index 2 adds 0x04 to the 0x08 already set, giving 0x0C; the high byte of the mask
    // goes first.
    EXPECT_EQ(frames[0], Frame(32, {0x00, 0x0C, 0, 0, 0, 0, 0, 0}));
    Close();
}

TEST_F(OverviewTest, FeedbackRowShowsTheUnitsAndSwitchesOneByItsCaption)
{
    for (const Offsets& f : kFamilies) {
        SCOPED_TRACE(f.family);
        Open(f.family);
        const int eliminatorChannels = f.family == 1 ? 16 : 8;
        // Bits 0 and 1 are the off switches of units 1 and 2.
        At(f.fbkOff) = 0xF0; // both units on, other bits kept
        At(f.fbkDisp) = 7;
        // Sources count from 1 and 0 means none, so source 3 lights the cell with index 2.
        At(f.fbkSrc) = 3; // unit 1 on channel 3
        At(f.fbkSrc + 1) = 0;
        panel->RefreshFbkLabelExtenal();
        for (int ch = 0; ch < eliminatorChannels; ++ch) {
            const CellLook expected = ch == 2 ? CellLook{"1 - ON", true, true} : CellLook{"OFF", false, false};
            EXPECT_EQ(CellOf(ch, Cell::Fbk), expected) << ch;
        }
        Console().LabelFbk_Click(2);
        EXPECT_EQ(CellOf(2, Cell::Fbk), (CellLook{"1 - OFF", false, true}));
        EXPECT_EQ(At(f.fbkOff), 0xF1);
        const auto frames = FramesOf(42);
        ASSERT_EQ(frames.size(), 1u);
        // After the leading 0 come the zero-based unit, its source, the off state and the
        // displacement; 0x2A is the 42 asked for above.
        EXPECT_EQ(frames[0], Frame(0x2A, {0, 0, 3, 1, 7, 0, 0, 0}));
        WaitForAcks(1);
        // Only bit 0 is compared, as the frame carries this unit's state and not the whole byte.
        EXPECT_EQ(sim->MemoryAt(256 + f.fbkOff) & 0x01, 0x01);

        // A disabled cell takes no click.
        Console().LabelFbk_Click(0);
        // Still the one frame of the earlier click.
        EXPECT_EQ(FramesOf(42).size(), 1u);
        Close();
    }
}

TEST_F(OverviewTest, FeedbackCellOfBothUnitsShowsAndSwitchesTheSecond)
{
    Open(1);
    At(1600) = 0x01; // unit 1 off, unit 2 on
    At(1601) = 2;
    At(1602) = 5;
    At(1603) = 1;
    At(1604) = 1;
    panel->RefreshFbkLabelExtenal();
    // Both units sit on channel 1, and the cell shows and switches the second.
    EXPECT_EQ(CellOf(0, Cell::Fbk), (CellLook{"2 - ON", true, true}));
    Console().LabelFbk_Click(0);
    EXPECT_EQ(CellOf(0, Cell::Fbk), (CellLook{"2 - OFF", false, true}));
    // Bit 1 joins the bit of unit 1, which stays off as it was: 0x01 becomes 0x03.
    EXPECT_EQ(At(1600), 0x03);
    const auto frames = FramesOf(42);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0], Frame(0x2A, {0, 1, 1, 1, 5, 0, 0, 0}));

    // A source beyond the family's channels lights no cell; the row goes back to "OFF".
    At(1603) = 40;
    At(1604) = 0;
    panel->RefreshFbkLabelExtenal();
    for (int ch = 0; ch < 16; ++ch)
        EXPECT_EQ(CellOf(ch, Cell::Fbk), (CellLook{"OFF", false, false})) << ch;
    Close();
}

} // namespace
