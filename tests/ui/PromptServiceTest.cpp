/*
 * Checks message boxes without showing any: with an answerer installed its reply is returned and
 * the prompt recorded, and without one the box fails the running test and returns its default
 * answer.
 */
#include "platform/ui/PromptService.h"

#include <gtest/gtest.h>

using namespace qz::ui;

TEST(PromptService, AnswererRepliesAndEveryPromptIsRecorded)
{
    ScopedPromptAnswers answers([](const PromptRecord& r) {
        // No differs from the Yes/No default, so getting it back proves the answerer was asked.
        return r.buttons == PromptButtons::YesNo ? PromptAnswer::No : PromptAnswer::Ok;
    });
    auto& prompts = PromptService::instance();
    EXPECT_EQ(prompts.ask("               Are you sure ? ", "Exit", PromptIcon::Question,
                          PromptButtons::YesNo),
              PromptAnswer::No);
    prompts.tell("Connection lost.", "Communication Error", PromptIcon::Critical);
    ASSERT_EQ(prompts.history().size(), 2u);
    EXPECT_EQ(prompts.history()[0].text, "               Are you sure ? ");
    EXPECT_EQ(prompts.history()[1].title, "Communication Error");
}

#include <gtest/gtest-spi.h>

TEST(PromptService, AnUnexpectedBoxFailsTheTestAndIsAnsweredWithItsDefault)
{
    // Starts as No, so the Yes expected below can only come from ask().
    PromptAnswer answer = PromptAnswer::No;
    // Catches the failure raised inside and passes only if there is exactly one, containing the
    // given text.
    EXPECT_NONFATAL_FAILURE(
        answer = PromptService::instance().ask("Overwrite?", "Save", PromptIcon::Question,
                                               PromptButtons::YesNo),
        "Unexpected message box \"Save\": \"Overwrite?\"");
    EXPECT_EQ(answer, PromptAnswer::Yes);
    EXPECT_NONFATAL_FAILURE(
        answer = PromptService::instance().ask("Go on?", "Q", PromptIcon::None, PromptButtons::OkCancel),
        "Go on?");
    EXPECT_EQ(answer, PromptAnswer::Ok);
}
