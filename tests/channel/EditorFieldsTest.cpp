// The editor's value fields on the widget kit: typed values to codes and texts by each field's
// law, bad entries, drags at a limit, the attack kept below the release, and the repeats.
#include "ChannelFixture.h"
#include "platform/ui/ValueField.h"
#include "screens/channel/FrmInputPar.h"
#include "ui/WidgetEvents.h"

#include <QLineEdit>

using qz::channel::FrmInputPar;
using qz::ui::ValueField;

namespace {

// Runs the real editor screen against the fake host, with edits made through its widgets by text,
// mouse and arrow steps. The checks then compare field, record and sent commands.
class EditorFieldsTest : public ChannelTest {
protected:
    // Selects the family in the image before building the screen. Resetting the host gives it a
    // new DeviceImage, so a test that does so calls this again before it touches the fields.
    FrmInputPar& Screen(int family)
    {
        host.image->SelectedFamily = family == 1 ? qz::MixerFamily::Family28 : qz::MixerFamily::Family16;
        screen = std::make_unique<FrmInputPar>(host, family);
        screen->SetEqPage(&eq);
        return *screen;
    }
    // Call this after filling the record, because the fields take their codes from it in
    // InitFrmInputPar. Sent commands are cleared last so that a test sees those of its own edits.
    void ShowOnScreen(int channel)
    {
        host.selectedInput[0] = channel;
        host.image->InputParShown[0] = true;
        screen->InitFrmInputPar();
        host.sent.clear();
    }
    // Gives null when no ValueField has that object name.
    ValueField* Field(const char* name) { return screen->findChild<ValueField*>(QString::fromLatin1(name)); }
    void Click(const char* name)
    {
        // The press and release both land in the middle of the control, which makes a complete
        // click. The assertion ends just this helper, not the test that called it.
        auto* control = screen->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(control, nullptr);
        const QPointF centre(control->width() / 2.0, control->height() / 2.0);
        qz::test::Press(control, centre);
        qz::test::Release(control, centre);
    }
    // Setting the text alone is not an entry; the Enter key is what makes the field take it.
    void Type(ValueField* field, const QString& text)
    {
        field->textBox()->setText(text);
        qz::test::PressEnter(field->textBox());
    }

    std::unique_ptr<FrmInputPar> screen;
};

} // namespace

TEST_F(EditorFieldsTest, TypedValuesTakeEachFieldsLaw)
{
    // A row gives the typed text, then the code, the shown text and the first command it must lead
    // to.
    struct Case {
        int channel;
        bool mic;
        const char* field;
        const char* typed;
        int code;
        const char* text;
        SentFrame first;
    };
    // Gain codes are half decibels: a mic shows 10 + code / 2, a line input code / 2 - 18, so line
    // code 43 reads 3.5. Delay codes are steps of 0.05 ms, sent as whole milliseconds and a
    // remainder of 20: 1.234 ms is 24.68 steps, code 25, sent as 1 and 5. Exact halves go to the
    // even code, so 0.075 (1.5 steps) and 0.125 (2.5 steps) both give 2. Entries out of range stop
    // at the limit, as 20 ms does at 300.
    const Case cases[] = {
        {3, true, "TextInGainSens", "50", 72, "46", Cmd(1, {0, 72, 3})},
        {3, true, "TextInGainSens", "10.25", 0, "10", Cmd(1, {0, 0, 3})},
        {9, false, "TextInGainSens", "3.25", 42, "3", Cmd(1, {0, 42, 9})},
        {9, false, "TextInGainSens", "3.3", 43, "3.5", Cmd(1, {0, 43, 9})},
        {12, false, "TextInGainSens", "-20", 12, "-12", Cmd(1, {0, 12, 12})},
        {0, false, "TextInDly", "20", 300, "15", Cmd(5, {0, 0, 0, 15, 0})},
        {0, false, "TextInDly", "1.234", 25, "1.25", Cmd(5, {0, 0, 0, 1, 5})},
        {0, false, "TextInDly", "0.075", 2, "0.1", Cmd(5, {0, 0, 0, 0, 2})},
        {0, false, "TextInDly", "0.125", 2, "0.1", Cmd(5, {0, 0, 0, 0, 2})},
        {2, false, "TextNG0", "-70", 2, "-70", Cmd(6, {0, 2, 2, 0, 0, 0})},
        {2, false, "TextNG1", "35", 12, "30", Cmd(6, {0, 2, 0, 12, 0, 0})},
        {2, false, "TextNG3", "12000", 200, "10000", Cmd(6, {0, 2, 0, 0, 0, 200})},
        {0, false, "TextInCmp1", "4:1", 3, "4:1 ", Cmd(7, {0, 0, 3, 0, 0, 0, 0})},
        {0, false, "TextInCmp0", "-12.05", 90, "-12", Cmd(7, {0, 0, 0, 0, 0, 0, 90})},
        {0, false, "TextInCmp2", "150", 100, "100", Cmd(7, {0, 0, 0, 100, 0, 0, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.field << " " << c.typed);
        host = FakeChannelHost();
        Screen(0);
        // The mic bit goes in the low byte, so a mic row needs a channel below 8.
        R16().InMicLineMask = {0, static_cast<uint8_t>(c.mic ? 1 << c.channel : 0)};
        ShowOnScreen(c.channel);
        ValueField* field = Field(c.field);
        ASSERT_NE(field, nullptr);
        Type(field, QString::fromLatin1(c.typed));
        EXPECT_EQ(field->code(), c.code);
        EXPECT_EQ(field->text(), QString::fromLatin1(c.text));
        ASSERT_FALSE(host.sent.empty());
        // Compares the first command alone, as the rows make no claim about what may follow it.
        EXPECT_EQ(host.sent.front(), c.first);
    }
}

TEST_F(EditorFieldsTest, ATypedValueAtTheStoredCodeStillShowsTheSnappedText)
{
    Screen(0);
    R16().InCmpRatio[0] = 3;
    R16().InGainSens[9] = 43;
    ShowOnScreen(0);
    Type(Field("TextInCmp1"), QStringLiteral("4"));
    EXPECT_EQ(Field("TextInCmp1")->text(), "4:1 ");
    // Ratio code 3 was already stored, yet the entry is still sent and the text still becomes the
    // full form.
    EXPECT_EQ(host.sent, (std::vector<SentFrame>{Cmd(7, {0, 0, 3, 0, 0, 0, 0})}));
    ShowOnScreen(9);
    // 3.4 dB is code 42.8, which rounds to the stored 43; the text must change although the code
    // does not.
    Type(Field("TextInGainSens"), QStringLiteral("3.4"));
    EXPECT_EQ(Field("TextInGainSens")->text(), "3.5");
}

TEST_F(EditorFieldsTest, AttackStaysBelowRelease)
{
    Screen(0);
    R16().InCmpRel[0] = 8;  // 0.5 s
    R16().InCmpAtk[0] = 49; // 900 ms
    ShowOnScreen(0);
    // An attack of 1000 ms would exceed the 0.5 s release, so the release is pushed up to code 14,
    // 1.2 s. One command carries both new values, with no separate one for the release.
    Type(Field("TextInCmp4"), QStringLiteral("1000"));
    EXPECT_EQ(Field("TextInCmp3")->code(), 14);
    EXPECT_EQ(Field("TextInCmp3")->text(), "1.2");
    EXPECT_EQ(R16().InCmpRel[0], 14);
    EXPECT_EQ(R16().InCmpAtk[0], 50);
    EXPECT_EQ(host.sent, (std::vector<SentFrame>{Cmd(7, {0, 0, 0, 0, 50, 14, 0})}));
}

TEST_F(EditorFieldsTest, BadEntriesWarnTypeAQuestionMarkAndChangeNothing)
{
    Screen(0);
    R16().InGainSens[0] = 30;
    ShowOnScreen(0);
    const auto before = Snapshot(0);
    ValueField* gain = Field("TextInGainSens");
    for (const char* typed : {"", "ab"}) {
        SCOPED_TRACE(typed);
        prompts.clear();
        gain->textBox()->setText(QString::fromLatin1(typed));
        qz::test::PressEnter(gain->textBox());
        ASSERT_EQ(prompts.size(), 1u);
        EXPECT_EQ(prompts[0].text, "  Incorrect value");
        EXPECT_EQ(prompts[0].title, "Warning");
        EXPECT_EQ(gain->text(), QString::fromLatin1(typed) + "?");
    }
    prompts.clear();
    gain->textBox()->setText(QStringLiteral("1"));
    // A wrong character is refused as it is typed, without waiting for Enter, and the question
    // mark takes its place.
    qz::test::TypeChar(gain->textBox(), QLatin1Char('x'));
    EXPECT_EQ(prompts.size(), 1u);
    EXPECT_EQ(gain->text(), "1?");
    EXPECT_EQ(Snapshot(0), before);
    EXPECT_TRUE(host.sent.empty());
    // The guard flag must be down again after a refused entry.
    EXPECT_FALSE(host.controlsBeingSet);
}

TEST_F(EditorFieldsTest, DragsStepTheirFieldAndStopAtTheLimits)
{
    Screen(0);
    R16().InDlyMsLo[0] = 15;
    R16().InGainSens[12] = 12;
    ShowOnScreen(0);
    QLineEdit* box = Field("TextInDly")->textBox();
    qz::test::Press(box, {5, 10});
    qz::test::Move(box, {5, 5}); // up at 15 ms: nothing
    EXPECT_TRUE(host.sent.empty());
    // Direction is judged from the last position, not from the press: 9 is above the press at 10
    // but below 5, so it counts as down. One step is a whole millisecond, 20 codes, from 15 to 14.
    qz::test::Move(box, {5, 9}); // down: one millisecond
    qz::test::Release(box, {5, 9});
    EXPECT_EQ(host.sent, (std::vector<SentFrame>{Cmd(5, {0, 0, 0, 14, 0})}));

    // A narrow channel's gain stops at -12 dB; its down arrow is taken back to 12 and sent.
    ShowOnScreen(12);
    box = Field("TextInGainSens")->textBox();
    qz::test::Press(box, {5, 10});
    qz::test::Move(box, {5, 15});
    qz::test::Release(box, {5, 15});
    EXPECT_TRUE(host.sent.empty());
    Field("TextInGainSens")->stepDown();
    EXPECT_EQ(Field("TextInGainSens")->code(), 12);
    EXPECT_EQ(host.sent, (std::vector<SentFrame>{Cmd(1, {0, 12, 12})}));
}

// Unlike the switches, a value edit writes the partner's record whatever the first send returned.
TEST_F(EditorFieldsTest, ValueEditsRepeatOnThePartnerEvenAfterALostLink)
{
    Screen(0);
    Link(0, 2);
    R16().InGainSens[4] = 30;
    ShowOnScreen(4);
    Field("TextInGainSens")->stepUp();
    EXPECT_EQ(host.sent, (std::vector<SentFrame>{Cmd(1, {0, 31, 4}), Cmd(1, {0, 31, 5})}));

    host.sent.clear();
    // The first send is lost and the fake host then swallows the repeat, so one command is on
    // record while channel 5 still moves from 31 to 32.
    host.results = {-1};
    Field("TextInGainSens")->stepUp();
    EXPECT_EQ(host.sent.size(), 1u);
    EXPECT_EQ(R16().InGainSens[5], 32);

    // Odd onto even, never back.
    host = FakeChannelHost();
    // The host reset above also ends its off-line state, without which nothing more would be sent.
    Screen(0);
    Link(0, 2);
    ShowOnScreen(5);
    Field("TextInDly")->stepUp();
    // Exactly two commands show that the partner's update does not trigger a repeat of its own.
    EXPECT_EQ(host.sent, (std::vector<SentFrame>{Cmd(5, {0, 5, 0, 0, 1}), Cmd(5, {0, 4, 0, 0, 1})}));
}

TEST_F(EditorFieldsTest, OverviewCellsOfAnotherChannelTakeNothingFromTheControls)
{
    Screen(0);
    R16().InNGThr[2] = 1;
    R16().InNGAtk[2] = 2;
    R16().InNGThr[5] = 4;
    R16().InNGHold[5] = 9;
    R16().InCmpThr[5] = 77;
    R16().InCmpKnee[5] = 12;
    ShowOnScreen(2);
    // The top bit is set after the screen is loaded, turning channel 5's threshold 4 into 0x84
    // while channel 2 stays on show.
    R16().InNGThr[5] |= 0x80;
    screen->LoadNG(5);
    screen->LinkLoadNG(5);
    R16().InCmpRatio[5] |= 0x80;
    screen->LoadInCmp(5);
    // The two gate calls produce one gate command between them, and its values come from channel
    // 5's record, not from the fields showing channel 2.
    EXPECT_EQ(host.sent, (std::vector<SentFrame>{Cmd(6, {0, 5, 0x84, 0, 0, 9}), Cmd(7, {0, 5, 0x80, 12, 0, 0, 77})}));
    EXPECT_EQ(Field("TextNG0")->code(), 1);
    EXPECT_TRUE(Field("TextNG0")->isEnabled());
    EXPECT_EQ(R16().InNGThr[2], 1);
    EXPECT_EQ(R16().InNGThr[5], 0x84);
}

TEST_F(EditorFieldsTest, SwitchingTheGateAndCompressorOffDisablesTheirFields)
{
    Screen(0);
    R16().InNGThr[2] = 3;
    R16().InNGAtk[2] = 12;
    R16().InNGRel[2] = 20;
    R16().InNGHold[2] = 4;
    ShowOnScreen(2);
    Click("ImageCheckNGByp");
    Click("ImageCheckInCmp");
    EXPECT_FALSE(Field("TextNG0")->isEnabled());
    EXPECT_FALSE(Field("TextInCmp4")->isEnabled());
    ASSERT_FALSE(host.sent.empty());
    // 131 is 0x80 + 3: switching the gate off sets the top bit of the threshold byte and keeps the
    // threshold itself, so switching on can bring it back.
    EXPECT_EQ(host.sent.front(), Cmd(6, {0, 2, 131, 12, 20, 4}));
    EXPECT_FALSE((host.onOffCells[{qz::channel::InfoCell::Gate, 2}]));
}
