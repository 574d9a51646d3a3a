// The file dialog the program shows: its filter caption as given, the files it lists, and the
// file a save writes.
#include "platform/ui/FileDialogService.h"
#include "platform/ui/PromptService.h"
#include "support/FileDialogListing.h"

#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <deque>
#include <set>

using namespace qz::ui;
using qz::test::ListedNames;

namespace {

// Every file is created empty, since only names matter here. The listing is compared as a whole
// set, so a wrongly listed other.q28 or notes.txt fails the test just as a missing live.q16 does.
TEST(FileDialogService, FilterListsItsFilesWhateverTheCaseOfTheExtension)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const char* name : {"live.q16", "SHOW.Q16", "Mixed.Q16", "other.q28", "notes.txt"}) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    for (FileDialogMode mode : {FileDialogMode::Open, FileDialogMode::Save}) {
        // The two captions differ only in the blank before the bracket, and nameFilters() must
        // give each back unchanged.
        const QString filter = mode == FileDialogMode::Open ? QStringLiteral("file program (*.Q16)")
                                                            : QStringLiteral("file program(*.Q16)");
        const auto dialog = MakeFileDialog({mode, folder.path(), filter});
        EXPECT_EQ(dialog->nameFilters(), QStringList{filter});
        EXPECT_EQ(dialog->acceptMode(), mode == FileDialogMode::Save ? QFileDialog::AcceptSave
                                                                     : QFileDialog::AcceptOpen);
        // QFileDialog would add a default suffix to a typed name by itself; this request names no
        // extension, so none may be set.
        EXPECT_TRUE(dialog->defaultSuffix().isEmpty());
        // The name typed may lack its extension: the question is choose()'s, about the file written.
        EXPECT_TRUE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
        EXPECT_EQ(ListedNames(*dialog, 3),
                  (std::set<QString>{QStringLiteral("live.q16"), QStringLiteral("SHOW.Q16"), QStringLiteral("Mixed.Q16")}));
    }
}

TEST(FileDialogService, ASavedNameWithoutAnExtensionGetsTheFilters)
{
    // Trailing dots go first, then a name with no extension left gets the given one: "gig.."
    // becomes "gig" and then "gig.q16", while "gig.txt." only loses its dot. A dot in a folder
    // name, as in "/my.shows/gig", does not count as an extension, and an empty extension adds
    // nothing.
    struct Case {
        const char* typed;
        const char* extension;
        const char* written;
    } const cases[] = {
        {"/p/gig28", "q28", "/p/gig28.q28"},
        {"/p/mygeq", "Gmp", "/p/mygeq.Gmp"},
        {"/p/gig.", "q16", "/p/gig.q16"},
        {"/p/gig..", "q16", "/p/gig.q16"},
        {"/p/gig.txt", "q16", "/p/gig.txt"},
        {"/p/gig.txt.", "q16", "/p/gig.txt"},
        {"/p/GIG.Q28", "q28", "/p/GIG.Q28"},
        {"/p/gig.q28", "q28", "/p/gig.q28"},
        {"/my.shows/gig", "q16", "/my.shows/gig.q16"},
        {"/p/gig", "", "/p/gig"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WithExtension(QString::fromLatin1(c.typed), QString::fromLatin1(c.extension)),
                  QString::fromLatin1(c.written))
            << c.typed;
}

// The answers a test gives in turn; empty (cancel) once they run out.
struct Answers {
    std::deque<QString> files;
    QString next()
    {
        // Calling front() on an empty deque is undefined, so this check must come first.
        if (files.empty())
            return {};
        QString file = files.front();
        files.pop_front();
        return file;
    }
};

TEST(FileDialogService, TheReplaceQuestionIsAboutTheFileWritten)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString typed = folder.filePath(QStringLiteral("gig28"));
    const QString written = folder.filePath(QStringLiteral("gig28.q28"));
    const FileDialogRequest save{FileDialogMode::Save, folder.path(), QStringLiteral("file program(*.Q28)"),
                                 QStringLiteral("q28")};
    // Captured by reference, so assigning to it later changes the reply without installing a new
    // answerer.
    PromptAnswer replace = PromptAnswer::No;
    ScopedPromptAnswers prompts([&](const PromptRecord&) { return replace; });
    Answers answers;
    ScopedFileDialogAnswers files([&](const FileDialogRequest&) { return answers.next(); });
    // A reference to the running history: the counts below add up over the whole test, 0, then 1,
    // then 2.
    const auto& asked = PromptService::instance().history();

    // An older file of the typed name is not the one written: nothing to ask.
    QFile old(typed);
    // Opening for writing is what creates the file on disk.
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    answers.files = {typed};
    EXPECT_EQ(FileDialogService::instance().choose(save), written);
    EXPECT_TRUE(asked.empty());

    QFile existing(written);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    // No: the dialog comes again with that file selected; cancelled there, nothing is chosen.
    answers.files = {typed};
    // One queued name serves two showings: the first returns it, No brings the dialog back, and
    // the emptied queue then cancels.
    EXPECT_EQ(FileDialogService::instance().choose(save), QString());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, QStringLiteral("gig28.q28 already exists.\nDo you want to replace it?"));
    EXPECT_EQ(asked[0].buttons, PromptButtons::YesNo);
    const auto& shown = FileDialogService::instance().history();
    // One showing for the first save and two for the refused one.
    ASSERT_EQ(shown.size(), 3u);
    // The repeated request carries the full path of the file in its folder field, extension
    // included.
    EXPECT_EQ(shown[2].folder, written);

    replace = PromptAnswer::Yes;
    answers.files = {typed};
    EXPECT_EQ(FileDialogService::instance().choose(save), written);
    EXPECT_EQ(asked.size(), 2u);

    // Opening takes the name as chosen and asks nothing.
    FileDialogRequest open = save;
    // The copy still holds the extension q28, yet choose() must return the bare typed name in this
    // mode. Both files exist by now, so a replace question would show up in the count.
    open.mode = FileDialogMode::Open;
    answers.files = {typed};
    EXPECT_EQ(FileDialogService::instance().choose(open), typed);
    EXPECT_EQ(asked.size(), 2u);
}

}  // namespace
