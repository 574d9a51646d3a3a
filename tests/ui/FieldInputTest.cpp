// Every way a text reaches a value field (paste shortcut, drop, middle-click selection, input
// method) is judged by the one rule of a paste: what the field takes goes in, a line end at its
// end is its Enter on the pasted text alone, and a refused text is refused as a typed key is.
#include "platform/ui/FieldInput.h"
#include "platform/ui/PromptService.h"
#include "platform/ui/ValueField.h"
#include "ui/TextRoutes.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace qz::ui;
using qz::test::BringText;
using qz::test::kTextRoutes;

namespace {

PromptAnswer AnswerOk(const PromptRecord&)
{
    return PromptAnswer::Ok;
}

} // namespace

// A signed field whose code i is worth i - 50, over a half-typed "10" while it holds 3.
TEST(FieldInput, EveryRouteIntoAValueFieldIsJudgedAsAPaste)
{
    ScopedPromptAnswers answers(AnswerOk);
    auto& prompts = PromptService::instance();
    const struct {
        const char* brought;
        const char* textAfter;
        int code; // 53: nothing applied
        size_t warnings;
    } cases[] = {
        {"-5\r\n", "-5", 45, 0},  {"-5\n", "-5", 45, 0},    {"-5\r", "-5", 45, 0},   {"99\n", "50", 100, 0},
        {"7", "107", 53, 0},      {"1,5", "101.5", 53, 0},  {"abc\r\n", "10?", 53, 1}, {"1\b2", "10?", 53, 1},
        {"-5\r\n7", "10?", 53, 1}, {"\x16-5", "10?", 53, 1}, {"\r\n", "?", 53, 1},     {"-\n", "-?", 53, 1},
    };
    for (const auto& route : kTextRoutes) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << route.name << " " << testing::PrintToString(c.brought));
            prompts.clearHistory();
            ValueField field;
            field.setRange(0, 100);
            field.setTypedRange(-50, 50);
            field.setStepValues([](int i) { return i - 50.0; });
            field.setCode(53);
            field.setText(QStringLiteral("10"));
            field.textBox()->end(false);
            QSignalSpy changes(&field, &ValueField::userChanged);

            BringText(field.textBox(), route.route, QString::fromLatin1(c.brought));
            EXPECT_EQ(field.text(), QString::fromLatin1(c.textAfter));
            EXPECT_EQ(field.code(), c.code);
            EXPECT_EQ(changes.count(), c.code == 53 ? 0 : 1);
            EXPECT_EQ(prompts.history().size(), c.warnings);
        }
    }
}

// A frequency field types a refused text after the warning, unless it holds a control
// character; its Enter clamps the pasted number.
TEST(FieldInput, EveryRouteIntoAFrequencyFieldIsJudgedAsAPaste)
{
    ScopedPromptAnswers answers(AnswerOk);
    auto& prompts = PromptService::instance();
    const struct {
        const char* brought;
        const char* textAfter;
        bool applied;
        size_t warnings;
    } cases[] = {
        {"500\n", "500", true, 0},        {"30000\r\n", "20000", true, 0}, {"5", "105", false, 0},
        {"1k", "101k", false, 1},         {"1\b2", "10", false, 1},        {"1k\n", "10", false, 1},
        {"1.5", "101.5", false, 1},
    };
    for (const auto& route : kTextRoutes) {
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

            BringText(frequency.textBox(), route.route, QString::fromLatin1(c.brought));
            EXPECT_EQ(frequency.text(), QString::fromLatin1(c.textAfter));
            EXPECT_EQ(applied.count(), c.applied ? 1 : 0);
            EXPECT_EQ(prompts.history().size(), c.warnings);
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
