// Typed values, drags and refused keys in the effects editor's fields, through the window's
// own controls: what the field shows afterwards and what the record holds.
#include "EfxEditorRig.h"

#include "platform/ui/ShapeSwitch.h"
#include "platform/ui/ValueField.h"
#include "screens/effects/EfxEditorTables.h"
#include "ui/TextRoutes.h"
#include "ui/WidgetEvents.h"

#include <QComboBox>
#include <QLineEdit>

using namespace qz::effects;
using qz::test::PressEnter;

namespace {

void Type(qz::ui::ValueField* field, const QString& text)
{
    field->textBox()->setText(text);
    PressEnter(field->textBox());
}

// One drag step per move: press, then moves 10 pixels up (or down) each.
void Drag(qz::ui::ValueField* field, int moves, bool up)
{
    QWidget* box = field->textBox();
    double y = 100;
    qz::test::Press(box, {5, y});
    for (int i = 0; i < moves; ++i) {
        y += up ? -10 : 10;
        qz::test::Move(box, {5, y});
    }
    qz::test::Release(box, {5, y});
}

} // namespace

TEST_F(EfxEditorRig, TypedParametersClampAndSnapToTheirSteps)
{
    SelectFamily(0);
    Record16().ModType = 0;
    Record16().RoomType = 0;
    struct Case {
        int par;
        const char* typed;
        int step;
        const char* shown;
    } cases[] = {
        {kParDensity, "50.5", 50, "50"},   {kParDensity, "50.6", 51, "51"},      {kParDensity, "-5", 0, "0"},
        {kParPreDelay, "0.025", 0, "0"},   {kParPreDelay, "0.03", 1, "0.05"},    {kParDelay, "700", 13600, "680"},
        {kParModRate, "0", 0, "0.01"},     {kParModRate, "8", 799, "8"},         {kParRevDecay, "0.525", 0, "0.5"},
        {kParRevDecay, "0.52", 0, "0.5"},  {kParRoomDecay, "9", 11, "1.5"},      {kParTremoloRate, "0.07", 6, "0.07"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Type(Editor().ParField(c.par), QString::fromLatin1(c.typed));
        EXPECT_EQ(Look().par[static_cast<size_t>(c.par)].step, c.step);
        EXPECT_EQ(Editor().ParField(c.par)->text(), QString::fromLatin1(c.shown));
    }
    EXPECT_EQ(Record16().RevDensity, 0);
    EXPECT_EQ(Record16().DlyMsHi * 256 + Record16().DlyMsLo, 680);
    EXPECT_EQ(Record16().RoomDecayIdx, 11);
    EXPECT_TRUE(qz::ui::PromptService::instance().history().empty());
}

TEST_F(EfxEditorRig, TypedRoomDecayUsesTheTableOfTheMemberShown)
{
    SelectFamily(1);
    Record28().RoomType = {0, 2};
    Editor();
    Click(Editor().MemberLabel(7)); // FX8, a large room
    Type(Editor().ParField(kParRoomDecay), QStringLiteral("3.5"));
    EXPECT_EQ(Editor().ParField(kParRoomDecay)->text(), "3.2");
    EXPECT_EQ(Record28().RoomDecayIdx[1], 11);
    Type(Editor().ParField(kParRoomDecay), QStringLiteral("2.55"));
    EXPECT_EQ(Record28().RoomDecayIdx[1], 7);
    EXPECT_EQ(Editor().ParField(kParRoomDecay)->text(), "2.5");
}

TEST_F(EfxEditorRig, RefusedKeysAndTextsStoreNothing)
{
    SelectFamily(0);
    Record16().RevDensity = 33;
    Editor();
    const Bytes before = RecordBytes();
    auto& prompts = qz::ui::PromptService::instance();

    qz::test::TypeChar(Editor().ParField(kParDensity)->textBox(), u'a');
    ASSERT_EQ(prompts.history().size(), 1u);
    EXPECT_EQ(prompts.history()[0].text, "  Incorrect value");
    EXPECT_EQ(prompts.history()[0].title, "Warning");
    EXPECT_TRUE(Editor().ParField(kParDensity)->text().endsWith(u'?'));

    // Enter on a text that is no number: the warning again, nothing applied.
    PressEnter(Editor().ParField(kParDensity)->textBox());
    EXPECT_EQ(prompts.history().size(), 2u);

    // A Q whose code leaves the 16-bit range is refused with the Q warning.
    Type(Editor().EqQField(0), QStringLiteral("3278"));
    ASSERT_EQ(prompts.history().size(), 3u);
    EXPECT_EQ(prompts.history()[2].text, "  Incorrect Q value");
    EXPECT_EQ(RecordBytes(), before);
}

// Against the mixer, by every way a text reaches a field. A "-2" is refused in the EQ Q field as
// its paste is (the field takes no "-"), and the Enter after it applies the Q the box showed,
// never the Q 0.3 of "-2". A rate "3" with its line end is applied at once only when the paste
// key brings it; dropped, middle-clicked or committed over a half-typed "0." it gives "0.3", and
// the mixer gets the modulation block (code 40) only on Enter.
TEST_F(EfxEditorRig, EveryRouteIntoTheQAndRateFieldsIsJudgedAsAPasteAndArrivingTextWaitsForEnter)
{
    constexpr int kModulation = 40;
    auto& prompts = qz::ui::PromptService::instance();
    for (int family : {0, 1}) {
        StartMixer(family);
        if (family == 1) {
            Record28().Efx1EqQ(0, 0) = Record28().Efx1EqQ(1, 0) = 11;
            Record28().ModType = {0, 0};
        } else {
            Record16().Efx1EqQ[0] = 11;
            Record16().ModType = 0;
        }
        PushRecordToMixer();
        const auto storedQ = [&] { return family == 1 ? Record28().Efx1EqQ(0, 0) : Record16().Efx1EqQ[0]; };
        for (const auto& route : qz::test::kTextRoutes) {
            SCOPED_TRACE(testing::Message() << "family " << family << ", " << route.name);
            const bool asked = route.source == qz::ui::TextSource::AskedPaste;
            editor.reset();
            QLineEdit* q = Editor().EqQField(0)->textBox();
            ASSERT_EQ(q->text(), "1.4");
            const Bytes before = RecordBytes();
            prompts.clearHistory();
            sim->ClearLog();
            q->end(false);

            qz::test::BringText(q, route.route, QStringLiteral("-2"));
            ASSERT_EQ(prompts.history().size(), 1u);
            EXPECT_EQ(prompts.history()[0].text, "  Incorrect Q value");
            EXPECT_EQ(q->text(), "1.4 ");
            EXPECT_EQ(RecordBytes(), before);
            EXPECT_EQ(FrameCount(), 0);
            PressEnter(q);
            EXPECT_EQ(storedQ(), 11);
            EXPECT_EQ(prompts.history().size(), 1u);
            WaitForAcks(FrameCount());
            EXPECT_EQ(RecordInDeviceOrder(), MixerMixBlock());

            QLineEdit* rate = Editor().ParField(kParModRate)->textBox();
            rate->setText(QStringLiteral("0."));
            sim->ClearLog();
            qz::test::BringText(rate, route.route, QStringLiteral("3\n"));
            EXPECT_EQ(rate->text(), asked ? "3" : "0.3");
            EXPECT_EQ(FramesOf(kModulation).size(), asked ? 1u : 0u);
            if (!asked) {
                PressEnter(rate);
                EXPECT_EQ(FramesOf(kModulation).size(), 1u);
            }
            EXPECT_EQ(Look().par[kParModRate].step, asked ? 299 : 29);
            WaitForAcks(FrameCount());
            EXPECT_EQ(RecordInDeviceOrder(), MixerMixBlock());
            EXPECT_EQ(prompts.history().size(), 1u);
        }
        editor.reset();
        StopMixer();
    }
}

TEST_F(EfxEditorRig, TypedEqValuesAndFrequencies)
{
    SelectFamily(0);
    Editor();
    Type(Editor().EqQField(0), QStringLiteral("12.345"));
    EXPECT_EQ(Record16().Efx1EqQ[0], 120);
    EXPECT_EQ(Editor().EqQField(0)->text(), "12.3");
    Type(Editor().EqQField(0), QStringLiteral("25"));
    EXPECT_EQ(Record16().Efx1EqQ[0], 197);
    EXPECT_EQ(Editor().EqQField(0)->text(), "20");
    Type(Editor().EqGainField(1), QStringLiteral("0.25"));
    EXPECT_EQ(Record16().Efx1EqGain[1] & 0x7F, 24);
    EXPECT_EQ(Editor().EqGainField(1)->text(), "0");
    Type(Editor().EqGainField(1), QStringLiteral("13"));
    EXPECT_EQ(Record16().Efx1EqGain[1] & 0x7F, 48);

    struct Case {
        const char* typed;
        int hz;
        const char* shown;
    } cases[] = {{"100.5", 100, "100.5"}, {"101.5", 102, "101.5"}, {"5", 20, "20"}, {"30000", 20000, "20000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Type(Editor().FilterField(3), QString::fromLatin1(c.typed));
        EXPECT_EQ(Record16().Efx3HPFreqHi * 256 + Record16().Efx3HPFreqLo, c.hz);
        EXPECT_EQ(Editor().FilterField(3)->text(), QString::fromLatin1(c.shown));
        Type(Editor().EqFreqField(4), QString::fromLatin1(c.typed));
        EXPECT_EQ(Record16().Efx2EqFreqHi * 256 + Record16().Efx2EqFreqLo, c.hz);
    }
}

TEST_F(EfxEditorRig, DragsStepAndStopAtTheirLimits)
{
    SelectFamily(0);
    Record16().ModType = 0;
    Editor();
    Type(Editor().ParField(kParDelay), QStringLiteral("679.5"));
    EXPECT_EQ(Look().par[kParDelay].step, 13590);
    Drag(Editor().ParField(kParDelay), 3, true);
    EXPECT_EQ(Look().par[kParDelay].step, 13600);
    Type(Editor().ParField(kParDelay), QStringLiteral("0.75"));
    Drag(Editor().ParField(kParDelay), 1, false);
    EXPECT_EQ(Look().par[kParDelay].step, 0);
    Type(Editor().ParField(kParModRate), QStringLiteral("7.96"));
    EXPECT_EQ(Look().par[kParModRate].step, 795);
    Drag(Editor().ParField(kParModRate), 1, true);
    EXPECT_EQ(Look().par[kParModRate].step, 799);
    EXPECT_EQ(Editor().ParField(kParModRate)->text(), "8");

    // A frequency box holding no number first takes the stored frequency back.
    Type(Editor().FilterField(1), QStringLiteral("1000"));
    Editor().FilterField(1)->textBox()->setText({});
    Drag(Editor().FilterField(1), 3, true);
    EXPECT_EQ(Editor().FilterField(1)->text(), "1003");
    EXPECT_EQ(Record16().Efx2HPFreqHi * 256 + Record16().Efx2HPFreqLo, 1003);

    // A type chosen while the box is empty applies the stored frequency with the new type.
    Editor().FilterField(1)->textBox()->setText({});
    QComboBox* combo = Editor().FilterCombo(1);
    emit combo->activated(2);
    EXPECT_EQ(Record16().Efx2HPType, 2);
    EXPECT_EQ(Editor().FilterField(1)->text(), "1003");
}
