#pragma once
// One place through which every message box and question is shown. Tests install an answerer
// so that no modal box is ever left waiting; every prompt is recorded for them as well.

#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace qz::ui {

enum class PromptIcon { None, Information, Warning, Critical, Question };
enum class PromptButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class PromptAnswer { Ok, Cancel, Yes, No };

struct PromptRecord {
    QString text;
    QString title;
    PromptIcon icon = PromptIcon::None;
    PromptButtons buttons = PromptButtons::Ok;
};

class PromptService {
public:
    using Answerer = std::function<PromptAnswer(const PromptRecord&)>;

    static PromptService& instance();

    // Shows a modal box (or asks the installed answerer) and returns the button chosen.
    PromptAnswer ask(const QString& text, const QString& title, PromptIcon icon,
                     PromptButtons buttons, QWidget* parent = nullptr);
    // A box with OK only.
    void tell(const QString& text, const QString& title, PromptIcon icon = PromptIcon::None,
              QWidget* parent = nullptr);

    // For tests: answer prompts without showing them. An empty answerer restores the default.
    void setAnswerer(Answerer answerer);
    // Answers every prompt no answerer is installed for; empty (the program's case) shows real
    // boxes. A test program installs one that fails the running test instead of waiting.
    void setDefaultAnswerer(Answerer answerer);
    const std::vector<PromptRecord>& history() const { return history_; }
    void clearHistory() { history_.clear(); }

private:
    Answerer answerer_;
    Answerer defaultAnswerer_;
    std::vector<PromptRecord> history_;
};

// The button a box's Enter key gives: OK, or Yes where the box has no OK.
PromptAnswer DefaultAnswer(PromptButtons buttons);

// Test helper: installs an answerer (and clears the history) while in scope, and restores the
// default when it leaves.
class ScopedPromptAnswers {
public:
    explicit ScopedPromptAnswers(PromptService::Answerer answerer);
    ~ScopedPromptAnswers();
    ScopedPromptAnswers(const ScopedPromptAnswers&) = delete;
    ScopedPromptAnswers& operator=(const ScopedPromptAnswers&) = delete;
};

} // namespace qz::ui
