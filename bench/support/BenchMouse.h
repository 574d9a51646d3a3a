#pragma once
// Mouse events sent straight to a widget, as a drag on a value box delivers them.

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

// A press, move or release at height y (pixels) of the widget, the left button held from the
// press to the release.
inline void SendMouse(QWidget* widget, QEvent::Type type, double y)
{
    const QPointF at(5, y);
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    const Qt::MouseButton changed = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, widget->mapToGlobal(at), changed, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}
