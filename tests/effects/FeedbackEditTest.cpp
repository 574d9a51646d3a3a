// The input feedback-eliminator editors of both families against the simulated mixer: the
// displacement entry, the enable switches, the source choices and their refusal, and the
// overview's feedback row repainted after each edit it shows.
#include "DuckerRig.h"

#include "link/ReceiveDispatch.h"

using namespace qz::effects;

class FeedbackEditTest : public DuckerRig {
protected:
    // Choice 0 is no channel, followed by 8 or 16 channels. The labels of both units form one run,
    // so choice j of a unit is label unit * Choices() + j: the second unit starts at label 9 or
    // 17.
    int Choices() const { return family_ == 1 ? 17 : 9; }

    // Puts both units into a known state. The bytes go into the record before the screen is loaded
    // from it, and the log is cleared last, so that later frame checks count only what the test's
    // own edits send.
    void LoadWith(uint8_t offMask, std::array<uint8_t, 2> disp, std::array<uint8_t, 2> src)
    {
        const FeedbackOffsets& f = Feedback();
        At(f.offMask) = offMask;
        for (int u = 0; u < 2; ++u) {
            At(f.freqDisp + u) = disp[static_cast<size_t>(u)];
            At(f.srcChn + u) = src[static_cast<size_t>(u)];
        }
        LoadFeedbackScreen();
        sim->ClearLog();
    }

    // The lit choices of a unit.
    std::vector<int> Lit(int unit) const
    {
        // Returns the whole list rather than the first hit, so that a comparison with a single
        // choice also fails when two labels are lit or none is.
        std::vector<int> lit;
        for (int j = 0; j < Choices(); ++j)
            if (feedback->LabelFeedback(unit * Choices() + j)->isActive())
                lit.push_back(j);
        return lit;
    }
};

TEST_F(FeedbackEditTest, TypedDisplacementIsClampedSnappedStoredAndSentOnce)
{
    struct Case {
        QString typed;
        QString shown;
        uint8_t code;
    };
    // The code is (Hz - 2) * 2, so 2 to 8 Hz map to 0 to 12 in half-hertz steps. 9 is clamped to
    // 8, code 12. 3.25 lies midway between codes 2 and 3 and goes down to 3 Hz; 3.7 is nearest to
    // 3.5, code 3.
    const Case cases[] = {{"9", "8", 12},    {"1", "2", 0},      {"3.2", "3", 2},
                          {"3.25", "3", 2},  {"2.25", "2", 0},   {"3.7", "3.5", 3}};
    for (int family : {0, 1}) {
        StartMixer(family);
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << "family " << family << " typed " << c.typed.toStdString());
            // The second unit starts at code 6, which no case expects, so each entry is a real
            // change. The 5 of the first unit must survive the edit.
            LoadWith(0x02, {5, 6}, {1, 4});
            TypeAndEnter(feedback->TextFreqFeedback(1), c.typed);
            EXPECT_EQ(feedback->TextFreqFeedback(1)->text(), c.shown);
            EXPECT_EQ(At(Feedback().freqDisp + 1), c.code);
            EXPECT_EQ(At(Feedback().freqDisp), 5);
            // Comparing the whole vector also proves that one frame was sent. It carries the full
            // state of the unit: unit 1, source 4, off flag 1 from mask bit 1, then the new code.
            EXPECT_EQ(FramesOf(42), std::vector<Bytes>{Frame(42, {0, 1, 4, 1, c.code, 0, 0, 0})});
            // The mixer's copy is compared after the acknowledgement has come in, as the edit
            // reaches it through the link.
            WaitForAcks(1);
            EXPECT_EQ(MixerAt(Feedback().freqDisp + 1), c.code);
        }
        EndPass();
    }
}

TEST_F(FeedbackEditTest, EachSwitchTogglesOnlyItsOwnBit)
{
    for (int family : {0, 1}) {
        SCOPED_TRACE(family);
        StartMixer(family);
        // A set bit means off: bit 1 is set, so the second unit reads OFF and the first ON. The
        // upper four bits are filled to show that a toggle leaves them alone.
        LoadWith(0xF2, {3, 7}, {2, 0});
        EXPECT_EQ(feedback->LabelCheckFbkByp(0)->caption(), "ON");
        EXPECT_EQ(feedback->LabelCheckFbkByp(1)->caption(), "OFF");

        Click(feedback->LabelCheckFbkByp(0));
        EXPECT_EQ(At(Feedback().offMask), 0xF3);
        EXPECT_EQ(feedback->LabelCheckFbkByp(0)->caption(), "OFF");
        EXPECT_FALSE(feedback->LabelCheckFbkByp(0)->isActive());
        // Stops the test here if nothing was sent, because back() on an empty vector is undefined.
        ASSERT_FALSE(FramesOf(42).empty());
        EXPECT_EQ(FramesOf(42).back(), Frame(42, {0, 0, 2, 1, 3, 0, 0, 0}));

        Click(feedback->LabelCheckFbkByp(1));
        // 0xF3 with bit 1 flipped is 0xF1. The first unit's bit, set by the click before, stays
        // set.
        EXPECT_EQ(At(Feedback().offMask), 0xF1);
        EXPECT_EQ(feedback->LabelCheckFbkByp(1)->caption(), "ON");
        EXPECT_EQ(FramesOf(42).back(), Frame(42, {0, 1, 0, 0, 7, 0, 0, 0}));
        EXPECT_EQ(editorHost.fbkRefreshes, (std::vector<int>{family, family}));
        WaitForAcks(2);
        // Each frame carries the flag of one unit and not the mask byte, so only the two unit bits
        // are compared on the mixer's side.
        EXPECT_EQ(MixerAt(Feedback().offMask) & 0x03, 0x01);
        EndPass();
    }
}

TEST_F(FeedbackEditTest, AChannelHeldByTheOtherUnitIsRefused)
{
    struct Case {
        int clickedUnit;
        QString text;
    };
    const Case cases[] = {{0, "The channel is already assigned to Feedback Eliminator 2"},
                          {1, "The channel is already assigned to Feedback Eliminator 1"}};
    for (int family : {0, 1}) {
        StartMixer(family);
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << "family " << family << " unit " << c.clickedUnit);
            // Both units start on channel 1, then the unit that is not clicked moves to 3. The
            // click below asks for 3 and so meets the conflict.
            std::array<uint8_t, 2> src{1, 1};
            src[static_cast<size_t>(1 - c.clickedUnit)] = 3;
            LoadWith(0, {0, 0}, src);
            // The prompt service is one shared instance, so prompts of earlier passes would
            // otherwise add to the count checked below.
            qz::ui::PromptService::instance().clearHistory();

            Click(feedback->LabelFeedback(c.clickedUnit * Choices() + 3));
            const auto& history = qz::ui::PromptService::instance().history();
            ASSERT_EQ(history.size(), 1u);
            EXPECT_EQ(history[0].text, c.text);
            EXPECT_EQ(history[0].title, "Channel Assignment");
            EXPECT_EQ(history[0].icon, qz::ui::PromptIcon::Warning);
            // A refusal must leave no trace: the stored source and the lit label stay at 1, with
            // no frame sent and no overview refresh.
            EXPECT_EQ(At(Feedback().srcChn + c.clickedUnit), 1);
            EXPECT_EQ(Lit(c.clickedUnit), std::vector<int>{1});
            EXPECT_TRUE(FramesOf(42).empty());
            EXPECT_TRUE(editorHost.fbkRefreshes.empty());
        }
        EndPass();
    }
}

TEST_F(FeedbackEditTest, BothUnitsMayHaveNoChannelAndTheLitChoiceSendsNothing)
{
    for (int family : {0, 1}) {
        SCOPED_TRACE(family);
        StartMixer(family);
        LoadWith(0x01, {4, 9}, {0, 5});
        EXPECT_EQ(Lit(0), std::vector<int>{0});
        EXPECT_EQ(Lit(1), std::vector<int>{5});

        // The first unit already has choice 0, yet this is accepted: no channel is exempt from the
        // rule that two units may not share a source.
        Click(feedback->LabelFeedback(1 * Choices() + 0));
        EXPECT_EQ(At(Feedback().srcChn + 1), 0);
        EXPECT_EQ(Lit(1), std::vector<int>{0});
        EXPECT_EQ(FramesOf(42), std::vector<Bytes>{Frame(42, {0, 1, 0, 0, 9, 0, 0, 0})});
        EXPECT_EQ(editorHost.fbkRefreshes, std::vector<int>{family});

        // Both clicks land on choices that are already lit, so the frame count must stay at one.
        Click(feedback->LabelFeedback(0));
        Click(feedback->LabelFeedback(1 * Choices() + 0));
        ASSERT_EQ(FramesOf(42).size(), 1u);

        // The last choice of the first unit: CH.8, or CH.16 in the large family.
        const int last = Choices() - 1;
        Click(feedback->LabelFeedback(last));
        EXPECT_EQ(FramesOf(42).back(), Frame(42, {0, 0, static_cast<uint8_t>(last), 1, 4, 0, 0, 0}));
        EXPECT_EQ(Lit(0), std::vector<int>{last});
        // Two frames have gone out by now, one for each accepted change, hence two
        // acknowledgements.
        WaitForAcks(2);
        EXPECT_EQ(MixerAt(Feedback().srcChn), last);
        EXPECT_EQ(MixerAt(Feedback().srcChn + 1), 0);
        EndPass();
    }
}

TEST_F(FeedbackEditTest, DragsStopAtEightAndTwoHertzWithoutAFrame)
{
    struct Case {
        uint8_t start;
        int steps;
        uint8_t end;
        size_t frames;
        QString shown;
    };
    // A drag moves the code by whole steps within 0 to 12. From 12 up or 0 down nothing changes,
    // so no frame goes out. From 11, three steps stop at 12 with a single frame.
    const Case cases[] = {{12, 1, 12, 0, "8"}, {0, -1, 0, 0, "2"}, {11, 3, 12, 1, "8"}, {1, -1, 0, 1, "2"},
                          {4, 1, 5, 1, "4.5"}};
    StartMixer(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "from " << int{c.start} << " steps " << c.steps);
        LoadWith(0, {c.start, 0}, {0, 0});
        Drag(feedback->TextFreqFeedback(0), c.steps);
        EXPECT_EQ(At(Feedback().freqDisp), c.end);
        EXPECT_EQ(FramesOf(42).size(), c.frames);
        EXPECT_EQ(feedback->TextFreqFeedback(0)->text(), c.shown);
    }
}

// Another client's displacement, forwarded: the record takes the received byte (beyond the list
// too), the editor shows it clamped, and nothing goes back to the mixer.
TEST_F(FeedbackEditTest, AReceivedDisplacementIsShownAndKeptAsReceived)
{
    struct Case {
        uint8_t step;
        QString shown;
    };
    for (int family : {0, 1}) {
        StartMixer(family);
        // Step 9 is 2 + 9 / 2 = 6.5 Hz. Step 99 lies past the last code, 12, so the text stops at
        // 8 while the record keeps 99.
        for (const Case& c : {Case{9, "6.5"}, Case{99, "8"}}) {
            SCOPED_TRACE(::testing::Message() << "family " << family << " step " << int(c.step));
            LoadWith(0x00, {5, 6}, {1, 4});
            (family == 1 ? ctx.Screens.FrmEditfeeback28 : ctx.Screens.FrmEditFeeback) = feedback.get();
            // The handler finds the editor through the screen pointer set just above. After the 42
            // the bytes follow the order of the sent frames: unit 1, source 4, off flag 0, step.
            // Source and flag repeat what was loaded, so only the displacement changes.
            qz::RC_CommandHandler(ctx.Link, 0, Bytes{0xF0, 0x16, 9, 42, 0, 1, 4, 0, c.step, 0, 0, 0, 0xF7});
            EXPECT_EQ(At(Feedback().freqDisp + 1), c.step);
            EXPECT_EQ(At(Feedback().freqDisp), 5);
            EXPECT_EQ(feedback->TextFreqFeedback(1)->text(), c.shown);
            // Counts frames of every command, not just 42, so that no kind of echo slips through.
            EXPECT_EQ(sim->CountOf(qzsim::LogEntry::Kind::Frame), 0);
            // The pointer does not own the editor, so it is dropped before the next load or the
            // end of the pass.
            ctx.Screens = {};
        }
        EndPass();
    }
}
