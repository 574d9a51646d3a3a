// High- and low-pass filters, the graphic EQ's switch, View and EDIT, and the graph handles of
// both screens against the simulated mixer.
#include "OutputSimFixture.h"
#include "platform/ui/GraphHandle.h"
#include "platform/ui/PromptService.h"
#include "platform/ui/ShapeSwitch.h"
#include "platform/ui/Twips.h"
#include "screens/outputs/OutputEqShared.h"

#include <QComboBox>

using namespace qz::outputs;

namespace {

// The user picks an entry of a slope list.
void Choose(QComboBox* list, int index)
{
    // In Qt, setCurrentIndex alone does not emit activated, which is reserved for a choice by the
    // user, so the helper emits it by hand after the index is in place.
    list->setCurrentIndex(index);
    emit list->activated(index);
}

// Pointer positions inside a handle, given in twips.
QPointF At(double xTwips, double yTwips)
{
    return {qz::ui::TwipsToPixels(xTwips), qz::ui::TwipsToPixels(yTwips)};
}

} // namespace

// Fixture for filters, graphic EQ and handles. Start gives the chosen buses known values in the
// record, brings the simulated mixer and both screens to the same state, and empties the log, so a
// test sees only the frames its own actions cause. Call it once per StartOutputs/StopOutputs
// round, with an aux bus the family has.
class SimOutputFilterTest : public SimOutputTest {
protected:
    void Start(int family, int auxBus)
    {
        StartOutputs(family);
        SelectAux(auxBus);
        // The lambda takes auto& because the two families keep their state in different record
        // types; the same assignments must compile for both.
        WithRecord([&](auto& r) {
            r.MainEqByp = 0;
            r.AuxEqBypMask = 0;
            r.MainHPType = 2;
            r.MainHPFreqHi = 0;
            r.MainHPFreqLo = 100;
            r.AuxHPType[static_cast<size_t>(auxBus)] = 2;
            r.AuxHPFreqHi[static_cast<size_t>(auxBus)] = 0;
            r.AuxHPFreqLo[static_cast<size_t>(auxBus)] = 100;
            for (size_t b = 0; b < 8; ++b) {
                r.MainEqType[b] = 1;
                // Gain codes are half-dB steps around 24: 24 is 0 dB, 28 is +2 dB and 48 is +12
                // dB. Every main band therefore starts flat.
                r.MainEqGain[b] = 24;
                // Frequencies are stored as two bytes, high first: 1000 is 3 * 256 + 232.
                r.MainEqFreqHi[b] = 1000 >> 8;
                r.MainEqFreqLo[b] = 1000 & 0xFF;
                r.MainEqQ[b] = 50;
            }
        });
        // An edit sends just its own block, so the comparisons of MixerMixBlock with
        // RecordInDeviceOrder can hold only if everything else already agreed beforehand.
        PushRecordToMixer();
        master->InitFrmMaster();
        aux->InitFrmAux();
        // This has to come last, or traffic from the set-up would count in FramesOf and CountOf.
        sim->ClearLog();
    }
};

TEST_F(SimOutputFilterTest, TypedFrequenciesAreLimitedAndSent)
{
    for (int family : {0, 1}) {
        SCOPED_TRACE(family);
        Start(family, family == 1 ? 5 : 1);
        Enter(master->TxtHpLpF(0), "15");
        EXPECT_EQ(Text(master->TxtHpLpF(0)), "20");
        // Written out in full rather than through Expected: 0x24 is command 36, then come main bus
        // (1), index 0, high-pass (0), type 2 and the limited frequency 0x0014, which is 20 Hz.
        const Bytes expected{0xF0, 0x16, 0x01, 0x24, 0x01, 0x00, 0x00, 0x02, 0x00, 0x14, 0x00, 0x00, 0xF7};
        EXPECT_EQ(FramesOf(36), std::vector<Bytes>{expected});
        const uint8_t a2 = family == 1 ? 5 : 1;
        Enter(aux->TxtHpLpF(0), "30000");
        EXPECT_EQ(Text(aux->TxtHpLpF(0)), "20000");
        ASSERT_FALSE(FramesOf(36).empty());
        // The aux form starts with 2 and the bus index. The typed 30000 is cut to 20000, which is
        // 0x4E20.
        EXPECT_EQ(FramesOf(36).back(), Expected(36, {2, a2, 0, 2, 0x4E, 0x20, 0, 0}));
        // One edit on each screen makes two frames; the mixer's memory is compared only once both
        // are acknowledged.
        WaitForAcks(2);
        EXPECT_EQ(MixerMixBlock(), RecordInDeviceOrder());
        StopOutputs();
    }
}

TEST_F(SimOutputFilterTest, BypassHidesTheHandleAndStillSendsTheFrequency)
{
    Start(0, 0);
    // Checked first because the hidden state below would prove nothing if the handle had never
    // been visible. On the main screen handles 8 and 9 belong to the high- and low-pass filters.
    ASSERT_FALSE(master->Label5(8)->isHidden());
    Choose(master->ComboHpLP(0), 0);
    EXPECT_TRUE(master->Label5(8)->isHidden());
    EXPECT_EQ(FramesOf(36), std::vector<Bytes>{Expected(36, {1, 0, 0, 0, 0, 100, 0, 0})});
    Choose(master->ComboHpLP(1), 6);
    EXPECT_FALSE(master->Label5(9)->isHidden());
    WithRecord([](auto& r) { EXPECT_EQ(r.MainLPType, 6); });
}

// A refused letter stays in the box; Enter warns again; a type change brings the stored
// frequency back and sends it.
TEST_F(SimOutputFilterTest, ALetterWarnsAndATypeChangeRestoresTheStoredFrequency)
{
    Start(0, 0);
    qz::ui::ValueField* field = master->TxtHpLpF(0);
    qz::test::TypeChar(field->textBox(), QChar(u'k'));
    // A reference, not a copy, so the second warning raised by Enter shows up in the same variable
    // further down.
    const auto& prompts = qz::ui::PromptService::instance().history();
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0].text, "  Incorrect value");
    EXPECT_EQ(prompts[0].title, "Warning");
    EXPECT_TRUE(Text(field).contains(QChar(u'k')));
    qz::test::PressEnter(field->textBox());
    EXPECT_EQ(prompts.size(), 2u);
    EXPECT_TRUE(FramesOf(36).empty());

    Choose(master->ComboHpLP(0), 4);
    EXPECT_EQ(Text(field), "100");
    EXPECT_EQ(FramesOf(36), std::vector<Bytes>{Expected(36, {1, 0, 0, 4, 0, 100, 0, 0})});
}

// A type the list does not hold shows as "Bypass", its handle hidden and its curve flat; an
// apply keeps the stored type.
TEST_F(SimOutputFilterTest, AStoredTypeBeyondTheListShowsBypass)
{
    Start(0, 0);
    WithRecord([](auto& r) { r.MainLPType = 9; });
    master->InitFrmMaster();
    EXPECT_EQ(master->ComboHpLP(1)->currentIndex(), 0);
    EXPECT_TRUE(master->Label5(9)->isHidden());
    for (double level : ctx.OutputEq.Curves->MainHpLp[1])
        ASSERT_EQ(level, 0.0);
    Enter(master->TxtHpLpF(1), "5000");
    // The frame carries 9, not the list's index 0, so the type comes from the record and a
    // frequency edit cannot overwrite it. 5000 is 0x1388.
    EXPECT_EQ(FramesOf(36), std::vector<Bytes>{Expected(36, {1, 0, 1, 9, 0x13, 0x88, 0, 0})});
}

// A change the mixer reports: shown, its handle and curve follow, nothing is stored or sent.
TEST_F(SimOutputFilterTest, AReportedFilterIsShownWithoutSending)
{
    Start(1, 2);
    // ShowReceivedFilter is told only which filter to show, 0 for high-pass and 1 for low-pass;
    // the type and frequency it displays are those placed in the record here.
    WithRecord([](auto& r) {
        r.AuxHPType[2] = 0;
        r.AuxLPType[2] = 5;
        r.AuxLPFreqHi[2] = 6000 >> 8;
        r.AuxLPFreqLo[2] = 6000 & 0xFF;
    });
    aux->ShowReceivedFilter(0);
    aux->ShowReceivedFilter(1);
    EXPECT_TRUE(aux->Label5(3)->isHidden());
    EXPECT_FALSE(aux->Label5(4)->isHidden());
    EXPECT_EQ(aux->ComboHpLP(1)->currentIndex(), 5);
    EXPECT_EQ(Text(aux->TxtHpLpF(1)), "6000");
    const OutputCurves& curves = *ctx.OutputEq.Curves;
    for (double level : curves.AuxHpLp[2][0])
        ASSERT_EQ(level, 0.0);
    // Point 1583 lies far above the 6000 Hz cutoff, so a low-pass curve that was really recomputed
    // must be deep down there.
    EXPECT_LT(curves.AuxHpLp[2][1][1583], -30.0);
    EXPECT_EQ(sim->CountOf(qzsim::LogEntry::Kind::Frame), 0);
}

TEST_F(SimOutputFilterTest, GraphicEqSwitchOfTheMainBusReadsBitZeroAndWritesThreeOrZero)
{
    for (int family : {0, 1}) {
        SCOPED_TRACE(family);
        Start(family, 0);
        // 5 is binary 101: bit 0 alone decides, so the switch reads OFF. The first click writes 0
        // and the second writes 3, so the old value 5 does not return.
        WithRecord([](auto& r) { r.MainGeqByp = 5; });
        master->InitFrmMaster();
        EXPECT_EQ(master->LabelCheckGeqByp()->caption(), "OFF");
        Click(master->LabelCheckGeqByp());
        WithRecord([](auto& r) { EXPECT_EQ(r.MainGeqByp, 0); });
        EXPECT_EQ(master->LabelCheckGeqByp()->caption(), "ON");
        EXPECT_TRUE(master->LabelCheckGeqByp()->isActive());
        Click(master->LabelCheckGeqByp());
        WithRecord([](auto& r) { EXPECT_EQ(r.MainGeqByp, 3); });
        // The third data byte is 1 for bypassed, although record and mixer memory hold 3. This
        // command numbers the main bus 0 and aux buses 1, unlike the filter command with 1 and 2.
        EXPECT_EQ(FramesOf(11), (std::vector<Bytes>{Expected(11, {0, 0, 0, 0, 0, 0, 0, 0}),
                                                    Expected(11, {0, 0, 1, 0, 0, 0, 0, 0})}));
        WaitForAcks(2);
        EXPECT_EQ(sim->MemoryAt(family == 1 ? 2431 : 1332), 3);
        StopOutputs();
    }
}

TEST_F(SimOutputFilterTest, GraphicEqSwitchOfAnAuxBusChangesOnlyItsBit)
{
    Start(0, 2);
    // 0x09 is binary 1001, buses 0 and 3 bypassed. Switching bus 2 adds 0x04 and must leave the
    // others, giving 0x0D.
    WithRecord([](auto& r) { r.AuxGeqBypMask = 0x09; });
    // Start has already pushed an earlier mask, so the mixer's byte is set separately to begin
    // from the same value as the record.
    sim->WriteMemory(1488, {0x09});
    aux->InitFrmAux();
    Click(aux->LabelCheckGeqByp());
    const Bytes expected{0xF0, 0x16, 0x01, 0x0B, 0x01, 0x02, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF7};
    EXPECT_EQ(FramesOf(11), std::vector<Bytes>{expected});
    WithRecord([](auto& r) { EXPECT_EQ(r.AuxGeqBypMask, 0x0D); });
    WaitForAcks(1);
    EXPECT_EQ(sim->MemoryAt(1488), 0x0D);
}

// After a lost link the switch, the sum and the graph show what the record holds.
TEST_F(SimOutputFilterTest, GraphicEqSwitchShowsTheRecordAfterALostLink)
{
    Start(1, 0);
    WithRecord([](auto& r) {
        r.MainGeqByp = 3;
        r.MainGeq.fill(24);
        r.MainGeq[10] = 40;
    });
    master->InitFrmMaster();
    const OutputCurves& curves = *ctx.OutputEq.Curves;
    EXPECT_EQ(curves.MainGeqSum[300], 0.0);
    // Refusing new connections comes before the fault, so that once command 11 closes the link no
    // fresh connection can take its place.
    sim->SetRefuseConnections(true);
    sim->SetFault(11, {qzsim::FaultKind::CloseConnection});
    Click(master->LabelCheckGeqByp());
    bool warned = false;
    for (const auto& prompt : qz::ui::PromptService::instance().history())
        warned = warned || prompt.text == QStringLiteral("Connection lost.");
    EXPECT_TRUE(warned);
    // The click's new value stays in the record although the link died while sending it, and the
    // caption and curve below must agree with it.
    WithRecord([](auto& r) { EXPECT_EQ(r.MainGeqByp, 0); });
    EXPECT_EQ(master->LabelCheckGeqByp()->caption(), "ON");
    EXPECT_GT(curves.MainGeqSum[200], 1.0); // 200 Hz is band 10
}

TEST_F(SimOutputFilterTest, ViewLightsAndTheEditReturnSendsNothing)
{
    Start(0, 1);
    const OutputCurves& curves = *ctx.OutputEq.Curves;
    ASSERT_EQ(curves.AuxGeqView, 0);
    Click(aux->LabelViewGraph());
    EXPECT_EQ(curves.AuxGeqView, 1);
    EXPECT_TRUE(aux->LabelViewGraph()->isActive());

    // The editor changes a band and a filter of the aux bus while it is open.
    bool litWhileShown = false;
    bool flagWhileShown = false;
    // The hook runs inside the click on EDIT, so it must be set beforehand; the lit state and the
    // window flag are copied out there because both are cleared again by the time Click returns.
    outputs.whileEditorShown = [&] {
        litWhileShown = aux->LabelGeqEdit()->isActive();
        flagWhileShown = ctx.OutputEq.EditAuxGraphWindowOpen;
        WithRecord([](auto& r) {
            r.AuxEqGain(1, 0) = 40;
            r.AuxLPType[1] = 3;
            r.AuxLPFreqHi[1] = 8000 >> 8;
            r.AuxLPFreqLo[1] = 8000 & 0xFF;
        });
    };
    Click(aux->LabelGeqEdit());
    EXPECT_EQ(outputs.editorsShown, std::vector<OutputBus>{OutputBus::Aux});
    EXPECT_TRUE(litWhileShown);
    EXPECT_TRUE(flagWhileShown);
    EXPECT_FALSE(ctx.OutputEq.EditAuxGraphWindowOpen);
    EXPECT_FALSE(aux->LabelGeqEdit()->isActive());
    // The hook wrote only to the record, so these values can reach the controls only through a
    // refill when the editor closes.
    EXPECT_EQ(aux->TxtEqGain(0)->code(), 40);
    EXPECT_EQ(aux->ComboHpLP(1)->currentIndex(), 3);
    EXPECT_EQ(Text(aux->TxtHpLpF(1)), "8000");
    EXPECT_FALSE(aux->Label5(4)->isHidden());
    EXPECT_LT(curves.AuxHpLp[1][1][1583], -10.0);
    EXPECT_EQ(sim->CountOf(qzsim::LogEntry::Kind::Frame), 0);
}

TEST_F(SimOutputFilterTest, PressAndReleaseWithoutAMoveSendsNothing)
{
    Start(0, 0);
    qz::ui::GraphHandle* handle = master->Label5(2);
    qz::test::Press(handle, At(60, 60));
    qz::test::Release(handle, At(60, 60));
    EXPECT_EQ(sim->CountOf(qzsim::LogEntry::Kind::Frame), 0);
}

// One frame per move event and one more on the release; the gain stops at +12 dB and the
// frequency at 20 Hz; type, Q and bypass bit stay.
TEST_F(SimOutputFilterTest, BandHandleDragSendsEveryMoveAndStopsAtTheEdges)
{
    Start(1, 0);
    qz::ui::GraphHandle* handle = master->Label5(3);
    qz::test::Press(handle, At(60, 60));
    // The vertical scale is 40.75 twips per dB and y grows downwards, so this move raises the gain
    // by 2 dB, from code 24 to 28.
    qz::test::Move(handle, At(60, 60 - 2 * 40.75)); // 2 dB up on the curve's scale
    // Positions are relative to the handle, which follows the pointer. A y of 60 again means no
    // vertical change, so the gain stays at 28 while the frequency runs to its lower end.
    qz::test::Move(handle, At(60 - 9000, 60));     // past the left edge
    qz::test::Move(handle, At(60, 60 - 5000));     // far above the graph
    qz::test::Release(handle, At(60, 60));
    const std::vector<Bytes> frames = FramesOf(10);
    // Three moves and one release; the assertion stops the test before the indexing below could
    // run past the end.
    ASSERT_EQ(frames.size(), 4u);
    // Bytes 8..11: gain, frequency high and low byte, Q; byte 7 the type.
    const auto hz = [](const Bytes& f) { return f[9] * 256 + f[10]; };
    EXPECT_EQ(frames[0][8], 28);
    EXPECT_EQ(hz(frames[0]), 1000); // read back from the handle's single-precision place
    EXPECT_EQ(frames[1][8], 28);
    EXPECT_EQ(hz(frames[1]), 20);
    EXPECT_EQ(frames[2][8], 48);
    EXPECT_EQ(hz(frames[2]), 20);
    EXPECT_EQ(frames[3], frames[2]);
    for (const Bytes& f : frames) {
        EXPECT_EQ(f[7], 1);
        EXPECT_EQ(f[11], 50);
    }
    EXPECT_EQ(Text(master->TxtEqGain(3)), "12");
    EXPECT_EQ(Text(master->TxtEqFreq(3)), "20");
    EXPECT_FALSE(ctx.OutputEq.HandleDragged);

    // Past the right edge: 20000 Hz.
    sim->ClearLog();
    qz::test::Press(handle, At(60, 60));
    qz::test::Move(handle, At(60 + 9000, 60));
    qz::test::Release(handle, At(60, 60));
    EXPECT_EQ(Text(master->TxtEqFreq(3)), "20000");
    ASSERT_FALSE(FramesOf(10).empty());
    // The gain is still 48 from the first drag, since this one moved only sideways; 0x4E20 is
    // 20000 Hz.
    EXPECT_EQ(FramesOf(10).back(), Expected(10, {1, 0, 3, 1, 48, 0x4E, 0x20, 50}));
    // The log was cleared before this drag, leaving one move and one release to be acknowledged.
    WaitForAcks(2);
    EXPECT_EQ(MixerMixBlock(), RecordInDeviceOrder());
}

TEST_F(SimOutputFilterTest, FilterHandleMovesOnlySideways)
{
    Start(0, 3);
    qz::ui::GraphHandle* handle = aux->Label5(3);
    const QPoint before = handle->pos();
    qz::test::Press(handle, At(60, 60));
    // 2575 twips to the right multiply the frequency by ten, from 100 to 1000 Hz; the 900 twips
    // downwards must have no effect.
    qz::test::Move(handle, At(60 + 2575, 60 + 900)); // one decade up, far down
    EXPECT_EQ(handle->pos().y(), before.y());
    EXPECT_GT(handle->pos().x(), before.x());
    qz::test::Release(handle, At(60, 60));
    EXPECT_NEAR(Text(aux->TxtHpLpF(0)).toInt(), 1000, 1);
    const std::vector<Bytes> frames = FramesOf(36);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1], frames[0]);
    EXPECT_EQ(frames[0][7], 2);
    // A tolerance of 1 Hz is allowed because the frequency is worked back from the handle's
    // position.
    EXPECT_NEAR(frames[0][8] * 256 + frames[0][9], 1000, 1);
    // Command 10 carries band edits, so dragging a filter handle must not produce one.
    EXPECT_TRUE(FramesOf(10).empty());
}
