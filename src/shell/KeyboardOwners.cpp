/*
 * Sorts a widget by where it sits: walking up from it finds its screen, and the two tests build on
 * that.
 */
#include "shell/KeyboardOwners.h"

#include <QMdiSubWindow>

namespace qz {

QWidget* ScreenOf(QWidget* widget)
{
    for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        // A frame holding no widget stands in as its own screen.
        if (auto* frame = qobject_cast<QMdiSubWindow*>(w))
            return frame->widget() != nullptr ? frame->widget() : frame;
        if (w->isWindow())
            return w;
    }
    return nullptr;
}

bool IsControl(QWidget* widget)
{
    return widget != nullptr && widget != ScreenOf(widget) && qobject_cast<QMdiSubWindow*>(widget) == nullptr;
}

bool CanTake(const QWidget* widget) { return widget != nullptr && widget->isVisible() && widget->isEnabled(); }

} // namespace qz
