/*
 * Funnels prompts through one shared object that records each of them and then finds an answer.
 * ask tries the installed answerer, then the default one, and opens a modal box only when both are
 * empty; tell is ask with a lone OK and drops the answer. ScopedPromptAnswers sets and clears the
 * answerer on that same object, so its effect reaches the whole program.
 */
#include "platform/ui/PromptService.h"

#include <QMessageBox>

namespace qz::ui {

PromptService& PromptService::instance()
{
    static PromptService service;
    return service;
}

static QMessageBox::Icon toQtIcon(PromptIcon icon)
{
    switch (icon) {
    case PromptIcon::Information: return QMessageBox::Information;
    case PromptIcon::Warning: return QMessageBox::Warning;
    case PromptIcon::Critical: return QMessageBox::Critical;
    case PromptIcon::Question: return QMessageBox::Question;
    case PromptIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

static QMessageBox::StandardButtons toQtButtons(PromptButtons buttons)
{
    switch (buttons) {
    case PromptButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case PromptButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case PromptButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case PromptButtons::Ok: break;
    }
    return QMessageBox::Ok;
}

PromptAnswer PromptService::ask(const QString& text, const QString& title, PromptIcon icon,
                                PromptButtons buttons, QWidget* parent)
{
    PromptRecord record{text, title, icon, buttons};
    // Recorded before anything answers, so an answerer finds its own prompt as the last entry. It
    // is handed the local copy, which stays valid even if it clears the history.
    history_.push_back(record);
    if (answerer_)
        return answerer_(record);
    if (defaultAnswerer_)
        return defaultAnswerer_(record);

    QMessageBox box(toQtIcon(icon), title, text, toQtButtons(buttons), parent);
    // Otherwise Qt guesses the format, and a text holding markup could be shown as rich text.
    box.setTextFormat(Qt::PlainText);
    switch (box.exec()) {
    case QMessageBox::Yes: return PromptAnswer::Yes;
    case QMessageBox::No: return PromptAnswer::No;
    case QMessageBox::Cancel: return PromptAnswer::Cancel;
    default: return PromptAnswer::Ok;
    }
}

void PromptService::tell(const QString& text, const QString& title, PromptIcon icon, QWidget* parent)
{
    ask(text, title, icon, PromptButtons::Ok, parent);
}

void PromptService::setAnswerer(Answerer answerer)
{
    answerer_ = std::move(answerer);
}

void PromptService::setDefaultAnswerer(Answerer answerer)
{
    defaultAnswerer_ = std::move(answerer);
}

PromptAnswer DefaultAnswer(PromptButtons buttons)
{
    switch (buttons) {
    case PromptButtons::YesNo:
    case PromptButtons::YesNoCancel: return PromptAnswer::Yes;
    case PromptButtons::Ok:
    case PromptButtons::OkCancel: break;
    }
    return PromptAnswer::Ok;
}

ScopedPromptAnswers::ScopedPromptAnswers(PromptService::Answerer answerer)
{
    PromptService::instance().setAnswerer(std::move(answerer));
    // The history then holds just the prompts asked since this point; it stays readable after the
    // scope ends.
    PromptService::instance().clearHistory();
}

ScopedPromptAnswers::~ScopedPromptAnswers()
{
    // This removes the answerer and does not bring back an earlier one, so an inner scope would
    // end an outer one's answers too.
    PromptService::instance().setAnswerer({});
}

} // namespace qz::ui
