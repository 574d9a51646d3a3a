// What the user types and drags in the output EQ editors: graphic-EQ gains and knobs, filter
// frequencies, Q, PEQ Flat with a bypassed band, and the graph's scale.

#include "EditorFixture.h"

#include "platform/ui/ShapeSwitch.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VerticalFader.h"

#include <QLabel>

using Frames = std::vector<std::vector<uint8_t>>;

// Drives a live editor by typing, dragging and double-clicking, then checks the record byte, the
// control's own display and the frames logged by the simulated mixer. The cases run for both mixer
// families, whose records keep the same settings at different offsets. A test starts the mixer and
// the editor first, because opening an editor loads it from the record and empties the log. Frames
// are looked up after the expected number of acknowledgements has arrived, and StopEditor ends the
// test.
class EditorEntryTest : public SimEditorTest, public testing::WithParamInterface<int> {
protected:
    // Record offset of band 0's gain code; band b is at this offset plus b.
    int MainGeq() const { return family_ == 1 ? 2176 : 1077; }
};

TEST_P(EditorEntryTest, TypedGainsTakeTheNearestCodeTiesLower)
{
    StartEditor(GetParam(), Bus::Main);
    // Codes are half-dB steps with 24 at 0 dB, so the code is 24 + 2 * dB limited to 0..48. "0.25"
    // gives 24.5, a tie that goes down to 24; "0.3" gives 24.6, so 25, shown as 0.5; "13" would be
    // 50 and stops at 48.
    const struct {
        const char* typed;
        const char* shown;
        int code;
    } cases[] = {{"0.25", "0", 24}, {"0.3", "0.5", 25}, {"13", "12", 48}, {"-20", "-12", 0}, {"3.5", "3.5", 31}};
    for (const auto& c : cases) {
        Enter(editor->TxtGeqGain(2), QString::fromLatin1(c.typed));
        EXPECT_EQ(Byte(MainGeq() + 2), c.code) << c.typed;
        EXPECT_EQ(editor->TxtGeqGain(2)->text(), c.shown) << c.typed;
        // The fader counts from the top: position 0 is +12 dB, so code 31 stands at position 17.
        EXPECT_EQ(editor->Knob(2)->position(), 48 - c.code) << c.typed;
    }
    WaitForAcks(5);
    ASSERT_FALSE(FramesOf(0x0D).empty());
    // The arguments are bus (0 for main), aux, band and code; the last entry, 3.5 dB, is code 31.
    EXPECT_EQ(FramesOf(0x0D).back(), Expected(0x0D, {0, 0, 2, 31, 0, 0, 0, 0}));

    sim->ClearLog();
    std::vector<qz::ui::PromptRecord> asked;
    const qz::ui::ScopedPromptAnswers answer([&](const qz::ui::PromptRecord& r) {
        asked.push_back(r);
        return qz::ui::PromptAnswer::Ok;
    });
    editor->TxtGeqGain(2)->textBox()->clear();
    // The letter is refused as it is typed, without Enter: the box shows "?", while the record
    // keeps 31 from the last valid entry and nothing is sent.
    qz::test::TypeChar(editor->TxtGeqGain(2)->textBox(), QChar(u'a'));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, "  Incorrect value");
    EXPECT_EQ(editor->TxtGeqGain(2)->text(), "?");
    EXPECT_EQ(Byte(MainGeq() + 2), 31);
    EXPECT_TRUE(sim->Log().empty());
    StopEditor();
}

TEST_P(EditorEntryTest, KnobDragSnapsToTheSliderSteps)
{
    StartEditor(GetParam(), Bus::Main);
    qz::ui::VerticalFader* knob = editor->Knob(4);
    const double edge = knob->knobLeadingEdge();
    const qz::ui::TwipsRect k = knob->knobRect();
    // Subtracting the fader's own origin turns the knob's rectangle into a point inside the
    // widget, which the mouse events take in pixels.
    const qz::ui::TwipsRect whole = qz::ui::TwipsGeometry(knob);
    QPointF at(qz::ui::TwipsToPixels(k.left - whole.left + k.width / 2), qz::ui::TwipsToPixels(k.top - whole.top + 20));
    qz::test::Press(knob, at);
    // Moves the pointer by just the distance that would bring the knob's leading edge to 1000
    // twips. That lies between two steps, so the knob must settle on the nearby one at 988.3.
    at.ry() += qz::ui::TwipsToPixels(1000 - edge);
    qz::test::Move(knob, at);
    qz::test::Release(knob, at);
    // Code 38 is (38 - 24) / 2 = 7 dB, fader position 10.
    EXPECT_EQ(Byte(MainGeq() + 4), 38);
    EXPECT_NEAR(knob->knobLeadingEdge(), 988.3, 0.05);
    EXPECT_EQ(editor->TxtGeqGain(4)->text(), "7");
    StopEditor();
}

TEST_P(EditorEntryTest, MarkerDragReadsTheGainBackAndTheReleaseSendsOnceMore)
{
    StartEditor(GetParam(), Bus::Main);
    // Puts the band at 0 dB first, so that the marker's starting height is known.
    editor->Console().Slider2_Change(3, 24);
    sim->ClearLog();
    qz::output_eq::EqEditorConsole& c = editor->Console();
    // At 0 dB the marker's centre is on the 0-dB line (2010); a pointer 275 twips above the
    // marker's top edge lifts it 335 twips: +5 dB at the curve's 67 twips per dB.
    EXPECT_FLOAT_EQ(c.Look().geq[3].marker.top, 2010.0f - 60.0f);
    c.Label5G_MouseDown(3);
    c.Label5G_MouseMove(3, -275);
    // +5 dB is ten half-dB steps above 24.
    EXPECT_EQ(Byte(MainGeq() + 3), 34);
    c.Label5G_MouseUp(3);
    // Far above the graph: +12 dB, the marker at that height.
    c.Label5G_MouseDown(3);
    c.Label5G_MouseMove(3, -5000);
    c.Label5G_MouseUp(3);
    EXPECT_EQ(Byte(MainGeq() + 3), 48);
    EXPECT_FLOAT_EQ(c.Look().geq[3].marker.top, 2010.0f - 12.0f * 67.0f - 60.0f);
    WaitForAcks(4);
    const auto sent = FramesOf(0x0D);
    // Two drags, each with one move and one release, make four frames. Arguments start at frame
    // byte 4, so byte 7 is the gain code.
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0][7], 34);
    EXPECT_EQ(sent[1][7], 34);
    EXPECT_EQ(sent[3][7], 48);

    // A double click on a knob: 0 dB, sent even when the band is already there.
    sim->ClearLog();
    qz::ui::VerticalFader* knob = editor->Knob(3);
    const qz::ui::TwipsRect k = knob->knobRect();
    const qz::ui::TwipsRect whole = qz::ui::TwipsGeometry(knob);
    const QPointF at(qz::ui::TwipsToPixels(k.left - whole.left + k.width / 2),
                     qz::ui::TwipsToPixels(k.top - whole.top + k.height / 2));
    qz::test::DoubleClick(knob, at);
    EXPECT_EQ(Byte(MainGeq() + 3), 24);
    WaitForAcks(1);
    ASSERT_FALSE(FramesOf(0x0D).empty());
    EXPECT_EQ(FramesOf(0x0D).back(), Expected(0x0D, {0, 0, 3, 24, 0, 0, 0, 0}));
    StopEditor();
}

TEST_P(EditorEntryTest, FilterFrequencyAndQEntries)
{
    StartEditor(GetParam(), Bus::Main);
    // Entries are limited to 20..20000 Hz. The frequency travels high byte first in frame bytes 8
    // and 9: 20 is 0x0014 and 20000 is 0x4E20.
    Enter(editor->TxtHpLpF(0), QStringLiteral("15"));
    EXPECT_EQ(editor->TxtHpLpF(0)->text(), "20");
    Enter(editor->TxtHpLpF(0), QStringLiteral("99999"));
    EXPECT_EQ(editor->TxtHpLpF(0)->text(), "20000");
    WaitForAcks(2);
    const Frames sent = FramesOf(0x24);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0][8], 0x00);
    EXPECT_EQ(sent[0][9], 0x14);
    EXPECT_EQ(sent[1][8], 0x4E);
    EXPECT_EQ(sent[1][9], 0x20);

    // An emptied frequency and Enter: a warning, nothing sent.
    sim->ClearLog();
    Enter(editor->TxtHpLpF(0), QString());
    EXPECT_TRUE(sim->Log().empty());

    Enter(editor->TxtEqQ(0), QStringLiteral("12.34"));
    EXPECT_EQ(editor->TxtEqQ(0)->code(), 120);
    StopEditor();
}

TEST_P(EditorEntryTest, PeqFlatKeepsABypassedBandAndSendsOnlyItsCommand)
{
    const int family = GetParam();
    StartMixer(family);
    const int gain0 = family == 1 ? 2167 : 1068;
    // The record is prepared before Open, since the editor reads it while loading. Zero switches
    // the parametric section on.
    Byte(family == 1 ? 2134 : 1035) = 0;
    // 152 is 128 + 24: the top bit marks the band as bypassed and the low seven bits hold its gain
    // code.
    Byte(gain0) = 152;
    Open(Bus::Main);
    const qz::ui::ScopedPromptAnswers yes([](const qz::ui::PromptRecord&) { return qz::ui::PromptAnswer::Yes; });
    Click(editor->LabelEqFlat());
    WaitForAcks(1);
    EXPECT_EQ(Byte(gain0), 152);
    EXPECT_EQ(FramesOf(0x09), (Frames{Expected(0x09, {1, 0, 0, 0, 0, 0, 0, 0})}));
    // Three log entries amount to one command, so Flat sent no separate band frames.
    EXPECT_EQ(sim->Log().size(), 3u); // the frame, its answer and the acknowledgement
    StopEditor();
}

TEST_P(EditorEntryTest, GraphScaleAndBandCaptions)
{
    StartEditor(GetParam(), Bus::Main);
    const auto& g = editor->Console().Geometry();
    // 67 twips per dB puts 0 dB at 30 * 67 = 2010, and three decades of 4640 span 20 Hz to 20 kHz.
    EXPECT_DOUBLE_EQ(g.levelScale, 67.0);
    EXPECT_DOUBLE_EQ(g.decadeWidth, 4640.0);
    EXPECT_DOUBLE_EQ(g.zeroDbLine, 2010.0);
    editor->InitLoadFormExternal();
    EXPECT_EQ(editor->LabelEqFreq(17)->text(), "1.0kHz");
    EXPECT_EQ(editor->LabelEqFreq(30)->text(), "20.0k");
    StopEditor();
}

// Without this instantiation no TEST_P case of the suite would run.
INSTANTIATE_TEST_SUITE_P(BothFamilies, EditorEntryTest, testing::Values(0, 1));
