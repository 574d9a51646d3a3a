#pragma once
// One place through which the program asks the user for a file to open or save. The dialog is
// the toolkit's own on every desktop, so a filter lists a file whatever the case of its
// extension. A name saved without an extension gets the filter's, so that the same filter lists
// it again when it is opened. Tests install an answerer so that no dialog is ever left waiting.

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QFileDialog;
class QWidget;

namespace qz::ui {

enum class FileDialogMode { Open, Save };

struct FileDialogRequest {
    FileDialogMode mode = FileDialogMode::Open;
    QString folder;  // where the dialog starts
    QString filter;  // shown as given; the patterns in its parentheses choose the files listed
    QString extension = {};  // save: what a name chosen without one gets ("q16", no dot)
};

// The file a save writes when `path` is chosen: trailing dots dropped, then a name without an
// extension gets `extension` and a name with any extension keeps it.
QString WithExtension(const QString& path, const QString& extension);

class FileDialogService {
public:
    // Gives the chosen file, or the empty text when the user cancelled.
    using Answerer = std::function<QString(const FileDialogRequest&)>;

    static FileDialogService& instance();

    // In save mode the answer carries its extension (WithExtension), and when that file exists
    // the user is asked whether to replace it; No shows the dialog again.
    QString choose(const FileDialogRequest& request, QWidget* parent = nullptr);

    // For tests: choose without showing. An empty answerer restores the default.
    void setAnswerer(Answerer answerer);
    // Answers every request no answerer is installed for; empty (the program's case) shows the
    // dialog. A test program installs one that fails the running test instead of waiting.
    void setDefaultAnswerer(Answerer answerer);
    const std::vector<FileDialogRequest>& history() const { return history_; }
    void clearHistory() { history_.clear(); }

private:
    QString ask(const FileDialogRequest& request, QWidget* parent);

    Answerer answerer_;
    Answerer defaultAnswerer_;
    std::vector<FileDialogRequest> history_;
};

// The dialog choose() shows for a request. It asks nothing before replacing a file: the name
// typed may still lack its extension, so choose() asks about the file it will write.
std::unique_ptr<QFileDialog> MakeFileDialog(const FileDialogRequest& request, QWidget* parent = nullptr);

// Test helper: installs an answerer (and clears the history) while in scope.
class ScopedFileDialogAnswers {
public:
    explicit ScopedFileDialogAnswers(FileDialogService::Answerer answerer);
    ~ScopedFileDialogAnswers();
    ScopedFileDialogAnswers(const ScopedFileDialogAnswers&) = delete;
    ScopedFileDialogAnswers& operator=(const ScopedFileDialogAnswers&) = delete;
};

} // namespace qz::ui
