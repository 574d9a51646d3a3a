/*
 * Polls a file dialog's list view while running the event loop, because the rows arrive through
 * events; a dialog without that view gives an empty set.
 */
#include "support/FileDialogListing.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QListView>

namespace qz::test {

std::set<QString> ListedNames(QFileDialog& dialog, std::size_t expected)
{
    auto* view = dialog.findChild<QListView*>(QStringLiteral("listView"));
    if (view == nullptr)
        return {};
    std::set<QString> names;
    const QDeadlineTimer deadline(30000);
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // Each pass starts afresh, so names from an earlier state of the list do not remain.
        names.clear();
        const QModelIndex root = view->rootIndex();
        for (int row = 0; row < view->model()->rowCount(root); ++row)
            names.insert(view->model()->index(row, 0, root).data().toString());
    } while (names.size() < expected && !deadline.hasExpired());
    return names;
}

} // namespace qz::test
