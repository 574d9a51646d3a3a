// Strip edits: levels, pan, switches, groups and DCAs, with their commands and partner repeats.
#include "FakeStripHost.h"
#include "platform/ui/PromptService.h"
#include "screens/strips/StripConsole.h"

#include <gtest/gtest.h>

using namespace qz::strips;

namespace {

using Args = std::array<uint8_t, 8>;

// Drives the strip console with a fake host and checks an edit by what it leaves behind: bytes in
// the slot's record, commands or memory writes collected by the host, and the look kept for the
// strip. The span returned here views the live record, so one taken before an edit also shows what
// the edit stored. Results queued in the host make a send fail, which tells edits that drop the
// partner's repeat after a lost link from those that repeat regardless. Partners are the channels
// 2n and 2n + 1 of a linked pair n.
std::span<uint8_t> Record(FakeStripHost& host, int family)
{
    if (family == 1)
        return qz::RecordBytes(host.image->DeviceState28[0]);
    return qz::RecordBytes(host.image->DeviceState16[0]);
}

// A console already filled for the wanted view. A test that changes the record's effect links or
// the view afterwards calls InitFrmInputMix again when the strips have to follow.
struct Console {
    explicit Console(int family, int view = 0) : console(host, family)
    {
        // The view is set before the fill, which lays the strips out for it.
        host.views[0] = view;
        console.InitFrmInputMix();
    }
    // Declared ahead of the console, because members are built in this order and the console's
    // constructor is handed the host.
    FakeStripHost host;
    StripConsole console;
};

TEST(StripLevel, KnobEndsInEveryView)
{
    // The slider runs against the level: code = range - position. Position 0 is therefore the top
    // code, 191 in the main view and 131 in a send view, and the position equal to the range is
    // code 0.
    struct Case {
        int view;
        const char* top;
        int topCode;
    };
    for (const Case& c : {Case{0, "12", 191}, Case{3, "0", 131}}) {
        Console s(0, c.view);
        s.console.FaderUserMoved(2, 0);
        // The knob travels from 1300 to 3760 in both views, although their code ranges differ.
        EXPECT_DOUBLE_EQ(s.console.Look(2).knobTop, 1300.0);
        EXPECT_EQ(s.console.Look(2).levelText, c.top);
        ASSERT_FALSE(s.host.sent.empty());
        EXPECT_EQ(s.host.sent.back().args[1], c.topCode);
        s.console.FaderUserMoved(2, c.topCode);
        EXPECT_DOUBLE_EQ(s.console.Look(2).knobTop, 3760.0);
        EXPECT_EQ(s.console.Look(2).levelText, "-00");
        EXPECT_EQ(s.host.sent.back().args[1], 0);
        s.console.FaderUserMoved(2, c.topCode); // every user move sends, also without a change
        EXPECT_EQ(s.host.sent.size(), 3u);
    }
}

TEST(StripLevel, ZeroDecibelsRepeatsOnThePartner)
{
    for (int view : {0, 2, 6}) {
        Console s(0, view);
        // The first index is the family and the last the pair, so pair 2 joins channels 4 and 5.
        s.host.pairLinked[0][0][2] = 1;
        // Code 131 is 0 dB in each of these views. The main view reaches it at position 191 - 131
        // = 60, the send views at 131 - 131 = 0.
        s.console.FaderUserMoved(5, s.console.FaderRange() - 131);
        EXPECT_EQ(s.console.Look(5).levelText, "0");
        EXPECT_EQ(s.console.Look(4).levelText, "0");
        ASSERT_EQ(s.host.sent.size(), 2u);
        EXPECT_EQ(s.host.sent[0].args[1], 131);
        EXPECT_EQ(s.host.sent[0].args[2], 5);
        EXPECT_EQ(s.host.sent[1].args[2], 4);
    }
    Console s(0);
    s.host.controlsBeingSet = true;
    EXPECT_FALSE(s.console.DoubleClickAllowed());
}

TEST(StripLevel, LinkedPairChangesBothCellsAndSendsTwoFrames)
{
    Console s(1, 2); // AUX2 of the large family
    s.host.pairLinked[1][0][10] = 1;
    s.host.results = {-1}; // the first send loses the link: the level still goes to the partner
    // The send range gives 131 - 31 = 100.
    s.console.FaderUserMoved(21, 31); // code 100
    auto rec = Record(s.host, 1);
    // Each channel has six send bytes and view 2 uses the second: channel 21 is at 1773 + 126 + 1
    // = 1900, its partner at 1894. The fourth argument of the frames carries the same send index,
    // 1.
    EXPECT_EQ(rec[1773 + 6 * 21 + 1], 100);
    EXPECT_EQ(rec[1773 + 6 * 20 + 1], 100);
    ASSERT_EQ(s.host.sent.size(), 2u);
    EXPECT_EQ(s.host.sent[0], (SentCommand{1, Args{5, 100, 21, 1, 0, 0, 0, 0}}));
    EXPECT_EQ(s.host.sent[1], (SentCommand{1, Args{5, 100, 20, 1, 0, 0, 0, 0}}));
}

TEST(StripLevel, TypedLevels)
{
    qz::ui::ScopedPromptAnswers answers([](const qz::ui::PromptRecord&) { return qz::ui::PromptAnswer::Ok; });
    struct Case {
        int view;
        const char* typed;
        const char* text;
        int code;
    };
    // Typed values snap to a level the fader has and are clamped to the view's top, so 13 becomes
    // 12 in the main view and 3 becomes 0 in a send view. The bottom step is narrow: -90.2 still
    // gives code 1, while -90.25 already falls to code 0, shown as -00.
    const Case cases[] = {
        {0, "13", "12", 191},      {0, "-61.5", "-63", 10}, {0, "-90.25", "-00", 0},
        {0, "-90.2", "-90", 1},    {0, "-100", "-00", 0},   {0, "-12.4", "-12.5", 76},
        {1, "3", "0", 131},        {1, "5.5", "0", 131},
    };
    for (int family : {0, 1}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(::testing::Message() << "family " << family << " typed " << c.typed);
            Console s(family, c.view);
            // Key 13 is Enter, which takes the typed text as the level.
            EXPECT_EQ(s.console.LevelKeyPress(7, 13, QString::fromLatin1(c.typed)), LevelKeyOutcome::Swallow);
            EXPECT_EQ(s.console.Look(7).levelText, c.text);
            ASSERT_EQ(s.host.sent.size(), 1u);
            EXPECT_EQ(s.host.sent[0].args[1], c.code);
        }
    }
    EXPECT_TRUE(qz::ui::PromptService::instance().history().empty());
}

TEST(StripLevel, TypedKeysAndTheWarning)
{
    qz::ui::ScopedPromptAnswers answers([](const qz::ui::PromptRecord&) { return qz::ui::PromptAnswer::Ok; });
    Console s(0);
    EXPECT_EQ(s.console.LevelKeyPress(0, '5', "5"), LevelKeyOutcome::Pass);
    EXPECT_EQ(s.console.LevelKeyPress(0, ',', "5"), LevelKeyOutcome::InsertDot);
    for (const char* text : {"", "abc", "5.5?"}) {
        EXPECT_EQ(s.console.LevelKeyPress(0, 13, QString::fromLatin1(text)), LevelKeyOutcome::InsertQuestion) << text;
    }
    EXPECT_EQ(s.console.LevelKeyPress(0, 'x', "5"), LevelKeyOutcome::InsertQuestion);
    // Four warnings come from the three bad texts and the letter. The digit and the comma raise
    // none, since the comma is only replaced by a dot.
    const auto& history = qz::ui::PromptService::instance().history();
    ASSERT_EQ(history.size(), 4u);
    EXPECT_EQ(history[0].text, QStringLiteral("  Incorrect value"));
    EXPECT_EQ(history[0].title, QStringLiteral("Warning"));
    EXPECT_TRUE(s.host.sent.empty());

    // While the program itself sets the controls, even Enter on a valid level passes through
    // without an edit.
    s.host.controlsBeingSet = true;
    EXPECT_EQ(s.console.LevelKeyPress(0, 13, "3"), LevelKeyOutcome::Pass);
    EXPECT_TRUE(s.host.sent.empty());
}

TEST(StripLevel, OverviewEntryUsesTheEffectRuleAndStopsOnALostLink)
{
    Console s(1, 7);
    auto rec = Record(s.host, 1);
    rec[2046] = 0x01; // FX1 linked to FX5
    // The constructor filled the strips before the link bit was set, so they are filled again to
    // let view 7 show FX5 on the upper channels.
    s.console.InitFrmInputMix();
    // A slot holds eight effect bytes. Channel 16 is slot 16 - 16 = 0 and FX5 is index 4, so its
    // byte is 1625; channel 17 uses slot 1, byte 1633.
    rec[1621 + 8 * 0 + 4] = 90; // the panel stored FX5 slot 0 for channel 16
    s.host.pairLinked[1][0][8] = 1;
    s.console.UpdateInGainsFader(16, 7);
    // The partner is a separate call here: it copies 90 into slot 1 and sends that, and both
    // sliders end at 131 - 90 = 41.
    s.console.UpdateLinkInGainsFader(16, 7);
    ASSERT_EQ(s.host.sent.size(), 2u);
    EXPECT_EQ(s.host.sent[0], (SentCommand{1, Args{4, 90, 0, 4, 0, 0, 0, 0}}));
    EXPECT_EQ(s.host.sent[1], (SentCommand{1, Args{4, 90, 1, 4, 0, 0, 0, 0}}));
    EXPECT_EQ(rec[1621 + 8 * 1 + 4], 90);
    EXPECT_EQ(s.console.Look(16).sliderPosition, 41);
    EXPECT_EQ(s.console.Look(17).sliderPosition, 41);

    rec[1621 + 8 * 0 + 4] = 20;
    s.host.results = {-1};
    s.console.UpdateInGainsFader(16, 7);
    // The failed send ends the update before the strip is redrawn. Code 20 would have put the
    // slider at 111.
    EXPECT_EQ(s.console.Look(16).sliderPosition, 41);
    s.console.UpdateInGainsFader(16, 0); // not a send view
    // Two earlier sends and the failed one make three, so the call for view 0 added none.
    EXPECT_EQ(s.host.sent.size(), 3u);
}

TEST(StripPan, PositionsToolTipsAndNoPartnerRepeat)
{
    // Pan runs from 0 to 60 with 30 as the centre, and the knob's left edge from 40 to 480. The
    // pair is linked so that a repeat on channel 5 would show up in the sent list.
    Console s(0);
    s.host.pairLinked[0][0][2] = 1;
    s.console.PanUserMoved(4, 0);
    EXPECT_DOUBLE_EQ(s.console.Look(4).panKnobLeft, 40.0);
    EXPECT_EQ(s.console.Look(4).panToolTip, "Panorama: L=0dB R=-inf");
    s.console.PanUserMoved(4, 60);
    EXPECT_DOUBLE_EQ(s.console.Look(4).panKnobLeft, 480.0);
    EXPECT_EQ(s.console.Look(4).panToolTip, "Panorama: L=-inf R=0dB");
    s.console.PanUserMoved(4, 30);
    EXPECT_EQ(s.console.Look(4).panToolTip, "Panorama: L=-6dB R=-6dB");
    ASSERT_FALSE(s.host.sent.empty());
    EXPECT_EQ(s.host.sent.back(), (SentCommand{1, Args{2, 30, 4, 0, 0, 0, 0, 0}}));
    EXPECT_EQ(s.host.sent.size(), 3u);
    for (const auto& sent : s.host.sent)
        EXPECT_EQ(sent.args[2], 4); // never repeated on the partner
    EXPECT_EQ(Record(s.host, 0)[168 + 4], 30);

    Console send(0, 1);
    // A send view has no pan to load, so nothing goes out.
    send.console.LoadInPan(4);
    EXPECT_TRUE(send.host.sent.empty());
}

TEST(StripSwitches, MuteSendsTheFrameArgsAndThePartnerCopies)
{
    Console s(0);
    s.host.pairLinked[0][0][2] = 1;
    auto rec = Record(s.host, 0);
    rec[151] = 0x10; // channel 4 muted, 5 not
    // The clicked channel toggles and the partner takes its new state instead of toggling too.
    // Channel 5 was not muted, yet it gets "off"; toggling it would have left the pair apart.
    s.console.ImageInMute_Click(4);
    ASSERT_EQ(s.host.sent.size(), 2u);
    EXPECT_EQ(s.host.sent[0], (SentCommand{2, Args{0, 0, 4, 0, 0, 0, 0, 0}}));
    EXPECT_EQ(s.host.sent[1], (SentCommand{2, Args{0, 0, 5, 0, 0, 0, 0, 0}}));
    EXPECT_EQ(rec[151], 0x00);

    s.host.sent.clear();
    s.console.ImageInMute_Click(5);
    EXPECT_EQ(s.host.sent[0], (SentCommand{2, Args{0, 1, 5, 0, 0, 0, 0, 0}}));
    // Bits 4 and 5 together give 0x30: both channels are muted, again after the clicked one.
    EXPECT_EQ(rec[151], 0x30);
    EXPECT_TRUE(s.console.Look(4).muteOn && s.console.Look(5).muteOn);
}

TEST(StripSwitches, PartnerIsSkippedAfterALostLink)
{
    Console s(1);
    s.host.pairLinked[1][0][14] = 1;
    s.host.results = {-1};
    s.console.ImageInSolo_Click(29);
    ASSERT_EQ(s.host.sent.size(), 1u);
    EXPECT_EQ(s.host.sent[0], (SentCommand{2, Args{8, 1, 29, 0, 0, 0, 0, 0}}));
    auto rec = Record(s.host, 1);
    // A set solo bit means solo off. Channel 29 is bit 5 of this byte, hence 0x20, and the change
    // stays in the record although its send failed. Channel 28 keeps its clear bit and so its
    // solo.
    EXPECT_EQ(rec[1969], 0x20); // channel 29 in the high byte
    EXPECT_FALSE(s.console.Look(29).soloOn);
    EXPECT_TRUE(s.console.Look(28).soloOn);
}

TEST(StripSwitches, PicksActOnlyOnTheOtherPoint)
{
    Console s(1, 7);
    auto rec = Record(s.host, 1);
    rec[2046] = 0x01;
    s.console.InitFrmInputMix();
    s.host.pairLinked[1][0][8] = 1;
    // Unlike a fader move, choosing the point already in force sends nothing.
    s.console.SendPick_Click(16, false); // PFL already chosen
    EXPECT_TRUE(s.host.sent.empty());
    s.console.SendPick_Click(16, true);
    ASSERT_EQ(s.host.sent.size(), 2u);
    EXPECT_EQ(s.host.sent[0], (SentCommand{3, Args{1, 1, 0, 4, 0, 0, 0, 0}}));
    EXPECT_EQ(s.host.sent[1], (SentCommand{3, Args{1, 1, 1, 4, 0, 0, 0, 0}}));
    // Each effect has its own pick byte with one bit per slot: FX5 is at 1613 + 4, and slots 0 and
    // 1 give 0x01 | 0x02 = 0x03.
    EXPECT_EQ(rec[1617], 0x03);
    EXPECT_EQ(rec[1613], 0x00); // effect 0 untouched
    EXPECT_TRUE(s.console.Look(17).sendPickAfl);

    Console main(0);
    main.console.SoloPick_Click(3, false);
    EXPECT_TRUE(main.host.sent.empty());
    main.console.SoloPick_Click(3, true);
    ASSERT_FALSE(main.host.sent.empty());
    EXPECT_EQ(main.host.sent.back(), (SentCommand{3, Args{3, 1, 3, 0, 0, 0, 0, 0}}));
    main.console.ImageInMute_Click(3);
    // The view changes without a new fill, so the refusal has to come from the view the host
    // reports at the click.
    main.host.views[0] = 1;
    const size_t before = main.host.sent.size();
    main.console.ImageInMute_Click(3); // no mute in a send view
    EXPECT_EQ(main.host.sent.size(), before);
}

TEST(StripGroups, ClickWritesTheWholeTableAndThePartnerFollows)
{
    Console s(0);
    s.host.pairLinked[0][0][2] = 1;
    auto rec = Record(s.host, 0);
    rec[1427] = 0x20; // solo group 1: channel 5 a member, channel 4 not
    // This byte supplies the 0x20 in the solo group table. The byte at 1427 turns up in the mute
    // group table written further down.
    rec[1615] = 0x20;
    s.console.SoloGroup_Click(4, 1);
    ASSERT_EQ(s.host.writes.size(), 2u);
    EXPECT_EQ(s.host.writes[0].address, 1866);
    // The table is two bytes per group, high byte first, so group 1 has its low channels in byte
    // 3. Channel 4 adds 0x10 to the 0x20 of channel 5, giving 0x30.
    EXPECT_EQ(s.host.writes[1].bytes, (std::vector<uint8_t>{0, 0, 0, 0x30, 0, 0, 0, 0}));
    EXPECT_TRUE(s.console.Look(4).soloGroup[1] && s.console.Look(5).soloGroup[1]);

    s.host.writes.clear();
    s.console.MuteGroup_Click(5, 2);
    ASSERT_EQ(s.host.writes.size(), 2u);
    EXPECT_EQ(s.host.writes[0].address, 1678);
    // The clicked channel and the partner each cause a write of the whole table, so the first
    // still lacks channel 4 and the second has both. Group 1 is carried along unchanged.
    EXPECT_EQ(s.host.writes[0].bytes, (std::vector<uint8_t>{0, 0, 0, 0x20, 0, 0x20, 0, 0}));
    EXPECT_EQ(s.host.writes[1].bytes, (std::vector<uint8_t>{0, 0, 0, 0x20, 0, 0x30, 0, 0}));
    EXPECT_EQ(rec[1428], 0x30);
    EXPECT_TRUE(s.host.sent.empty());
    EXPECT_FALSE(s.console.Look(5).muteOn); // membership is no mute

    s.host.writes.clear();
    s.host.views[0] = 3;
    s.console.InitFrmInputMix();
    // A send view refuses mute groups but still takes solo groups. Channel 6 has no linked
    // partner, so that click makes a single write.
    s.console.MuteGroup_Click(6, 0);
    EXPECT_TRUE(s.host.writes.empty());
    s.console.SoloGroup_Click(6, 0);
    EXPECT_EQ(s.host.writes.size(), 1u);
}

TEST(StripDca, AssignmentLocksTheOtherButtons)
{
    Console s(0);
    s.console.Dca_Click(3, 1);
    auto rec = Record(s.host, 0);
    EXPECT_EQ(rec[1464], 0x08);
    // A channel belongs to at most one DCA through these buttons: only the assigned one stays
    // enabled, and pressing it again releases the channel and enables all four.
    EXPECT_EQ(s.console.Look(3).dcaEnabled, (std::array<bool, 4>{false, true, false, false}));
    ASSERT_FALSE(s.host.sent.empty());
    EXPECT_EQ(s.host.sent.back(), (SentCommand{2, Args{37, 1, 3, 1, 0, 0, 0, 0}}));
    s.console.Dca_Click(3, 2); // locked
    EXPECT_EQ(s.host.sent.size(), 1u);
    s.console.Dca_Click(3, 1);
    EXPECT_EQ(s.host.sent.back(), (SentCommand{2, Args{37, 0, 3, 1, 0, 0, 0, 0}}));
    EXPECT_EQ(s.console.Look(3).dcaEnabled, (std::array<bool, 4>{true, true, true, true}));

    Console big(1, 4);
    big.host.pairLinked[1][0][3] = 1;
    big.host.results = {-1};
    big.console.Dca_Click(7, 3);
    ASSERT_EQ(big.host.sent.size(), 2u); // the repeat goes whatever the first send returned
    EXPECT_EQ(big.host.sent[1], (SentCommand{2, Args{37, 1, 6, 3, 0, 0, 0, 0}}));
    big.console.Dca_Click(29, 0);
    // Channel 29 is bit 29 - 24 = 5 of this byte, hence 0x20.
    EXPECT_EQ(Record(big.host, 1)[2716], 0x20);
}

} // namespace
