/*
 * Turns events on a text box into a FieldInput that says what the user wants to enter, and leaves
 * the judgement to the caller. TakeFieldInput sorts by event type: keys go through ReadFieldInput,
 * while drops, middle clicks and input-method commits become pastes marked Arrived. PutPaste then
 * writes the judged text. A default FieldInput is returned when there is nothing to take.
 */
#include "platform/ui/FieldInput.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>

namespace qz::ui {

namespace {

SelectionReader& InstalledSelectionReader()
{
    static SelectionReader reader;
    return reader;
}

std::optional<QString> ReadSelection()
{
    // An installed reader takes the place of the clipboard. No value means the platform has no
    // selection, which differs from a selection that is empty.
    if (const SelectionReader& reader = InstalledSelectionReader())
        return reader();
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard->supportsSelection())
        return std::nullopt;
    return clipboard->text(QClipboard::Selection);
}

FieldInput Pasted(QString text, TextSource source)
{
    return {FieldInput::Kind::Paste, -1, std::move(text), source};
}

FieldInput TakeDrop(QLineEdit& box, QDropEvent& drop)
{
    if (!drop.mimeData()->hasText())
        return {};
    // It goes in where it is let go, whatever the caret did while the drag passed over the box.
    box.setCursorPosition(box.cursorPositionAt(drop.position().toPoint()));
    // Copied, never moved: the source keeps its text whatever the judgement.
    drop.setDropAction(Qt::CopyAction);
    drop.accept();
    QDragLeaveEvent leave; // the box stops drawing its drop caret
    QCoreApplication::sendEvent(&box, &leave);
    return Pasted(drop.mimeData()->text(), TextSource::Arrived);
}

FieldInput TakeMiddleClick(QLineEdit& box, const QMouseEvent& release)
{
    if (release.button() != Qt::MiddleButton)
        return {};
    std::optional<QString> selection = ReadSelection();
    if (!selection)
        return {};
    // QLineEdit's insert replaces selected text, so the selection is dropped to let the text go in
    // at the caret.
    box.deselect();
    return Pasted(std::move(*selection), TextSource::Arrived);
}

FieldInput TakeCommit(QLineEdit& box, const QInputMethodEvent& method)
{
    if (method.commitString().isEmpty())
        return {}; // composing only: the box shows it as usual
    // The box gets the composing part without the commit. Should this event come back through
    // here, its empty commit string ends it at the check above.
    QInputMethodEvent composing(method.preeditString(), method.attributes());
    QCoreApplication::sendEvent(&box, &composing);
    return Pasted(method.commitString(), TextSource::Arrived);
}

} // namespace

FieldInput ReadFieldInput(const QKeyEvent& event)
{
    // These shortcuts stay with the box and are sorted out before the key is looked at as typed
    // input.
    for (const QKeySequence::StandardKey editing : {QKeySequence::SelectAll, QKeySequence::Copy, QKeySequence::Cut,
                                                    QKeySequence::Undo, QKeySequence::Redo})
        if (event.matches(editing))
            return {};
    if (event.matches(QKeySequence::Paste))
        return Pasted(QGuiApplication::clipboard()->text(), TextSource::AskedPaste);
    const int keyCode = TypedKeyCode(event);
    if (keyCode < 0)
        return {};
    return {FieldInput::Kind::Key, keyCode, {}};
}

FieldInput TakeFieldInput(QLineEdit& box, QEvent& event)
{
    if (event.type() == QEvent::KeyPress) {
        const FieldInput input = ReadFieldInput(static_cast<const QKeyEvent&>(event));
        // A read-only box takes no paste, but its keys are still reported.
        return input.kind == FieldInput::Kind::Paste && box.isReadOnly() ? FieldInput{} : input;
    }
    if (box.isReadOnly())
        return {};
    switch (event.type()) {
    case QEvent::Drop: return TakeDrop(box, static_cast<QDropEvent&>(event));
    case QEvent::MouseButtonRelease: return TakeMiddleClick(box, static_cast<const QMouseEvent&>(event));
    case QEvent::InputMethod: return TakeCommit(box, static_cast<const QInputMethodEvent&>(event));
    default: return {};
    }
}

bool PutPaste(QLineEdit& box, const PastedText& judged)
{
    // Any code from 0 up marks a refusal, and the box is left untouched.
    if (judged.refusedCode >= 0)
        return false;
    // Typed over, not set: the box's undo still brings the earlier text back.
    if (judged.enter)
        box.selectAll();
    // With "12" in the box and "5" accepted, enter leaves "5"; otherwise "5" goes in at the caret
    // or over the selection.
    box.insert(judged.accepted);
    return judged.enter;
}

void SetSelectionReader(SelectionReader reader)
{
    // Installing an empty reader brings the clipboard back into use.
    InstalledSelectionReader() = std::move(reader);
}

} // namespace qz::ui
