// Every way a text reaches a value field (paste shortcut, drop, middle-click selection, input
// method) is judged by the one rule of a paste: what the field takes goes in, and a refused text
// is refused as a typed key is. Only the paste key's line end is its Enter, on the pasted text
// alone; a text that arrives otherwise goes in at the caret without its line end and waits for
// the engineer's Enter.
#include "platform/ui/FieldInput.h"
#include "platform/ui/PromptService.h"
#include "platform/ui/ValueField.h"
#include "ui/TextRoutes.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace qz::ui;
using qz::test::BringText;
using qz::test::BringTextAt;
using qz::test::kTextRoutes;
using qz::test::PressEnter;

namespace {

PromptAnswer AnswerOk(const PromptRecord&)
{
    return PromptAnswer::Ok;
}

// A signed field whose code i is worth i - 50 (typed -50..50), over a half-typed "-1", the caret
// at its end, while it holds 3.
struct SignedField {
    SignedField()
    {
        field.setRange(0, 100);
        field.setTypedRange(-50, 50);
        field.setStepValues([](int i) { return i - 50.0; });
        field.setCode(53);
    }
    ValueField field;
    QSignalSpy changes{&field, &ValueField::userChanged};
};

// What the field shows and applied after a text came, and the warnings so far.
struct Outcome {
    const char* text;
    int code; // -1: nothing applied
    size_t warnings;
};

void ExpectOutcome(SignedField& f, const Outcome& expected)
{
    EXPECT_EQ(f.field.text(), QString::fromLatin1(expected.text));
    EXPECT_EQ(f.changes.count(), expected.code < 0 ? 0 : 1);
    EXPECT_EQ(f.field.code(), expected.code < 0 ? 53 : expected.code);
    EXPECT_EQ(PromptService::instance().history().size(), expected.warnings);
}

} // namespace

TEST(FieldInput, EveryRouteIntoAValueFieldIsJudgedAsAPasteAndArrivingTextWaitsForEnter)
{
    ScopedPromptAnswers answers(AnswerOk);
    const struct {
        const char* brought;
        Outcome pasteKey;
        Outcome arrived;   // a drop, a middle click, an input method's commit
        Outcome thenEnter; // the engineer's Enter after the arrived text
    } cases[] = {
        {"-5\r\n", {"-5", 45, 0}, {"-1-5", -1, 0}, {"-1-5?", -1, 1}},
        {"-5\n", {"-5", 45, 0}, {"-1-5", -1, 0}, {"-1-5?", -1, 1}},
        {"-5\r", {"-5", 45, 0}, {"-1-5", -1, 0}, {"-1-5?", -1, 1}},
        {"3\n", {"3", 53, 0}, {"-13", -1, 0}, {"-13", 37, 0}},
        {"99\n", {"50", 100, 0}, {"-199", -1, 0}, {"-50", 0, 0}},
        {"7", {"-17", -1, 0}, {"-17", -1, 0}, {"-17", 33, 0}},
        {"1,5", {"-11.5", -1, 0}, {"-11.5", -1, 0}, {"-11.5", 38, 0}},
        {"abc\r\n", {"-1?", -1, 1}, {"-1?", -1, 1}, {"-1??", -1, 2}},
        {"1\b2", {"-1?", -1, 1}, {"-1?", -1, 1}, {"-1??", -1, 2}},
        {"-5\r\n7", {"-1?", -1, 1}, {"-1?", -1, 1}, {"-1??", -1, 2}},
        {"\x16-5", {"-1?", -1, 1}, {"-1?", -1, 1}, {"-1??", -1, 2}},
        {"\r\n", {"?", -1, 1}, {"-1", -1, 0}, {"-1", 49, 0}},
        {"-\n", {"-?", -1, 1}, {"-1-", -1, 0}, {"-1-?", -1, 1}},
    };
    for (const auto& route : kTextRoutes) {
        const bool asked = route.source == TextSource::AskedPaste;
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << route.name << " " << testing::PrintToString(c.brought));
            PromptService::instance().clearHistory();
            SignedField f;
            f.field.setText(QStringLiteral("-1"));
            f.field.textBox()->end(false);

            BringText(f.field.textBox(), route.route, QString::fromLatin1(c.brought));
            ExpectOutcome(f, asked ? c.pasteKey : c.arrived);
            if (asked)
                continue;
            PressEnter(f.field.textBox());
            ExpectOutcome(f, c.thenEnter);
        }
    }
}

// A text dropped or middle-clicked goes in where it is let go, also before the box's text, and
// an input method's commit at the caret; it waits there for Enter.
TEST(FieldInput, ArrivingTextGoesInWhereItLands)
{
    ScopedPromptAnswers answers(AnswerOk);
    PromptService::instance().clearHistory();
    for (const auto& route : kTextRoutes) {
        if (route.source == TextSource::AskedPaste)
            continue;
        SCOPED_TRACE(route.name);
        SignedField f;
        f.field.resize(200, 30);
        QLineEdit* box = f.field.textBox();
        f.field.setText(QStringLiteral("10"));
        box->end(false);
        const QPointF leftOfTheText(1, box->height() / 2.0);
        if (route.route == qz::test::TextRoute::InputMethod) {
            box->home(false);
            BringText(box, route.route, QStringLiteral("-\n"));
        } else {
            BringTextAt(box, route.route, QStringLiteral("-\n"), leftOfTheText);
        }
        ExpectOutcome(f, {"-10", -1, 0});
        PressEnter(box);
        ExpectOutcome(f, {"-10", 40, 0});
    }
}

// The field's box has no menu of its own: its Paste would put the clipboard in unjudged.
TEST(FieldInput, ARightClickOffersNoPastePastTheJudgement)
{
    ScopedPromptAnswers answers(AnswerOk);
    PromptService::instance().clearHistory();
    SignedField f;
    f.field.setText(QStringLiteral("-1"));
    f.field.show();
    QGuiApplication::clipboard()->setText(QStringLiteral("-5\r\n"));
    EXPECT_FALSE(qz::test::PasteFromRightClickMenu(f.field.textBox()));
    ExpectOutcome(f, {"-1", -1, 0});
}

// A frequency field types a refused text after the warning, unless it holds a control
// character; the paste key's Enter clamps the pasted number, an arrived text waits for the
// engineer's.
TEST(FieldInput, EveryRouteIntoAFrequencyFieldIsJudgedAsAPasteAndArrivingTextWaitsForEnter)
{
    ScopedPromptAnswers answers(AnswerOk);
    auto& prompts = PromptService::instance();
    struct Shown {
        const char* text;
        bool applied;
        size_t warnings;
    };
    const struct {
        const char* brought;
        Shown pasteKey;
        Shown arrived;
        Shown thenEnter;
    } cases[] = {
        {"500\n", {"500", true, 0}, {"10500", false, 0}, {"10500", true, 0}},
        {"30000\r\n", {"20000", true, 0}, {"1030000", false, 0}, {"20000", true, 0}},
        {"5", {"105", false, 0}, {"105", false, 0}, {"105", true, 0}},
        {"1k", {"101k", false, 1}, {"101k", false, 1}, {"101k", false, 2}},
        {"1\b2", {"10", false, 1}, {"10", false, 1}, {"20", true, 1}},
        {"1k\n", {"10", false, 1}, {"10", false, 1}, {"20", true, 1}},
        {"1.5", {"101.5", false, 1}, {"101.5", false, 1}, {"101.5", true, 1}},
    };
    for (const auto& route : kTextRoutes) {
        const bool asked = route.source == TextSource::AskedPaste;
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << route.name << " " << testing::PrintToString(c.brought));
            prompts.clearHistory();
            ValueField frequency;
            frequency.setKind(ValueField::Kind::Text);
            frequency.setKeySet(KeySet::C);
            frequency.setReplacementKey(std::nullopt);
            frequency.setTypedRange(20, 20000);
            frequency.setText(QStringLiteral("10"));
            frequency.textBox()->end(false);
            QSignalSpy applied(&frequency, &ValueField::textApplied);
            const auto expect = [&](const Shown& shown) {
                EXPECT_EQ(frequency.text(), QString::fromLatin1(shown.text));
                EXPECT_EQ(applied.count(), shown.applied ? 1 : 0);
                EXPECT_EQ(prompts.history().size(), shown.warnings);
            };

            BringText(frequency.textBox(), route.route, QString::fromLatin1(c.brought));
            expect(asked ? c.pasteKey : c.arrived);
            if (asked)
                continue;
            PressEnter(frequency.textBox());
            expect(c.thenEnter);
        }
    }
}

// A box that shows a name and takes no typing takes no text by any route either (the window
// system sends no input method's text to a read-only box).
TEST(FieldInput, AReadOnlyBoxTakesNoText)
{
    ScopedPromptAnswers answers(AnswerOk);
    for (const auto& route : kTextRoutes) {
        if (route.route == qz::test::TextRoute::InputMethod)
            continue;
        SCOPED_TRACE(route.name);
        PromptService::instance().clearHistory();
        ValueField type;
        type.setTypedEntryEnabled(false);
        type.textBox()->setReadOnly(true);
        type.setText(QStringLiteral("Peak"));
        BringText(type.textBox(), route.route, QStringLiteral("5\n"));
        BringText(type.textBox(), route.route, QStringLiteral("x"));
        EXPECT_EQ(type.text(), "Peak");
        EXPECT_TRUE(PromptService::instance().history().empty());
    }
}

// An input method's composing text is shown unjudged, only what it commits is judged; the commit
// ends the composing as it does in any box.
TEST(FieldInput, AnInputMethodComposesUnjudgedAndItsCommitIsJudged)
{
    ScopedPromptAnswers answers(AnswerOk);
    PromptService::instance().clearHistory();
    const auto caretX = [](const ValueField& field) {
        return field.textBox()->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
    };
    ValueField field;
    field.setText(QStringLiteral("1"));
    field.textBox()->end(false);
    const int caretBefore = caretX(field);
    QInputMethodEvent composing(QStringLiteral("xyz"), {});
    QApplication::sendEvent(field.textBox(), &composing);
    EXPECT_EQ(field.text(), "1");
    EXPECT_GT(caretX(field), caretBefore); // the caret stands after the composing text
    EXPECT_TRUE(PromptService::instance().history().empty());

    QInputMethodEvent fullWidth(QString(), {});
    fullWidth.setCommitString(QString(QChar(0xFF12))); // a full-width "2"
    QApplication::sendEvent(field.textBox(), &fullWidth);
    EXPECT_EQ(field.text(), "1?");
    EXPECT_EQ(PromptService::instance().history().size(), 1u);
    ValueField shown;
    shown.setText(QStringLiteral("1?"));
    shown.textBox()->end(false);
    EXPECT_EQ(caretX(field), caretX(shown)); // nothing composed is left

    QInputMethodEvent digit(QString(), {});
    digit.setCommitString(QStringLiteral("2"));
    QApplication::sendEvent(field.textBox(), &digit);
    EXPECT_EQ(field.text(), "1?2");
    EXPECT_EQ(PromptService::instance().history().size(), 1u);
}
