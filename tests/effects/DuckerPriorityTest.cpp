// Priority switches and the enable switch of the ducker editors of both families against the
// simulated mixer: the mask frames, the attenuation fields and the overview's ducker cells.
#include "DuckerRig.h"

using namespace qz::effects;

// Fixture for the switches. It reads the mask in three places that have to agree: the record, the
// mixer's memory and the cells the host recorded.
class DuckerPriorityTest : public DuckerRig {
protected:
    void LoadWith(uint8_t on, const Bytes& mask)
    {
        // StartMixer must have run, since it settles the family behind the offsets. Attenuation
        // codes are 40 + ch, so each channel shows its own value, ch - 40 dB. The log is cleared
        // last, leaving only what the test itself causes.
        At(Ducker().on) = on;
        for (size_t b = 0; b < mask.size(); ++b)
            At(Ducker().mask + static_cast<int>(b)) = mask[b];
        for (int ch = 0; ch < Channels(); ++ch)
            At(Ducker().att + ch) = static_cast<uint8_t>(40 + ch);
        LoadDuckerScreen();
        sim->ClearLog();
    }

    Bytes RecordMask()
    {
        Bytes mask;
        for (int b = 0; b < (family_ == 1 ? 4 : 2); ++b)
            mask.push_back(At(Ducker().mask + b));
        return mask;
    }

    Bytes MixerMask() const
    {
        // Reads the simulated mixer's memory, so callers wait for the acknowledgements before they
        // compare.
        Bytes mask;
        for (int b = 0; b < (family_ == 1 ? 4 : 2); ++b)
            mask.push_back(MixerAt(Ducker().mask + b));
        return mask;
    }

    // map::at throws for a channel that was never painted, so a missing paint fails the test
    // instead of passing as an empty cell.
    qz::OverviewDuckerCell Cell(int ch) { return editorHost.cells.at({family_, ch}); }
};

TEST_F(DuckerPriorityTest, MarkedChannelsGoOutAsTheMaskHighByteFirst)
{
    struct Case {
        int family;
        std::vector<int> channels;
        Bytes mask;
    };
    // Channels are zero-based. Channel ch is bit ch % 8 of the byte ch / 8 places before the last:
    // 15 is 0x80 in the first of two bytes, 16 is 0x01 in the second of four, and 29 is 0x20 in
    // the first.
    const Case cases[] = {
        {0, {2}, {0x00, 0x04}},
        {0, {0, 15}, {0x80, 0x01}},
        {1, {0, 16}, {0x00, 0x01, 0x00, 0x01}},
        {1, {29}, {0x20, 0x00, 0x00, 0x00}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "family " << c.family << " channel " << c.channels.back() + 1);
        StartMixer(c.family);
        LoadWith(1, Bytes(c.family == 1 ? 4 : 2, 0));
        for (int ch : c.channels)
            Click(ducker->LabelDuckerPrioroty(ch));

        // Command 32 has eight arguments; the mask comes first and zeros fill the rest.
        Bytes args = c.mask;
        args.resize(8, 0);
        const auto frames = FramesOf(32);
        // Each click sends the complete mask, so there is one frame per click and the last one
        // carries all the marks.
        ASSERT_EQ(frames.size(), c.channels.size());
        EXPECT_EQ(frames.back(), Frame(32, args));
        EXPECT_EQ(RecordMask(), c.mask);
        WaitForAcks(static_cast<int>(c.channels.size()));
        EXPECT_EQ(MixerMask(), c.mask);
        const int ch = c.channels.back();
        EXPECT_EQ(ducker->LabelDuckerPrioroty(ch)->caption(), "ON");
        EXPECT_TRUE(ducker->LabelDuckerPrioroty(ch)->isActive());
        EXPECT_EQ(Cell(ch), (qz::OverviewDuckerCell{"ON", true, true}));
        EndPass();
    }
}

TEST_F(DuckerPriorityTest, MarkingKeepsTheAttenuationAndUnmarkingShowsItAgain)
{
    for (int family : {0, 1}) {
        SCOPED_TRACE(family);
        StartMixer(family);
        LoadWith(1, Bytes(family == 1 ? 4 : 2, 0));
        const int ch = 2;
        qz::ui::ValueField* att = ducker->TextDuckerAtt(ch);
        // The stored code for index 2 is 40 + 2 = 42, shown as 42 - 80 = -38.
        EXPECT_EQ(att->text(), "-38");
        EXPECT_EQ(Cell(ch), (qz::OverviewDuckerCell{"-38", true, true}));

        Click(ducker->LabelDuckerPrioroty(ch));
        EXPECT_EQ(att->text(), "0");
        EXPECT_FALSE(att->isEnabled());
        // The 0 on screen is display only: the record keeps 42, which is where the second click
        // gets -38 from.
        EXPECT_EQ(At(Ducker().att + ch), 42);

        Click(ducker->LabelDuckerPrioroty(ch));
        EXPECT_EQ(att->text(), "-38");
        EXPECT_TRUE(att->isEnabled());
        EXPECT_EQ(Cell(ch), (qz::OverviewDuckerCell{"-38", true, true}));
        EXPECT_EQ(RecordMask(), Bytes(family == 1 ? 4 : 2, 0));
        EndPass();
    }
}

TEST_F(DuckerPriorityTest, TheLargeFamilyKeepsTheMaskBitsOfNoChannel)
{
    StartMixer(1);
    // The family has 30 channels, indexes 0 to 29, so 0xC0 in the first byte sets bits 30 and 31,
    // which have no switch. They must come through a mask rebuilt from the switches.
    LoadWith(1, {0xC0, 0x00, 0x00, 0x00});
    Click(ducker->LabelDuckerPrioroty(0));
    EXPECT_EQ(FramesOf(32), std::vector<Bytes>{Frame(32, {0xC0, 0x00, 0x00, 0x01, 0, 0, 0, 0})});
    EXPECT_EQ(RecordMask(), (Bytes{0xC0, 0x00, 0x00, 0x01}));
    // "Send" sends the switches as they are, with the same kept bits.
    Click(ducker->LabelSendPriority());
    ASSERT_EQ(FramesOf(32).size(), 2u);
    EXPECT_EQ(FramesOf(32).back(), Frame(32, {0xC0, 0x00, 0x00, 0x01, 0, 0, 0, 0}));
}

TEST_F(DuckerPriorityTest, SwitchingOffDisablesEveryChannelAndOnShowsTheEarlierMarks)
{
    for (int family : {0, 1}) {
        SCOPED_TRACE(family);
        StartMixer(family);
        // 0x21 in the last byte marks the indexes 0 and 5, and 0x02 in the second of four bytes
        // marks 17. The list of marked channels below has to match these bytes.
        const Bytes marks = family == 1 ? Bytes{0x00, 0x02, 0x00, 0x21} : Bytes{0x00, 0x21};
        LoadWith(1, marks);
        const std::vector<int> marked = family == 1 ? std::vector<int>{0, 5, 17} : std::vector<int>{0, 5};

        Click(ducker->LabelDuckerEnable());
        EXPECT_EQ(At(Ducker().on), 0);
        EXPECT_EQ(ducker->LabelDuckerEnable()->caption(), "OFF");
        const auto frames = FramesOf(31);
        ASSERT_EQ(frames.size(), 1u);
        // Four bytes precede the arguments in a frame, so a8, the enable state, is byte 4 + 7 =
        // 11.
        EXPECT_EQ(frames[0][11], 0); // a8
        for (int ch = 0; ch < Channels(); ++ch) {
            EXPECT_EQ(ducker->LabelDuckerPrioroty(ch)->caption(), "OFF") << ch;
            EXPECT_FALSE(ducker->LabelDuckerPrioroty(ch)->isEnabled()) << ch;
            EXPECT_FALSE(ducker->TextDuckerAtt(ch)->isEnabled()) << ch;
            EXPECT_EQ(Cell(ch), (qz::OverviewDuckerCell{"OFF", false, false})) << ch;
        }
        for (int f = 0; f < 4; ++f)
            EXPECT_FALSE(ducker->TextInCmp(f)->isEnabled());
        // A disabled switch takes no click.
        Click(ducker->LabelDuckerPrioroty(1));
        // Neither switching off nor the click on the disabled switch may send a mask; otherwise
        // the marks in the mixer could be lost.
        EXPECT_TRUE(FramesOf(32).empty());

        Click(ducker->LabelDuckerEnable());
        EXPECT_EQ(At(Ducker().on), 1);
        ASSERT_FALSE(FramesOf(31).empty());
        EXPECT_EQ(FramesOf(31).back()[11], 1);
        for (int ch = 0; ch < Channels(); ++ch) {
            const bool mark = std::find(marked.begin(), marked.end(), ch) != marked.end();
            EXPECT_EQ(ducker->LabelDuckerPrioroty(ch)->caption(), mark ? "ON" : "OFF") << ch;
            EXPECT_TRUE(ducker->LabelDuckerPrioroty(ch)->isEnabled()) << ch;
            EXPECT_EQ(ducker->TextDuckerAtt(ch)->isEnabled(), !mark) << ch;
            // An unmarked cell shows its attenuation in dB, for example 40 + 1 - 80 = -39 for
            // index 1.
            EXPECT_EQ(Cell(ch).caption, mark ? "ON" : std::to_string(40 + ch - 80)) << ch;
        }
        // The captions all read OFF in between, yet the mask in the record is never cleared, and
        // that is what brings the marks back.
        EXPECT_EQ(RecordMask(), marks);
        // Two commands 31 went out, one for off and one for on; the mixer's final state is only
        // settled after both.
        WaitForAcks(2);
        EXPECT_EQ(MixerAt(Ducker().on), 1);
        EndPass();
    }
}

TEST_F(DuckerPriorityTest, AStoredSwitchValueOtherThanOneIsShownOffAndAClickStoresOne)
{
    StartMixer(0);
    // Only 1 counts as on. With 7 the switch shows OFF, so the click turns it on and stores 1
    // instead of clearing the byte.
    LoadWith(7, {0, 0});
    EXPECT_EQ(ducker->LabelDuckerEnable()->caption(), "OFF");
    Click(ducker->LabelDuckerEnable());
    EXPECT_EQ(At(Ducker().on), 1);
    EXPECT_EQ(ducker->LabelDuckerEnable()->caption(), "ON");
    ASSERT_EQ(FramesOf(31).size(), 1u);
    EXPECT_EQ(FramesOf(31)[0][11], 1);
}

// The mixer goes away while the mask is sent: the record keeps the new mask, the busy pointer
// shows during the exchange and is taken back afterwards.
TEST_F(DuckerPriorityTest, LostLinkKeepsTheMaskAndRestoresThePointer)
{
    StartMixer(0);
    LoadWith(1, {0, 0});
    qz::ui::ShapeSwitch* send = ducker->LabelSendPriority();
    std::vector<Qt::CursorShape> pointerAtBox;
    // The callback runs while the message box is being answered, the one moment at which the busy
    // pointer can be observed from the test.
    qz::ui::ScopedPromptAnswers lost([&](const qz::ui::PromptRecord&) {
        pointerAtBox.push_back(send->cursor().shape());
        return qz::ui::PromptAnswer::Ok;
    });
    // The fault cuts the connection when command 32 arrives, and refusing new connections keeps
    // the link from coming back, so the loss is reported.
    sim->SetRefuseConnections(true);
    sim->SetFault(32, {qzsim::FaultKind::CloseConnection});

    Click(ducker->LabelDuckerPrioroty(4));
    const auto& history = qz::ui::PromptService::instance().history();
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].text, "Connection lost.");
    EXPECT_EQ(pointerAtBox, std::vector<Qt::CursorShape>{Qt::BusyCursor});
    EXPECT_EQ(send->cursor().shape(), Qt::PointingHandCursor);
    // Index 4 is bit 4 of the last byte, 0x10. The new mark stays in the record and in the
    // overview cell although the exchange failed.
    EXPECT_EQ(RecordMask(), (Bytes{0x00, 0x10}));
    EXPECT_EQ(Cell(4), (qz::OverviewDuckerCell{"ON", true, true}));
}
