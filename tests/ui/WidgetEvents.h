#pragma once
// Sends mouse and key events straight to a widget, in its own pixel coordinates, so a test
// controls exactly which events arrive and in what order.

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace qz::test {

inline void SendMouse(QWidget* widget, QEvent::Type type, QPointF local,
                      Qt::MouseButton button = Qt::LeftButton)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    const Qt::MouseButton changed = type == QEvent::MouseMove ? Qt::NoButton : button;
    QMouseEvent event(type, local, widget->mapToGlobal(local), changed, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

inline void Press(QWidget* widget, QPointF local) { SendMouse(widget, QEvent::MouseButtonPress, local); }
inline void Move(QWidget* widget, QPointF local) { SendMouse(widget, QEvent::MouseMove, local); }
inline void Release(QWidget* widget, QPointF local) { SendMouse(widget, QEvent::MouseButtonRelease, local); }
inline void DoubleClick(QWidget* widget, QPointF local)
{
    Press(widget, local);
    Release(widget, local);
    SendMouse(widget, QEvent::MouseButtonDblClick, local);
    Release(widget, local);
}

inline void SendKey(QWidget* widget, int key, const QString& text = {},
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &release);
}

// Types one character the way a keyboard would deliver it.
inline void TypeChar(QWidget* widget, QChar ch)
{
    SendKey(widget, QChar(ch).toUpper().unicode(), QString(ch));
}

inline void PressEnter(QWidget* widget) { SendKey(widget, Qt::Key_Return, QStringLiteral("\r")); }

// Presses the platform's first key combination of a standard shortcut (Ctrl+A for select all,
// Ctrl+V for paste, ...), with the control character a keyboard types along with it.
inline void PressShortcut(QWidget* widget, QKeySequence::StandardKey shortcut)
{
    const QKeyCombination keys = QKeySequence::keyBindings(shortcut).value(0)[0];
    const int key = keys.key();
    const bool letter = key >= Qt::Key_A && key <= Qt::Key_Z;
    const QString text = letter && keys.keyboardModifiers() == Qt::ControlModifier
                             ? QString(QChar(char16_t(key - Qt::Key_A + 1)))
                             : QString();
    SendKey(widget, key, text, keys.keyboardModifiers());
}

// What the window system sends a shown window when the user clicks its title bar's close box.
inline void CloseBox(QWidget* window)
{
    QCloseEvent event;
    QApplication::sendEvent(window->windowHandle(), &event);
}

} // namespace qz::test
