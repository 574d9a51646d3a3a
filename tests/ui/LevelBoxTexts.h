#pragma once
// The texts every level box (an input strip's, a bus fader's) is tried with, by every route a
// text reaches it: what the box shows, what it sends and how many warnings follow, after the paste
// key, after the same text arrives otherwise, and after the engineer's Enter that follows an
// arrived one. The box holds a half-typed "-1" each time, so a text applied is never joined to it
// and the box's old text (-1 dB, code 126) is never sent in its place.

#include "platform/ui/PromptService.h"
#include "ui/TextRoutes.h"

#include <QLineEdit>
#include <gtest/gtest.h>

#include <functional>

namespace qz::test {

struct LevelBoxOutcome {
    const char* text;
    int sentCode; // -1: nothing sent
    size_t warnings;
};

struct LevelBoxCase {
    const char* brought;
    LevelBoxOutcome pasteKey;
    LevelBoxOutcome arrived;   // a drop, a middle click, an input method's commit
    LevelBoxOutcome thenEnter; // the engineer's Enter after the arrived text
};

inline constexpr LevelBoxCase kLevelBoxCases[] = {
    {"-5\r\n", {"-5", 106, 0}, {"-1-5", -1, 0}, {"-1-5?", -1, 1}},
    {"-5\n", {"-5", 106, 0}, {"-1-5", -1, 0}, {"-1-5?", -1, 1}},
    {"+12\r", {"12", 191, 0}, {"-1+12", -1, 0}, {"-1+12?", -1, 1}},
    {"3\n", {"3", 146, 0}, {"-13", -1, 0}, {"-13", 75, 0}},
    {"7", {"-17", -1, 0}, {"-17", -1, 0}, {"-17", 67, 0}},
    {"abc\r\n", {"-1?", -1, 1}, {"-1?", -1, 1}, {"-1??", -1, 2}},
    {"1\b2\n", {"-1?", -1, 1}, {"-1?", -1, 1}, {"-1??", -1, 2}},
    {"-5\r\n7", {"-1?", -1, 1}, {"-1?", -1, 1}, {"-1??", -1, 2}},
    {"\x16-5", {"-1?", -1, 1}, {"-1?", -1, 1}, {"-1??", -1, 2}},
    {"\r\n", {"?", -1, 1}, {"-1", -1, 0}, {"-1", 126, 0}},
    {"-\n", {"-?", -1, 1}, {"-1-", -1, 0}, {"-1-?", -1, 1}},
};

// Tries every case by every route. `clearSent` forgets what the box sent; `expectSent` checks
// that it sent the level code given, or nothing for -1.
inline void TryEveryLevelBoxCase(QLineEdit* box, const std::function<void()>& clearSent,
                                 const std::function<void(int sentCode)>& expectSent)
{
    auto& prompts = ui::PromptService::instance();
    const auto expect = [&](const LevelBoxOutcome& outcome) {
        EXPECT_EQ(box->text(), QString::fromLatin1(outcome.text));
        expectSent(outcome.sentCode);
        EXPECT_EQ(prompts.history().size(), outcome.warnings);
    };
    for (const NamedRoute& route : kTextRoutes) {
        const bool asked = route.source == ui::TextSource::AskedPaste;
        for (const LevelBoxCase& c : kLevelBoxCases) {
            SCOPED_TRACE(testing::Message() << route.name << " " << testing::PrintToString(c.brought));
            clearSent();
            prompts.clearHistory();
            box->setText(QStringLiteral("-1"));
            BringText(box, route.route, QString::fromLatin1(c.brought));
            expect(asked ? c.pasteKey : c.arrived);
            if (asked)
                continue;
            PressEnter(box);
            expect(c.thenEnter);
        }
    }
}

} // namespace qz::test
