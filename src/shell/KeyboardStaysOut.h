#pragma once
// While the program shows or hides a screen of the workspace, no box takes the keyboard.
// The workspace gives the keyboard of a frame it activates to the frame's first focusable child
// (or back to the box that had it there last), and hiding the widget that has the keyboard passes
// it on along the tab chain: either would put the engineer's next keys into a box nobody aimed at.
// The keyboard goes to the screen itself instead, where keys reach nothing and Tab leads into its
// first box; a box takes keys only after a click or a tab into it.

#include <QPointer>
#include <QWidget>

namespace qz {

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
