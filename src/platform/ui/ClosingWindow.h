#pragma once
// A window whose close handling runs once each time it closes, whichever way it closes: the
// close box, Escape or a Cancel button (a dialog's reject), a dialog's accept or done, the
// program's close() or hide(), or the close box of the main window's frame around it. A window
// that lets each of these paths run its own handling misses the ones it did not think of (a
// dialog's Escape reaches reject() and never its close event), so the window names its handling
// once, as Form_Unload, and this class calls it.
//
// A window of its own ends hidden however it closes, so an explicit hide of it closes it; a
// window inside a frame is closed by an accepted close event instead, since the frame hides it
// also when it is only minimised. A hide the window system makes (a minimised window) and a
// close event the window refuses are no close. The handling is armed when the window is made
// (a window loads before it is shown, and may be closed before it ever is) and again each time
// it is shown.

#include <QDialog>
#include <QEvent>
#include <QWidget>

namespace qz::ui {

template <class Window>
class ClosingWindow : public Window {
public:
    using Window::Window;

protected:
    // The window's close handling; it cannot keep the window open.
    virtual void Form_Unload() = 0;

    bool event(QEvent* e) override
    {
        const QEvent::Type type = e->type();
        const bool handled = Window::event(e);
        switch (type) {
        case QEvent::Show:
            open_ = true;
            break;
        case QEvent::Close:
            if (e->isAccepted())
                Closed();
            break;
        case QEvent::Hide:
            if (!e->spontaneous() && this->isWindow() && this->isHidden())
                Closed();
            break;
        default:
            break;
        }
        return handled;
    }

    // Runs the handling unless it ran since the window was last shown.
    void Closed()
    {
        if (!open_)
            return;
        open_ = false;
        Form_Unload();
    }

private:
    bool open_ = true;
};

// A dialog ends in done() also when it was never shown (then nothing is hidden).
class ClosingDialog : public ClosingWindow<QDialog> {
public:
    using ClosingWindow::ClosingWindow;

protected:
    void done(int result) override
    {
        QDialog::done(result);
        Closed();
    }
};

} // namespace qz::ui
