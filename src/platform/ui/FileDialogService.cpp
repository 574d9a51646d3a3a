#include "platform/ui/FileDialogService.h"

#include <QFileDialog>

namespace qz::ui {

FileDialogService& FileDialogService::instance()
{
    static FileDialogService service;
    return service;
}

QString FileDialogService::choose(const FileDialogRequest& request, QWidget* parent)
{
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
    dialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    return dialog;
}

ScopedFileDialogAnswers::ScopedFileDialogAnswers(FileDialogService::Answerer answerer)
{
    FileDialogService::instance().setAnswerer(std::move(answerer));
    FileDialogService::instance().clearHistory();
}

ScopedFileDialogAnswers::~ScopedFileDialogAnswers()
{
    FileDialogService::instance().setAnswerer({});
}

} // namespace qz::ui
