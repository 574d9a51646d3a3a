#pragma once
// No box takes the keyboard unless the engineer clicks or tabs into it: not when the program
// shows or hides a screen of the workspace, nor when a click activates a frame.
// The workspace gives the keyboard of a frame it activates to the frame's first focusable child
// (or back to the control that had it there last), and hiding the widget that has the keyboard
// passes it on along the tab chain: either would put the engineer's next keys into a control
// nobody aimed at. The keyboard goes to the screen itself instead, where keys reach nothing and
// Tab leads into its first box.

#include <QPointer>
#include <QWidget>

class QMdiSubWindow;

namespace qz {

// Called as a frame of the workspace takes the keyboard for itself (a click on a blank spot of its
// screen, on a control that takes no keys or on its title area; the main window activated again),
// before the frame hands it on: the screen it holds takes it. Tab and Backtab into a frame lead
// on into its controls.
void KeyboardToScreenOf(QMdiSubWindow& frame, Qt::FocusReason reason);

// While the program shows or hides a screen.
class KeyboardStaysOut {
public:
    // `screen`: the screen (or its frame) the program shows or hides.
    explicit KeyboardStaysOut(QWidget* screen);
    ~KeyboardStaysOut();
    KeyboardStaysOut(const KeyboardStaysOut&) = delete;
    KeyboardStaysOut& operator=(const KeyboardStaysOut&) = delete;

private:
    QWidget* window_;
    QPointer<QWidget> before_;
};

} // namespace qz
