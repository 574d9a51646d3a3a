/*
 * Runs the choice of a file to open or save, up to the question about replacing one. choose() gets
 * a name from ask(), completes it with WithExtension in save mode, and loops until the name is
 * free, its replacement is agreed to or the user gives up. ask() takes the name from the installed
 * answerer, else from the default one, else from a real dialog. The answerers and the history live
 * in the single shared service, so what a test sets there holds for later callers too.
 */
#include "platform/ui/FileDialogService.h"

#include "platform/ui/PromptService.h"

#include <QFileDialog>
#include <QFileInfo>

namespace qz::ui {

namespace {

PromptAnswer AskToReplace(const QString& file, QWidget* parent)
{
    const QString text =
        QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(file).fileName());
    return PromptService::instance().ask(text, QStringLiteral("Confirm Save As"), PromptIcon::Warning,
                                         PromptButtons::YesNo, parent);
}

} // namespace

QString WithExtension(const QString& path, const QString& extension)
{
    // Without a "/" lastIndexOf gives -1, so the name starts at 0 and is the whole path.
    const qsizetype nameStart = path.lastIndexOf(u'/') + 1;
    QString name = path.mid(nameStart);
    // A name's trailing dots end it, as they do on the desktop the files come from.
    while (name.endsWith(u'.'))
        name.chop(1);
    // With nothing left of the name (a path ending in "/", or a name of dots alone) there is
    // nothing to extend, and the path goes back as chosen.
    if (extension.isEmpty() || name.isEmpty())
        return path;
    // A dot anywhere in the name counts as an extension: with "q16", "show." becomes "show.q16"
    // but "take.v2" stays as it is.
    if (!name.contains(u'.'))
        name += u'.' + extension;
    return path.left(nameStart) + name;
}

FileDialogService& FileDialogService::instance()
{
    static FileDialogService service;
    return service;
}

QString FileDialogService::choose(const FileDialogRequest& request, QWidget* parent)
{
    // A copy, because a No changes the starting folder for the next round while the caller's
    // request stays as given.
    FileDialogRequest shown = request;
    for (;;) {
        const QString chosen = ask(shown, parent);
        if (chosen.isEmpty() || request.mode != FileDialogMode::Save)
            return chosen;
        const QString file = WithExtension(chosen, request.extension);
        // A folder by that name is left to the save, which cannot write it and says so.
        if (!QFileInfo(file).isFile())
            return file;
        switch (AskToReplace(file, parent)) {
        case PromptAnswer::Yes:
            return file;
        case PromptAnswer::No:
            // Shown again with the refused file selected, as the dialog itself would stay open.
            shown.folder = file;
            break;
        // Giving up the question gives up the whole save: the empty text reads as a cancelled
        // dialog.
        case PromptAnswer::Ok:
        case PromptAnswer::Cancel:
            return {};
        }
    }
}

QString FileDialogService::ask(const FileDialogRequest& request, QWidget* parent)
{
    // Recorded before anything answers, so a cancelled request counts too, and each No adds
    // another entry with the refused file as its folder.
    history_.push_back(request);
    if (answerer_)
        return answerer_(request);
    if (defaultAnswerer_)
        return defaultAnswerer_(request);
    const auto dialog = MakeFileDialog(request, parent);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return {};
    return dialog->selectedFiles().first();
}

void FileDialogService::setAnswerer(Answerer answerer)
{
    answerer_ = std::move(answerer);
}

void FileDialogService::setDefaultAnswerer(Answerer answerer)
{
    defaultAnswerer_ = std::move(answerer);
}

std::unique_ptr<QFileDialog> MakeFileDialog(const FileDialogRequest& request, QWidget* parent)
{
    auto dialog = std::make_unique<QFileDialog>(parent, QString(), request.folder, request.filter);
    // The toolkit's dialog matches the patterns in either case; a desktop's own may not.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    const bool save = request.mode == FileDialogMode::Save;
    dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // A save must be able to name a file that does not exist yet; an open accepts an existing one.
    dialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    return dialog;
}

ScopedFileDialogAnswers::ScopedFileDialogAnswers(FileDialogService::Answerer answerer)
{
    FileDialogService::instance().setAnswerer(std::move(answerer));
    FileDialogService::instance().clearHistory();
}

// Leaves no answerer installed rather than the previous one, so an inner scope's end also ends an
// outer scope's answers. The history is kept.
ScopedFileDialogAnswers::~ScopedFileDialogAnswers()
{
    FileDialogService::instance().setAnswerer({});
}

} // namespace qz::ui
