// The compressor block of both screens against the simulated mixer: typed values, the switch in
// bit 7 of the ratio byte and the rule that keeps the attack below the release.
#include "OutputSimFixture.h"
#include "platform/ui/PictureSwitch.h"
#include "platform/ui/PromptService.h"

using namespace qz::outputs;

namespace {

// These values index both TextInCmp and the stored array in the first test. The command 7 block
// has another order: ratio, knee, attack, release, threshold.
enum Field { Thr = 0, Ratio = 1, Knee = 2, Rel = 3, Atk = 4 };

} // namespace

// Each entry must agree in four places: the field's code, its text, the record byte and the single
// block sent. Threshold codes are 0.2 dB apart from -30, so -12.35 gives 88.25, which becomes 88
// and shows as -12.4. Knee halves go to the even code: 50.5 gives 50 and 51.5 gives 52.
TEST_F(SimOutputTest, TypedCompressorValuesSnapToTheirCodes)
{
    struct Case {
        Field field;
        const char* typed;
        int code;
        const char* shown;
    };
    const Case cases[] = {
        {Thr, "5", 150, "0"},        {Thr, "-40", 0, "-30"},      {Thr, "-12.35", 88, "-12.4"},
        {Ratio, "4:1 ", 3, "4:1 "},  {Ratio, "4", 3, "4:1 "},     {Ratio, "40", 31, "32:1"},
        {Ratio, "0.5", 0, "1:1 "},   {Ratio, "2.5", 1, "2:1 "},   {Knee, "150", 100, "100"},
        {Knee, "50.5", 50, "50"},    {Knee, "51.5", 52, "52"},    {Atk, "1.5", 3, "1"},
        {Atk, "5000", 50, "1000"},   {Rel, "0.33", 5, "0.35"},
    };
    StartOutputs(0);
    auto& r = ctx.Image.DeviceState16[kSlot];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The release at 15 s leaves every attack below it.
        r.MainCmpThr = 88;
        // The record is reset for each case, so no case depends on the one before it.
        r.MainCmpRatio = 3;
        r.MainCmpKnee = 0;
        r.MainCmpRel = 29;
        // The lowest attack code lets the typed release of 0.35 s stand without moving the attack,
        // which would send a second block.
        r.MainCmpAtk = 0;
        master->InitFrmMaster();
        // Clearing the log after the fill leaves only the frames that the typed entry causes.
        sim->ClearLog();
        Enter(master->TextInCmp(c.field), QString::fromLatin1(c.typed));
        EXPECT_EQ(master->TextInCmp(c.field)->code(), c.code);
        EXPECT_EQ(Text(master->TextInCmp(c.field)), c.shown);
        const uint8_t stored[] = {r.MainCmpThr, r.MainCmpRatio, r.MainCmpKnee, r.MainCmpRel, r.MainCmpAtk};
        EXPECT_EQ(stored[c.field], c.code);
        const std::vector<Bytes> frames = FramesOf(7);
        // One frame is due even when the entry gives the code already stored, as threshold -12.35
        // (88) and ratio 4 (3) do here.
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(frames[0], Expected(7, {1, 0, r.MainCmpRatio, r.MainCmpKnee, r.MainCmpAtk, r.MainCmpRel,
                                          r.MainCmpThr, 0}));
    }
}

TEST_F(SimOutputTest, AnEmptyRatioWarnsAndSendsNothing)
{
    StartOutputs(0);
    // A text of blanks holds no ratio, so the entry ends in the warning and no block is sent.
    Enter(master->TextInCmp(Ratio), "  ");
    const auto& prompts = qz::ui::PromptService::instance().history();
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0].text, "  Incorrect value");
    EXPECT_EQ(prompts[0].title, "Warning");
    EXPECT_TRUE(FramesOf(7).empty());
}

// The other field of the pair moves to the nearest time that keeps the attack below the
// release; its own change handling applies the block first, so the same block goes out twice.
TEST_F(SimOutputTest, AttackStaysBelowReleaseAndTheBlockGoesOutTwice)
{
    StartOutputs(0);
    auto& r = ctx.Image.DeviceState16[kSlot];
    r.MainCmpThr = 100;
    r.MainCmpRatio = 3;
    r.MainCmpKnee = 20;
    r.MainCmpRel = 1;  // 0.15 s
    r.MainCmpAtk = 36; // 100 ms
    master->InitFrmMaster();
    // Release code 0 no longer leaves 100 ms below it, so the attack drops by one code, from 36 to
    // 35, which is 90 ms.
    master->TextInCmp(Rel)->stepDown();
    EXPECT_EQ(r.MainCmpRel, 0);
    EXPECT_EQ(r.MainCmpAtk, 35);
    EXPECT_EQ(Text(master->TextInCmp(Atk)), "90");
    // Both frames already carry both moved codes, attack 35 and release 0. Neither holds a
    // half-changed pair.
    const Bytes lowered = Expected(7, {1, 0, 3, 20, 35, 0, 100, 0});
    EXPECT_EQ(FramesOf(7), (std::vector<Bytes>{lowered, lowered}));

    r.MainCmpRel = 8; // 0.5 s
    r.MainCmpAtk = 10;
    // The codes were written straight into the record, so the fields have to be refilled before
    // the next entry.
    master->InitFrmMaster();
    sim->ClearLog();
    Enter(master->TextInCmp(Atk), "1000");
    EXPECT_EQ(r.MainCmpAtk, 50);
    // An attack of 1000 ms is above the 0.5 s release, so this time the release moves up, to code
    // 14, the 1.2 s shown below.
    EXPECT_EQ(r.MainCmpRel, 14);
    EXPECT_EQ(Text(master->TextInCmp(Rel)), "1.2");
    const Bytes raised = Expected(7, {1, 0, 3, 20, 50, 14, 100, 0});
    EXPECT_EQ(FramesOf(7), (std::vector<Bytes>{raised, raised}));
}

TEST_F(SimOutputTest, CompressorSwitchKeepsTheCodesAndGreysTheFields)
{
    StartOutputs(1);
    SelectAux(5);
    auto& r = ctx.Image.DeviceState28[kSlot];
    r.AuxCmpThr[5] = 100;
    r.AuxCmpRatio[5] = 3;
    r.AuxCmpKnee[5] = 0;
    r.AuxCmpRel[5] = 8;
    r.AuxCmpAtk[5] = 10;
    aux->InitFrmAux();
    Click(aux->ImageCheckInCmp());
    // Bit 7 set means the compressor is off. The ratio code 3 stays in the low bits, so the second
    // click brings back 0x03 with nothing lost.
    EXPECT_EQ(r.AuxCmpRatio[5], 0x83);
    EXPECT_FALSE(aux->ImageCheckInCmp()->isOn());
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(aux->TextInCmp(i)->isEnabled()) << i;
    Click(aux->ImageCheckInCmp());
    EXPECT_EQ(r.AuxCmpRatio[5], 0x03);
    EXPECT_TRUE(aux->ImageCheckInCmp()->isOn());
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(aux->TextInCmp(i)->isEnabled()) << i;
    // The first frame is spelled out byte by byte, which checks the framing and argument order
    // independently of Expected: bus kind 2, aux 5, ratio 0x83, knee 0, attack 10, release 8,
    // threshold 100.
    EXPECT_EQ(FramesOf(7), (std::vector<Bytes>{{0xF0, 0x16, 0x01, 0x07, 0x02, 0x05, 0x83, 0x00, 0x0A, 0x08, 0x64, 0, 0xF7},
                                               Expected(7, {2, 5, 0x03, 0, 10, 8, 100, 0})}));
    // The mixer's memory is read only after both blocks are acknowledged; before that it could
    // still hold the ratio byte of the first click.
    WaitForAcks(2);
    EXPECT_EQ(sim->MemoryAt(2866 + 5), 0x03);
}

TEST_F(SimOutputTest, CompressorDragStopsAtItsEnds)
{
    StartOutputs(0);
    auto& r = ctx.Image.DeviceState16[kSlot];
    r.MainCmpThr = 149;
    r.MainCmpKnee = 0;
    master->InitFrmMaster();
    // A negative step raises the value. The first one takes the threshold from 149 to its top code
    // 150 and the second finds no room.
    Drag(master->TextInCmp(Thr), {-1, -1});
    // The knee already stands at 0, so this drag changes nothing and sends nothing. That leaves
    // one frame for both drags.
    Drag(master->TextInCmp(Knee), {1});
    EXPECT_EQ(r.MainCmpThr, 150);
    EXPECT_EQ(Text(master->TextInCmp(Thr)), "0");
    EXPECT_EQ(FramesOf(7).size(), 1u);
}
