// The file dialog the program shows: its filter caption as given, and the files it lists.
#include "platform/ui/FileDialogService.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileDialog>
#include <QListView>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <set>

using namespace qz::ui;

namespace {

// The names the dialog's list shows once its folder has been read (at most 30 seconds: the
// bound only matters on a loaded machine).
std::set<QString> ListedNames(QFileDialog& dialog, std::size_t expected)
{
    auto* view = dialog.findChild<QListView*>(QStringLiteral("listView"));
    if (view == nullptr)
        return {};
    std::set<QString> names;
    const QDeadlineTimer deadline(30000);
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        names.clear();
        const QModelIndex root = view->rootIndex();
        for (int row = 0; row < view->model()->rowCount(root); ++row)
            names.insert(view->model()->index(row, 0, root).data().toString());
    } while (names.size() < expected && !deadline.hasExpired());
    return names;
}

TEST(FileDialogService, FilterListsItsFilesWhateverTheCaseOfTheExtension)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const char* name : {"live.q16", "SHOW.Q16", "Mixed.Q16", "other.q28", "notes.txt"}) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    for (FileDialogMode mode : {FileDialogMode::Open, FileDialogMode::Save}) {
        const QString filter = mode == FileDialogMode::Open ? QStringLiteral("file program (*.Q16)")
                                                            : QStringLiteral("file program(*.Q16)");
        const auto dialog = MakeFileDialog({mode, folder.path(), filter});
        EXPECT_EQ(dialog->nameFilters(), QStringList{filter});
        EXPECT_EQ(dialog->acceptMode(), mode == FileDialogMode::Save ? QFileDialog::AcceptSave
                                                                     : QFileDialog::AcceptOpen);
        EXPECT_TRUE(dialog->defaultSuffix().isEmpty());
        EXPECT_EQ(ListedNames(*dialog, 3),
                  (std::set<QString>{QStringLiteral("live.q16"), QStringLiteral("SHOW.Q16"), QStringLiteral("Mixed.Q16")}));
    }
}

}  // namespace
