#include "shell/KeyboardStaysOut.h"

#include "shell/KeyboardOwners.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMdiSubWindow>

#include <algorithm>

namespace qz {

namespace {

bool IsTab(Qt::FocusReason reason) { return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason; }

QMdiSubWindow* AsFrame(QWidget* widget) { return qobject_cast<QMdiSubWindow*>(widget); }

bool Holds(const QWidget& widget, const QWidget* inner) { return inner != nullptr && (inner == &widget || widget.isAncestorOf(inner)); }

} // namespace

KeyboardStaysOut::KeyboardStaysOut() { qApp->installEventFilter(this); }

KeyboardStaysOut::~KeyboardStaysOut() { qApp->removeEventFilter(this); }

bool KeyboardStaysOut::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType())
        return false;
    auto& widget = static_cast<QWidget&>(*watched);
    switch (event->type()) {
    case QEvent::Hide:
        if (!event->spontaneous() && !widget.isWindow())
            Hiding(widget);
        break;
    case QEvent::EnabledChange:
        if (!widget.isEnabled())
            Disabled(widget);
        break;
    case QEvent::FocusOut: Left(widget); break;
    case QEvent::FocusIn: Arrived(widget, static_cast<QFocusEvent*>(event)->reason()); break;
    default: break;
    }
    return false;
}

// Before the toolkit passes the keyboard on from a widget being hidden, its screen takes it, if
// the screen stays. A screen that goes itself leaves that to the rules below.
void KeyboardStaysOut::Hiding(QWidget& widget)
{
    QWidget* focus = widget.window()->focusWidget();
    if (!Holds(widget, focus))
        return;
    QWidget* screen = ScreenOf(focus);
    if (screen != focus && CanTake(screen))
        Give(*screen);
}

// A disabled widget that had the keyboard has lost it by now: to the next control when its
// window was not active (an active one gets it through Arrived), or to nothing when a frame
// around it was disabled. Its screen takes it.
void KeyboardStaysOut::Disabled(QWidget& widget)
{
    QWidget* window = widget.window();
    if (HeldIn(window) != &widget)
        return;
    QWidget* focus = window->focusWidget();
    if (focus != nullptr && !IsControl(focus))
        return;
    QWidget* screen = ScreenOf(&widget);
    if (screen != &widget && screen != focus && CanTake(screen))
        Give(*screen);
}

void KeyboardStaysOut::Left(QWidget& widget)
{
    QWidget* next = QApplication::focusWidget();
    leaving_ = next != nullptr && next != &widget ? &widget : nullptr;
}

void KeyboardStaysOut::Arrived(QWidget& widget, Qt::FocusReason reason)
{
    QWidget* window = widget.window();
    QPointer<QWidget>& held = HeldIn(window);
    // Where the keyboard comes from: the widget that just had it, for a move along the tab chain;
    // the one that had it when the window was last active, for the window activated again.
    QWidget* from = IsTab(reason) ? leaving_.data() : reason == Qt::ActiveWindowFocusReason ? held.data() : nullptr;
    leaving_ = nullptr;
    held = &widget;
    // The engineer's Tab never starts from a hidden or disabled widget: the toolkit passed the
    // keyboard on from one the program hid or disabled.
    if (from != nullptr && from != &widget && from->window() == window && !CanTake(from)) {
        QWidget* screen = CanTake(ScreenOf(from)) ? ScreenOf(from) : ScreenOf(&widget);
        if (screen != &widget && CanTake(screen))
            Give(*screen);
        return;
    }
    // A frame that takes the keyboard hands it to its screen; Tab and Backtab lead on into it.
    if (QMdiSubWindow* frame = AsFrame(&widget); frame != nullptr && !IsTab(reason) && CanTake(frame->widget()))
        Give(*frame->widget());
}

void KeyboardStaysOut::Give(QWidget& widget)
{
    widget.setFocus(Qt::OtherFocusReason);
    HeldIn(widget.window()) = &widget;
}

QPointer<QWidget>& KeyboardStaysOut::HeldIn(QWidget* window)
{
    std::erase_if(held_, [](const Held& h) { return h.window.isNull(); });
    const auto found = std::find_if(held_.begin(), held_.end(), [&](const Held& h) { return h.window == window; });
    if (found != held_.end())
        return found->widget;
    held_.push_back({window, nullptr});
    return held_.back().widget;
}

} // namespace qz
