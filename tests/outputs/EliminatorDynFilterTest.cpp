// Feedback eliminator of both screens and the main bus's dynamic filter against the simulated
// mixer.
#include "OutputSimFixture.h"
#include "platform/ui/PictureSwitch.h"

using namespace qz::outputs;

// Code 0 is 2 Hz and each code adds 0.5 Hz up to code 12 at 8 Hz. 2.9 is 1.8 steps up and gives
// code 2, while 2.75 lies exactly halfway and takes the lower code 1. Values outside the range
// stop at its ends.
TEST_F(SimOutputTest, TypedDisplacementTakesTheNearestHalfHertz)
{
    struct Case {
        const char* typed;
        int code;
        const char* shown;
    };
    const Case cases[] = {{"2.7", 1, "2.5"}, {"2.75", 1, "2.5"}, {"2.9", 2, "3"}, {"9", 12, "8"}, {"1", 0, "2"}};
    StartOutputs(0);
    const auto& r = ctx.Image.DeviceState16[kSlot];
    std::vector<Bytes> expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Enter(master->TextFreqFeedback(), QString::fromLatin1(c.typed));
        EXPECT_EQ(master->TextFreqFeedback()->code(), c.code);
        EXPECT_EQ(Text(master->TextFreqFeedback()), c.shown);
        EXPECT_EQ(r.MainFbkFreqDisp, c.code);
        // The frame also carries the stored off byte, so changing the displacement leaves the
        // switch as it was.
        expected.push_back(Expected(42, {1, 0, 0, r.MainFbkOff, static_cast<uint8_t>(c.code), 0, 0, 0}));
    }
    EXPECT_EQ(FramesOf(42), expected);
}

TEST_F(SimOutputTest, AuxEliminatorSwitchFlipsOnlyItsBit)
{
    StartOutputs(0);
    auto& r = ctx.Image.DeviceState16[kSlot];
    // Buses 0 and 2 are off at the start. Switching off aux 3 adds bit 3, and 0x05 becomes 0x0D.
    r.AuxFbkOffMask = 0x05;
    r.AuxFbkFreqDisp[3] = 1;
    // The mixer gets the same mask as the record, so that the final 0x0D also proves that it kept
    // the bits of the other buses.
    sim->WriteMemory(1669, {0x05});
    SelectAux(3);
    aux->InitFrmAux();
    EXPECT_TRUE(aux->ImageFeedbackByp()->isOn());
    Click(aux->ImageFeedbackByp());
    EXPECT_EQ(r.AuxFbkOffMask, 0x0D);
    EXPECT_FALSE(aux->ImageFeedbackByp()->isOn());
    // The frame holds the bus number and a plain 1 for off, not the mask. The mixer sets the
    // matching bit in its own mask itself.
    EXPECT_EQ(FramesOf(42), (std::vector<Bytes>{{0xF0, 0x16, 0x01, 0x2A, 0x02, 0x03, 0x00, 0x01, 0x01, 0, 0, 0, 0xF7}}));
    WaitForAcks(1);
    EXPECT_EQ(sim->MemoryAt(1669), 0x0D);
    EXPECT_EQ(sim->MemoryAt(1673), 1);
}

// A stored off byte other than 0 and 1 counts as off; the switch writes only 0 or 1.
TEST_F(SimOutputTest, MainEliminatorSwitchWritesZeroOrOne)
{
    StartOutputs(1);
    auto& r = ctx.Image.DeviceState28[kSlot];
    r.MainFbkOff = 5;
    r.MainFbkFreqDisp = 4;
    master->InitFrmMaster();
    EXPECT_FALSE(master->ImageFeedbackByp()->isOn());
    Click(master->ImageFeedbackByp());
    // The stored 5 counts as off, so the first click switches on by writing 0. Flipping only bit 0
    // would have left 4.
    EXPECT_EQ(r.MainFbkOff, 0);
    Click(master->ImageFeedbackByp());
    EXPECT_EQ(r.MainFbkOff, 1);
    EXPECT_EQ(FramesOf(42), (std::vector<Bytes>{Expected(42, {1, 0, 0, 0, 4, 0, 0, 0}),
                                                Expected(42, {1, 0, 0, 1, 4, 0, 0, 0})}));
    WaitForAcks(2);
    // The two bytes read together are the off byte and the displacement code.
    EXPECT_EQ(sim->ReadMemory(2480, 2), (Bytes{1, 4}));
}

TEST_F(SimOutputTest, DynamicFilterSwitchSendsTheBoostsAndGreysTheFields)
{
    StartOutputs(0);
    auto& r = ctx.Image.DeviceState16[kSlot];
    // A zero means the filter is on, so the first click switches it off and greys both boost
    // fields.
    r.MainDlf = 0;
    r.MainDlfLoBoost = 50;
    r.MainDlfHiBoost = 100;
    master->InitFrmMaster();
    Click(master->ImageDLF());
    EXPECT_EQ(r.MainDlf, 1);
    EXPECT_FALSE(master->ImageDLF()->isOn());
    EXPECT_FALSE(master->TextDLF(0)->isEnabled());
    EXPECT_FALSE(master->TextDLF(1)->isEnabled());
    // Command 19 carries the switch and both boosts in one frame: 1, then 0x32 for 50 and 0x64 for
    // 100. The mixer stores them in that order from 1378.
    EXPECT_EQ(FramesOf(19), (std::vector<Bytes>{{0xF0, 0x16, 0x01, 0x13, 0x00, 0x00, 0x01, 0x32, 0x64, 0, 0, 0, 0xF7}}));
    WaitForAcks(1);
    EXPECT_EQ(sim->ReadMemory(1378, 3), (Bytes{1, 50, 100}));

    // Bit 0 decides: 2 is on, and the switch then writes 1.
    r.MainDlf = 2;
    master->LoadMainDLF();
    EXPECT_TRUE(master->TextDLF(0)->isEnabled());
    // Flipping bit 0 of the 2 would give 3, but the whole byte becomes 1.
    Click(master->ImageDLF());
    EXPECT_EQ(r.MainDlf, 1);
}

TEST_F(SimOutputTest, TypedBoostsRoundHalfToEvenAndSendBothBoosts)
{
    StartOutputs(1);
    auto& r = ctx.Image.DeviceState28[kSlot];
    r.MainDlf = 0;
    r.MainDlfLoBoost = 20;
    r.MainDlfHiBoost = 30;
    master->InitFrmMaster();
    // Index 1 is the high boost and index 0 the low one. Each frame also repeats the other boost
    // from the record, so the low 20 goes out again with each new high value.
    Enter(master->TextDLF(1), "50.5");
    EXPECT_EQ(r.MainDlfHiBoost, 50);
    Enter(master->TextDLF(1), "51.5");
    EXPECT_EQ(r.MainDlfHiBoost, 52);
    // A value above the range is limited to 100 and still sent.
    Enter(master->TextDLF(0), "150");
    EXPECT_EQ(Text(master->TextDLF(0)), "100");
    EXPECT_EQ(r.MainDlfLoBoost, 100);
    EXPECT_EQ(FramesOf(19), (std::vector<Bytes>{Expected(19, {0, 0, 0, 20, 50, 0, 0, 0}),
                                                Expected(19, {0, 0, 0, 20, 52, 0, 0, 0}),
                                                Expected(19, {0, 0, 0, 100, 52, 0, 0, 0})}));
}
