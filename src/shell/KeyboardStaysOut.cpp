#include "shell/KeyboardStaysOut.h"

#include <QMdiSubWindow>

namespace qz {

namespace {

// The workspace frame that holds a widget, if any.
QMdiSubWindow* FrameOf(QWidget* widget)
{
    for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (auto* frame = qobject_cast<QMdiSubWindow*>(w))
            return frame;
    }
    return nullptr;
}

} // namespace

void KeyboardToScreenOf(QMdiSubWindow& frame, Qt::FocusReason reason)
{
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
        return;
    if (frame.widget() != nullptr && frame.hasFocus())
        frame.widget()->setFocus(reason);
}

// The window's focus widget, whether the window is active or not: the one that has the keyboard,
// or gets it when the window is activated again.
KeyboardStaysOut::KeyboardStaysOut(QWidget* screen) : window_(screen->window()), before_(window_->focusWidget()) {}

KeyboardStaysOut::~KeyboardStaysOut()
{
    QWidget* focus = window_->focusWidget();
    if (focus == nullptr || focus == before_)
        return;
    // The frame itself cannot keep the keyboard (it hands it on at once); the screen it holds,
    // a plain widget, keeps it and passes no key on to a box.
    QMdiSubWindow* frame = FrameOf(focus);
    if (frame != nullptr && frame->widget() != nullptr && frame->widget() != focus)
        frame->widget()->setFocus(Qt::OtherFocusReason);
}

} // namespace qz
