// Fills of the ducker and eliminator editors: nothing reaches the mixer, a caller's raised
// SendingSuppressed stays raised, the record keeps what the mixer holds (codes beyond a
// control's range are shown clamped), and the partial refreshes repaint only their part.
#include "DuckerRig.h"

using namespace qz::effects;

// The rig is used as it is. Tests write the record through At, which leaves the screen alone, so a
// changed text shows that a fill has read that part.
class DuckerFillTest : public DuckerRig {};

TEST_F(DuckerFillTest, FillsSendNothingAndKeepTheCallersFlag)
{
    for (int family : {0, 1}) {
        StartMixer(family);
        LoadDuckerScreen();
        LoadFeedbackScreen();
        // Both states are needed: a fill that simply lowers the flag at its end fails with true,
        // one that leaves it raised fails with false.
        for (bool raised : {true, false}) {
            SCOPED_TRACE(::testing::Message() << "family " << family << " raised " << raised);
            ctx.Link.SendingSuppressed = raised;
            ducker->InitFrmDucker();
            EXPECT_EQ(ctx.Link.SendingSuppressed, raised);
            for (int tipo : {0, 1, 2, 3}) {
                ducker->InitFrmDuckerExternal(tipo);
                EXPECT_EQ(ctx.Link.SendingSuppressed, raised) << tipo;
            }
            feedback->InitFrmEditFeeback();
            EXPECT_EQ(ctx.Link.SendingSuppressed, raised);
        }
        // The log is not cleared after loading, so this count covers Form_Load of both windows as
        // well as the fills.
        EXPECT_EQ(sim->CountOf(qzsim::LogEntry::Kind::Frame), 0);
        EndPass();
    }
}

TEST_F(DuckerFillTest, CodesBeyondTheControlsAreShownClampedAndKeptInTheRecord)
{
    for (int family : {0, 1}) {
        SCOPED_TRACE(family);
        StartMixer(family);
        const DuckerOffsets& d = Ducker();
        const FeedbackOffsets& f = Feedback();
        // Each code lies above its control's top: 44 for the threshold, 99 for hold, 28 for the
        // two times and 80 for attenuation. The first source is beyond the 17 or 9 choices, the
        // second, 3, is a valid one.
        At(d.on) = 1;
        At(d.thr) = 50;
        At(d.hold) = 120;
        At(d.rel) = 40;
        At(d.atk) = 200;
        At(d.att) = 90;
        At(f.freqDisp) = 20;
        At(f.srcChn) = family == 1 ? 20 : 12;
        At(f.srcChn + 1) = 3;
        // A copy of the whole record, so the later comparison also notices a clamped value written
        // back to any byte.
        const auto before = family == 1 ? Bytes(qz::RecordBytes(Record28()).begin(), qz::RecordBytes(Record28()).end())
                                        : Bytes(qz::RecordBytes(Record16()).begin(), qz::RecordBytes(Record16()).end());
        LoadDuckerScreen();
        LoadFeedbackScreen();
        for (int tipo : {0, 1, 2})
            ducker->InitFrmDuckerExternal(tipo);

        const auto after = family == 1 ? Bytes(qz::RecordBytes(Record28()).begin(), qz::RecordBytes(Record28()).end())
                                       : Bytes(qz::RecordBytes(Record16()).begin(), qz::RecordBytes(Record16()).end());
        EXPECT_EQ(after, before);
        EXPECT_EQ(ducker->TextInCmp(0)->text(), "-12");
        EXPECT_EQ(ducker->TextInCmp(1)->text(), "1000");
        EXPECT_EQ(ducker->TextInCmp(2)->text(), "1000");
        EXPECT_EQ(ducker->TextInCmp(3)->text(), "1000");
        EXPECT_EQ(ducker->TextDuckerAtt(0)->text(), "0");
        EXPECT_EQ(feedback->TextFreqFeedback(0)->text(), "8");
        // A source beyond the unit's choices lights none, and none of the other unit's either.
        const int choices = family == 1 ? 17 : 9;
        // The switches of both units share one index: the first unit has 0 to choices - 1, the
        // second starts at choices. Its source 3 is thus switch 12 in the small family and 20 in
        // the large one.
        for (int j = 0; j < choices; ++j) {
            EXPECT_FALSE(feedback->LabelFeedback(j)->isActive()) << j;
            EXPECT_EQ(feedback->LabelFeedback(choices + j)->isActive(), j == 3) << j;
        }
        EndPass();
    }
}

TEST_F(DuckerFillTest, PartialRefreshesRepaintTheirPartOnly)
{
    StartMixer(1);
    const DuckerOffsets& d = Ducker();
    At(d.on) = 1;
    // Code 10 shows as -46. The attenuation 30 would be -50, but channel 4 is marked and shows 0.
    At(d.thr) = 10;
    At(d.att + 3) = 30;
    At(d.mask + 3) = 0x08; // channel 4 has priority
    LoadDuckerScreen();
    EXPECT_EQ(ducker->TextDuckerAtt(3)->text(), "0");

    // Another client changed everything; each refresh takes only its own part.
    At(d.thr) = 20;
    At(d.att + 3) = 35;
    At(d.att + 4) = 45;
    At(d.mask + 3) = 0x10;
    // Both counters are taken after the record has changed, so with type 3 neither a widget nor an
    // overview cell may be touched.
    const long writes = ducker->WidgetWrites();
    const int paints = editorHost.cellPaints;
    ducker->InitFrmDuckerExternal(3);
    EXPECT_EQ(ducker->WidgetWrites(), writes);
    EXPECT_EQ(editorHost.cellPaints, paints);

    // Type 1 takes the attenuations only: 45 - 80 gives -35, while the threshold keeps its old
    // -46. It goes by the marks already on screen, not by the new mask.
    ducker->InitFrmDuckerExternal(1);
    EXPECT_EQ(ducker->TextInCmp(0)->text(), "-46");
    EXPECT_EQ(ducker->TextDuckerAtt(4)->text(), "-35");
    EXPECT_EQ(ducker->TextDuckerAtt(3)->text(), "0"); // still a priority channel on screen
    // Type 2 reads the mask, where 0x10 in the last byte is index 4. The mark moves there from
    // index 3, whose field now shows 35 - 80 = -45.
    ducker->InitFrmDuckerExternal(2);
    EXPECT_EQ(ducker->LabelDuckerPrioroty(3)->caption(), "OFF");
    EXPECT_EQ(ducker->LabelDuckerPrioroty(4)->caption(), "ON");
    EXPECT_EQ(ducker->TextDuckerAtt(3)->text(), "-45");
    EXPECT_EQ(ducker->TextDuckerAtt(4)->text(), "0");
    // Type 0 takes the parameters, so the threshold finally follows: 20 - 56 = -36.
    ducker->InitFrmDuckerExternal(0);
    EXPECT_EQ(ducker->TextInCmp(0)->text(), "-36");

    // While the ducker is off a priority channel's field keeps its stored attenuation.
    At(d.on) = 0;
    // Type 0 goes first because it brings the enable switch to the screen; the attenuations are
    // then repainted for a ducker that is off.
    ducker->InitFrmDuckerExternal(0);
    ducker->InitFrmDuckerExternal(1);
    EXPECT_EQ(ducker->TextDuckerAtt(4)->text(), "-35");
    EXPECT_FALSE(ducker->TextDuckerAtt(4)->isEnabled());
    EXPECT_EQ(ducker->LabelDuckerEnable()->caption(), "OFF");
    EXPECT_EQ(sim->CountOf(qzsim::LogEntry::Kind::Frame), 0);
}

TEST_F(DuckerFillTest, ASecondUnchangedFillWritesNoWidgetProperty)
{
    StartMixer(1);
    At(Ducker().on) = 1;
    // In the third of four mask bytes 0x05 marks the indexes 8 and 10, so the unchanged fill meets
    // marked and unmarked channels alike.
    At(Ducker().mask + 2) = 0x05;
    LoadDuckerScreen();
    LoadFeedbackScreen();
    // The baseline is taken after loading, whose first fill may well write; only the repeat has to
    // leave the counters alone.
    const long duckerWrites = ducker->WidgetWrites();
    const long feedbackWrites = feedback->WidgetWrites();
    ducker->InitFrmDucker();
    feedback->InitFrmEditFeeback();
    EXPECT_EQ(ducker->WidgetWrites(), duckerWrites);
    EXPECT_EQ(feedback->WidgetWrites(), feedbackWrites);
}
