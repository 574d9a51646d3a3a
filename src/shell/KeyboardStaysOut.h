#pragma once
// No box takes the keyboard unless the engineer clicks or tabs into it. The toolkit hands the
// keyboard on by itself in a few ways, and each would put the engineer's next keys into a control
// nobody aimed at:
// - the widget that has it is hidden or disabled (a page switch, a received message, a re-read,
//   a fill): the keyboard passes along the tab chain, at once or, while its window is not active,
//   when the window is activated again;
// - a frame of the workspace takes it (a click on a blank spot of its screen, on a control that
//   takes no keys or on its title area; the main window activated again) and hands it to its
//   first control, or back to the one that had it last.
// The keyboard goes to the screen instead, where keys reach nothing and Tab leads into its first
// box. One filter on the whole application covers every window and every path; only the
// engineer's own Tab and Backtab lead on into a frame's controls. (A frame the program shows
// takes the keyboard as well: WorkspaceFrame.)

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace qz {

class KeyboardStaysOut : public QObject {
public:
    // Watches the whole application while it lives.
    KeyboardStaysOut();
    ~KeyboardStaysOut() override;
    KeyboardStaysOut(const KeyboardStaysOut&) = delete;
    KeyboardStaysOut& operator=(const KeyboardStaysOut&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Hiding(QWidget& widget);
    void Disabled(QWidget& widget);
    void Left(QWidget& widget);
    void Arrived(QWidget& widget, Qt::FocusReason reason);
    // Gives the keyboard to `widget` (a screen) and remembers it as its window's.
    void Give(QWidget& widget);
    QPointer<QWidget>& HeldIn(QWidget* window);

    // The widget that has just handed the keyboard on to another one.
    QPointer<QWidget> leaving_;
    // Per window: the widget that had its keyboard when the window last had it.
    struct Held {
        QPointer<QWidget> window;
        QPointer<QWidget> widget;
    };
    std::vector<Held> held_;
};

} // namespace qz
