/*
 * Wraps the toolkit's activation of a shown frame so that the keyboard ends up where it was. A
 * KeyboardKept object records the focus widget and its selection, lets the base class handler run,
 * and restores both when it goes out of scope. Both the frame's own show and the earlier show of
 * its screen are wrapped this way, while focusNextPrevChild covers focus leaving a hidden or
 * disabled widget.
 */
#include "shell/WorkspaceFrame.h"

#include "shell/KeyboardOwners.h"

#include <QEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>

namespace qz {

namespace {

// Puts the keyboard back where it was when an activation is over.
class KeyboardKept {
public:
    explicit KeyboardKept(QWidget& frame) : window_(frame.window()), before_(window_->focusWidget())
    {
        if (auto* box = qobject_cast<QLineEdit*>(before_.data()); box != nullptr && box->hasSelectedText()) {
            selectionStart_ = box->selectionStart();
            selectionLength_ = box->selectionLength();
        }
    }
    ~KeyboardKept()
    {
        QWidget* focus = window_->focusWidget();
        if (focus == before_)
            return;
        if (IsControl(before_) && CanTake(before_)) {
            before_->setFocus(Qt::OtherFocusReason);
            // The start stays -1 when nothing was selected, and then only the focus is restored.
            if (auto* box = qobject_cast<QLineEdit*>(before_.data()); box != nullptr && selectionStart_ >= 0)
                box->setSelection(selectionStart_, selectionLength_);
            return;
        }
        // The old holder cannot take the keyboard back, so it moves from the control that received
        // it to that control's screen.
        if (IsControl(focus) && CanTake(ScreenOf(focus)))
            ScreenOf(focus)->setFocus(Qt::OtherFocusReason);
    }
    KeyboardKept(const KeyboardKept&) = delete;
    KeyboardKept& operator=(const KeyboardKept&) = delete;

private:
    // Guarded pointers: a widget deleted during the activation reads as null.
    QPointer<QWidget> window_;
    QPointer<QWidget> before_;
    int selectionStart_ = -1;
    int selectionLength_ = 0;
};

} // namespace

WorkspaceFrame::WorkspaceFrame(QMdiArea& workspace, QWidget* screen, Qt::WindowFlags flags)
    : QMdiSubWindow(workspace.viewport(), flags)
{
    setWidget(screen);
}

void WorkspaceFrame::showEvent(QShowEvent* event)
{
    // Must be a named local, so that its destructor runs after the base class call.
    const KeyboardKept kept(*this);
    QMdiSubWindow::showEvent(event);
}

bool WorkspaceFrame::focusNextPrevChild(bool next)
{
    // The toolkit passes the keyboard on from a widget of the screen that the program hid or
    // disabled: the screen takes it, or nothing when the screen goes too.
    QWidget* focus = window()->focusWidget();
    // Ordinary tabbing, where the focus widget can still hold the keyboard, is left to the
    // toolkit.
    if (focus == nullptr || !isAncestorOf(focus) || CanTake(focus))
        return QMdiSubWindow::focusNextPrevChild(next);
    if (CanTake(widget()))
        widget()->setFocus(Qt::OtherFocusReason);
    else
        focus->clearFocus();
    return true;
}

bool WorkspaceFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != widget() || event->type() != QEvent::Show)
        return QMdiSubWindow::eventFilter(watched, event);
    const KeyboardKept kept(*this);
    return QMdiSubWindow::eventFilter(watched, event);
}

} // namespace qz
