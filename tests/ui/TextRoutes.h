#pragma once
// Every way a text reaches a text box, delivered as the window system delivers it: the paste
// shortcut, a drop at the end of the box, a middle-click paste of the selection, an input
// method's commit.

#include "platform/ui/FieldInput.h"
#include "ui/WidgetEvents.h"

#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <array>

namespace qz::test {

enum class TextRoute { PasteShortcut, Drop, MiddleClick, InputMethod };

struct NamedRoute {
    const char* name;
    TextRoute route;
};
inline constexpr std::array<NamedRoute, 4> kTextRoutes{{
    {"paste shortcut", TextRoute::PasteShortcut},
    {"drop", TextRoute::Drop},
    {"middle-click selection", TextRoute::MiddleClick},
    {"input method", TextRoute::InputMethod},
}};

inline void BringText(QLineEdit* box, TextRoute route, const QString& text)
{
    const QPointF end(box->width() - 2, box->height() / 2.0);
    switch (route) {
    case TextRoute::PasteShortcut:
        QGuiApplication::clipboard()->setText(text);
        PressShortcut(box, QKeySequence::Paste);
        break;
    case TextRoute::Drop: {
        QMimeData data;
        data.setText(text);
        QDragEnterEvent enter(end.toPoint(), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &enter);
        QDragMoveEvent move(end.toPoint(), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &move);
        QDropEvent drop(end, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &drop);
        break;
    }
    case TextRoute::MiddleClick:
        // The offscreen platform keeps no selection; this one stands for X11's.
        ui::SetSelectionReader([text] { return std::optional<QString>(text); });
        SendMouse(box, QEvent::MouseButtonPress, end, Qt::MiddleButton);
        SendMouse(box, QEvent::MouseButtonRelease, end, Qt::MiddleButton);
        ui::SetSelectionReader({});
        break;
    case TextRoute::InputMethod: {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(box, &commit);
        break;
    }
    }
}

} // namespace qz::test
