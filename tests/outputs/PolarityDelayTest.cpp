// Polarity switch and delay field of both screens against the simulated mixer.
#include "OutputSimFixture.h"
#include "platform/ui/PromptService.h"
#include "platform/ui/ShapeSwitch.h"

using namespace qz::outputs;

// Drives the polarity switch and delay field of both output screens and follows each edit from the
// widget to the record, the sent frames and, in several tests, the simulated mixer's memory. Tests
// change the record or the selected aux directly, then call InitFrmAux or InitFrmMaster so that
// the screen picks the change up before it is clicked. The mixer's memory is read after
// WaitForAcks, once the edits have been acknowledged.
TEST_F(SimOutputTest, AuxPolarityTogglesOnlyItsOwnBit)
{
    StartOutputs(0);
    ctx.Image.DeviceState16[kSlot].AuxPhaseMask = 0x05;
    // The mixer gets the same starting mask, because a frame names one aux and its state, not the
    // mask. From an empty byte it could not end at 0x05.
    sim->WriteMemory(1417, {0x05});
    SelectAux(1);
    aux->InitFrmAux();
    EXPECT_FALSE(aux->LabelCheckInPhase()->isActive());

    Click(aux->LabelCheckInPhase());
    // Aux 1 owns bit 1: 0x05 becomes 0x07 and the next click brings back 0x05, with bits 0 and 2
    // untouched.
    EXPECT_EQ(ctx.Image.DeviceState16[kSlot].AuxPhaseMask, 0x07);
    EXPECT_TRUE(aux->LabelCheckInPhase()->isActive());
    Click(aux->LabelCheckInPhase());
    EXPECT_EQ(ctx.Image.DeviceState16[kSlot].AuxPhaseMask, 0x05);
    EXPECT_FALSE(aux->LabelCheckInPhase()->isActive());
    // The arguments are bus kind (2 for aux), new state, then the zero-based aux.
    EXPECT_EQ(FramesOf(4), (std::vector<Bytes>{{0xF0, 0x16, 0x01, 0x04, 0x02, 0x01, 0x01, 0, 0, 0, 0, 0, 0xF7},
                                               Expected(4, {2, 0, 1, 0, 0, 0, 0, 0})}));
    WaitForAcks(2);
    EXPECT_EQ(sim->MemoryAt(1417), 0x05);
}

TEST_F(SimOutputTest, MainPolarityReadsBitZeroAndWritesThreeOrZero)
{
    const int addresses[] = {1285, 2384};
    for (int family : {0, 1}) {
        SCOPED_TRACE(family);
        StartOutputs(family);
        // Bit 0 alone counts as inverted, though the switch itself stores 3.
        WithRecord([](auto& r) { r.MainPhase = 1; });
        master->InitFrmMaster();
        EXPECT_TRUE(master->LabelCheckInPhase()->isActive());
        Click(master->LabelCheckInPhase());
        WithRecord([](auto& r) { EXPECT_EQ(r.MainPhase, 0); });
        EXPECT_FALSE(master->LabelCheckInPhase()->isActive());
        Click(master->LabelCheckInPhase());
        WithRecord([](auto& r) { EXPECT_EQ(r.MainPhase, 3); });
        // The frame carries a plain 0 or 1, while the record and the mixer's memory hold 0 or 3.
        EXPECT_EQ(FramesOf(4), (std::vector<Bytes>{Expected(4, {1, 0, 0, 0, 0, 0, 0, 0}),
                                                   Expected(4, {1, 1, 0, 0, 0, 0, 0, 0})}));
        WaitForAcks(2);
        EXPECT_EQ(sim->MemoryAt(addresses[family]), 3);
        StopOutputs();
    }
}

// The master strip shows one bus at a time: only a change of that bus reaches its picture.
TEST_F(SimOutputTest, PolarityIsMirroredOnlyOntoTheMasterStripShowingTheBus)
{
    using Mirrors = std::vector<std::pair<int, bool>>;
    for (int family : {0, 1}) {
        SCOPED_TRACE(family);
        StartOutputs(family);
        // Bus numbers start with MAIN at 0, so bus 3 is the aux with index 2.
        ctx.Connect.SelectedBus[kSlot] = 3; // BUS panel on AUX 3
        SelectAux(2);
        aux->InitFrmAux();
        outputs.mirrors.clear();
        Click(aux->LabelCheckInPhase());
        EXPECT_EQ(outputs.mirrors, (Mirrors{{family, true}}));

        SelectAux(0);
        aux->InitFrmAux();
        Click(aux->LabelCheckInPhase());
        Click(master->LabelCheckInPhase());
        // Neither aux 0 nor MAIN is on the strip, so the list still holds just the earlier entry.
        EXPECT_EQ(outputs.mirrors, (Mirrors{{family, true}}));

        ctx.Connect.SelectedBus[kSlot] = 0; // BUS panel on MAIN
        outputs.mirrors.clear();
        Click(aux->LabelCheckInPhase());
        Click(master->LabelCheckInPhase());
        // MAIN was inverted by the click further up, so this one turns it back and reports false;
        // the aux click adds nothing.
        EXPECT_EQ(outputs.mirrors, (Mirrors{{family, false}}));
        StopOutputs();
    }
}

TEST_F(SimOutputTest, TypedDelaySnapsToTwentiethsAndIsStoredAsMillisecondsAndTwentieths)
{
    StartOutputs(0);
    qz::ui::ValueField* field = master->TextInDly();
    Enter(field, "12.34");
    // 12.34 ms is 246.8 twentieths, rounded to 247, which is 12 ms and 7 twentieths. Below, 12.31
    // gives 246.2 and so 246.
    EXPECT_EQ(field->code(), 247);
    EXPECT_EQ(Text(field), "12.35");
    const auto& r = ctx.Image.DeviceState16[kSlot];
    EXPECT_EQ(r.MainDlyMsHi, 0);
    EXPECT_EQ(r.MainDlyMsLo, 12);
    EXPECT_EQ(r.MainDlyFrac, 7);
    Enter(field, "12.31");
    EXPECT_EQ(field->code(), 246);
    EXPECT_EQ(Text(field), "12.3");
    EXPECT_EQ(FramesOf(5), (std::vector<Bytes>{{0xF0, 0x16, 0x01, 0x05, 0x01, 0x00, 0x00, 0x0C, 0x07, 0, 0, 0, 0xF7},
                                               Expected(5, {1, 0, 0, 12, 6, 0, 0, 0})}));
    WaitForAcks(2);
    // Three bytes in a row: milliseconds high, milliseconds low, twentieths.
    EXPECT_EQ(sim->ReadMemory(1375, 3), (Bytes{0, 12, 6}));
}

TEST_F(SimOutputTest, DelayDragStepsOneMillisecondAndStopsAtTheEnds)
{
    StartOutputs(0);
    qz::ui::ValueField* field = master->TextInDly();
    Enter(field, "149.5");
    // Drops the frame of the typed value, so that the drag's frames are counted alone.
    sim->ClearLog();
    // 149.5 ms is code 2990; one step of 20 would give 3010 and stops at 3000. The second step and
    // the zero move change nothing, so one frame goes out.
    Drag(field, {-1, -1, 0});
    EXPECT_EQ(field->code(), 3000);
    EXPECT_EQ(Text(field), "150");
    EXPECT_EQ(FramesOf(5), (std::vector<Bytes>{Expected(5, {1, 0, 0, 150, 0, 0, 0, 0})}));

    Enter(field, "0.5");
    sim->ClearLog();
    Drag(field, {1, 1});
    EXPECT_EQ(field->code(), 0);
    EXPECT_EQ(FramesOf(5), (std::vector<Bytes>{Expected(5, {1, 0, 0, 0, 0, 0, 0, 0})}));

    // An arrow click steps one twentieth.
    field->stepUp();
    EXPECT_EQ(Text(field), "0.05");
}

TEST_F(SimOutputTest, TypedAuxDelayIsClampedToTheFamilysRange)
{
    StartOutputs(1);
    SelectAux(4);
    aux->InitFrmAux();
    qz::ui::ValueField* field = aux->TextInDly();
    // This aux field ends at 100 ms, code 2000, where the main field above reaches 150 ms. A value
    // out of range is clamped and sent, not refused.
    Enter(field, "200");
    EXPECT_EQ(Text(field), "100");
    EXPECT_EQ(field->code(), 2000);
    Enter(field, "-5");
    EXPECT_EQ(Text(field), "0");
    EXPECT_EQ(field->code(), 0);
    // Unlike in the polarity frame, the aux index comes second here, directly after the bus kind.
    EXPECT_EQ(FramesOf(5), (std::vector<Bytes>{Expected(5, {2, 4, 0, 100, 0, 0, 0, 0}),
                                               Expected(5, {2, 4, 0, 0, 0, 0, 0, 0})}));
}

TEST_F(SimOutputTest, ALetterInTheDelayWarnsAndSendsNothing)
{
    StartOutputs(0);
    qz::ui::ValueField* field = master->TextInDly();
    field->textBox()->setText("12");
    qz::test::TypeChar(field->textBox(), QChar(u'x'));
    const auto& prompts = qz::ui::PromptService::instance().history();
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0].text, "  Incorrect value");
    EXPECT_EQ(prompts[0].title, "Warning");
    // The rejected letter stays in the box as a question mark, so Enter finds an invalid text,
    // warns again and sends nothing.
    EXPECT_EQ(Text(field), "12?");
    qz::test::PressEnter(field->textBox());
    EXPECT_EQ(prompts.size(), 2u);
    EXPECT_TRUE(FramesOf(5).empty());
}
