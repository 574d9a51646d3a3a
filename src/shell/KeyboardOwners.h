#pragma once
// Who may hold the keyboard: a screen (the widget a workspace frame holds, or a window of its
// own), where keys reach nothing, or a control below one, which the engineer chose.

class QWidget;

namespace qz {

// The screen a widget belongs to: the one its workspace frame holds, or else its own window.
QWidget* ScreenOf(QWidget* widget);
// A box, knob, list or any other widget below a screen (neither a screen nor a frame).
bool IsControl(QWidget* widget);
// Shown and enabled: it can have the keyboard.
bool CanTake(const QWidget* widget);

} // namespace qz
