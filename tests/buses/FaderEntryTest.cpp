// The one fader mechanism of the bus screens: typed levels, the knob's travel and 0 dB place,
// the warning for keys that are no level, and the screen's events reaching the commit.
#include "FakeBusHost.h"
#include "platform/ui/PromptService.h"
#include "platform/ui/VerticalFader.h"
#include "screens/buses/DcaConsole.h"
#include "screens/buses/FrmBusGroup.h"
#include "screens/buses/MainOutConsole.h"
#include "screens/buses/ReturnConsole.h"
#include "ui/LevelBoxTexts.h"
#include "ui/TextRoutes.h"
#include "ui/WidgetEvents.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace qz::buses;
using qz::strips::LevelKeyOutcome;
using qz::ui::PromptAnswer;
using qz::ui::PromptRecord;
using qz::ui::ScopedPromptAnswers;

namespace {

constexpr int kEnter = 13;

qz::ui::ScopedPromptAnswers AnswerOk()
{
    return ScopedPromptAnswers([](const PromptRecord&) { return PromptAnswer::Ok; });
}

} // namespace

// Enter applies the typed level through the nearest code, the top of the range and -90.5 dB
// as limits, then sends it and shows the code's own text.
TEST(FaderEntry, TypedLevelsTakeTheNearestCode)
{
    const struct {
        const char* typed;
        bool returnStrip; // 131 steps, 0 dB at the top
        int code;
        const char* shown;
    } cases[] = {
        {"-10.1", false, 81, "-10"}, {"-10.25", false, 80, "-10.5"}, {"-90.4", false, 0, "-00"},
        {"13", false, 191, "12"},    {"-12.3", false, 76, "-12.5"},  {"-95", false, 0, "-00"},
        {"0", false, 131, "0"},      {"5", true, 131, "0"},          {"-100", true, 0, "-00"},
        {"-10.1", true, 81, "-10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        FakeBusHost host;
        if (c.returnStrip) {
            ReturnConsole returns(host, 0);
            EXPECT_EQ(returns.FaderKeyPress(2, kEnter, QString::fromLatin1(c.typed)), LevelKeyOutcome::Swallow);
            EXPECT_EQ(host.image->DeviceState16[0].EfxRtn[2], c.code);
            EXPECT_EQ(returns.Faders().Look(2).text, c.shown);
            EXPECT_EQ(host.sent, (std::vector<Sent>{Cmd(1, 11, c.code, 2)}));
        } else {
            DcaConsole dca(host);
            EXPECT_EQ(dca.FaderKeyPress(1, kEnter, QString::fromLatin1(c.typed)), LevelKeyOutcome::Swallow);
            EXPECT_EQ(host.image->DeviceState16[0].DcaFader[1], c.code);
            EXPECT_EQ(dca.Faders().Look(1).text, c.shown);
            EXPECT_EQ(host.sent, (std::vector<Sent>{Cmd(1, 28, c.code, 1)}));
        }
    }
}

TEST(FaderEntry, KeysThatAreNoLevelWarnAndTypeAQuestionMark)
{
    auto answers = AnswerOk();
    FakeBusHost host;
    DcaConsole dca(host);
    host.image->DeviceState16[0].DcaFader[0] = 100;

    EXPECT_EQ(dca.FaderKeyPress(0, '7', "-"), LevelKeyOutcome::Pass);
    EXPECT_EQ(dca.FaderKeyPress(0, ',', "-7"), LevelKeyOutcome::InsertDot);
    EXPECT_EQ(dca.FaderKeyPress(0, 'a', "-7"), LevelKeyOutcome::InsertQuestion);
    for (const char* text : {"", "-", "1-2", "-7?"})
        EXPECT_EQ(dca.FaderKeyPress(0, kEnter, QString::fromLatin1(text)), LevelKeyOutcome::InsertQuestion) << text;

    const auto& history = qz::ui::PromptService::instance().history();
    ASSERT_EQ(history.size(), 5u);
    EXPECT_EQ(history[0].text, QStringLiteral("  Incorrect value"));
    EXPECT_EQ(history[0].title, QStringLiteral("Warning"));
    EXPECT_TRUE(host.sent.empty());
    EXPECT_EQ(host.image->DeviceState16[0].DcaFader[0], 100);

    // While the program sets controls every key is taken as typed.
    host.controlsBeingSet = true;
    EXPECT_EQ(dca.FaderKeyPress(0, 'a', "x"), LevelKeyOutcome::Pass);
    EXPECT_EQ(dca.FaderKeyPress(0, kEnter, "-3"), LevelKeyOutcome::Pass);
    EXPECT_EQ(history.size(), 5u);
    EXPECT_TRUE(host.sent.empty());
}

// The knob's Top follows position / steps along its travel, the fraction kept: 0 dB is
// position 60 of 191 on both travels.
TEST(FaderEntry, ZeroDecibelKnobPlaceOnBothTravels)
{
    FakeBusHost host;
    DcaConsole dca(host);
    MainOutConsole mainOut(host);
    dca.FaderUserMoved(0, 60);
    mainOut.FaderUserMoved(0, 60);
    EXPECT_NEAR(dca.Faders().Look(0).knobTop, 2072.77, 0.005);
    EXPECT_NEAR(mainOut.Faders().Look(0).knobTop, 1659.06, 0.005);
    EXPECT_EQ(dca.Faders().Look(0).text, "0");
    dca.FaderUserMoved(0, 191);
    EXPECT_DOUBLE_EQ(dca.Faders().Look(0).knobTop, 3760.0);
    EXPECT_EQ(dca.Faders().Look(0).text, "-00");
}

// On the screen: a double click sets 0 dB (not while the program sets controls), a drag above
// the travel stops at the top, and Enter in the box applies the typed level.
TEST(FaderEntry, ScreenEventsReachTheCommit)
{
    FakeBusHost host;
    FrmBusGroup screen(host);
    screen.Form_Load();
    host.Clear();
    qz::ui::VerticalFader* knob = screen.Fader(2).knob;
    const auto knobCentre = [&] {
        const qz::ui::TwipsRect r = knob->knobRect();
        const qz::ui::TwipsRect area = qz::ui::TwipsGeometry(knob);
        return QPointF(qz::ui::TwipsToPixels(r.left - area.left + r.width / 2),
                       qz::ui::TwipsToPixels(r.top - area.top + r.height / 2));
    };

    host.controlsBeingSet = true;
    qz::test::DoubleClick(knob, knobCentre());
    EXPECT_TRUE(host.sent.empty());
    host.controlsBeingSet = false;
    qz::test::DoubleClick(knob, knobCentre());
    ASSERT_FALSE(host.sent.empty());
    EXPECT_EQ(host.sent.back(), Cmd(1, 28, 131, 2));
    EXPECT_EQ(screen.Fader(2).box->text(), QStringLiteral("0"));

    host.Clear();
    const QPointF grab = knobCentre();
    qz::test::Press(knob, grab);
    qz::test::Move(knob, grab - QPointF(0, 400));
    qz::test::Release(knob, grab - QPointF(0, 400));
    ASSERT_EQ(host.sent.size(), 1u);
    EXPECT_EQ(host.sent[0], Cmd(1, 28, 191, 2));
    EXPECT_EQ(host.image->DeviceState16[0].DcaFader[2], 191);

    host.Clear();
    QLineEdit* box = screen.Fader(2).box;
    box->setText(QStringLiteral("-12"));
    box->setFocus();
    qz::test::TypeChar(box, QChar(u','));
    qz::test::TypeChar(box, QChar(u'3'));
    EXPECT_EQ(box->text(), QStringLiteral("-12.3"));
    qz::test::PressEnter(box);
    EXPECT_EQ(host.sent, (std::vector<Sent>{Cmd(1, 28, 76, 2)}));
    EXPECT_EQ(box->text(), QStringLiteral("-12.5"));

    // Select all edits without a word; a pasted letter is refused as a typed one.
    const ScopedPromptAnswers answers = AnswerOk();
    qz::ui::PromptService::instance().clearHistory();
    qz::test::PressShortcut(box, QKeySequence::SelectAll);
    EXPECT_EQ(box->selectedText(), QStringLiteral("-12.5"));
    EXPECT_TRUE(qz::ui::PromptService::instance().history().empty());
    QGuiApplication::clipboard()->setText(QStringLiteral("a"));
    qz::test::PressShortcut(box, QKeySequence::Paste);
    EXPECT_EQ(box->text(), QStringLiteral("?"));
    EXPECT_EQ(qz::ui::PromptService::instance().history().size(), 1u);
}

// A bus fader's box judges every text that reaches it as the strips' boxes do: a cell pasted by
// the paste key with its line end is applied alone, over a half-typed "-1"; a text that arrives
// otherwise goes in at the caret without its line end and is sent only on Enter; a refused one
// changes nothing.
TEST(FaderEntry, EveryRouteIntoTheBoxIsJudgedAsAPasteAndArrivingTextWaitsForEnter)
{
    const ScopedPromptAnswers answers = AnswerOk();
    FakeBusHost host;
    FrmBusGroup screen(host);
    screen.Form_Load();
    qz::test::TryEveryLevelBoxCase(
        screen.Fader(2).box, [&] { host.Clear(); },
        [&](int code) { EXPECT_EQ(host.sent, code < 0 ? std::vector<Sent>{} : std::vector<Sent>{Cmd(1, 28, code, 2)}); });
}
