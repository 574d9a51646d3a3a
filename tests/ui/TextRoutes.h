#pragma once
// Every way a text reaches a text box, delivered as the window system delivers it: the paste
// shortcut, a drop at the end of the box, a middle-click paste of the selection there, an input
// method's commit at the caret. Only the paste shortcut is a paste the engineer asks for.

#include "platform/ui/FieldInput.h"
#include "ui/WidgetEvents.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <array>

namespace qz::test {

enum class TextRoute { PasteShortcut, Drop, MiddleClick, InputMethod };

struct NamedRoute {
    const char* name;
    TextRoute route;
    ui::TextSource source;
};
inline constexpr std::array<NamedRoute, 4> kTextRoutes{{
    {"paste shortcut", TextRoute::PasteShortcut, ui::TextSource::AskedPaste},
    {"drop", TextRoute::Drop, ui::TextSource::Arrived},
    {"middle-click selection", TextRoute::MiddleClick, ui::TextSource::Arrived},
    {"input method", TextRoute::InputMethod, ui::TextSource::Arrived},
}};

// The point at the end of the box, right of its text.
inline QPointF BoxEnd(const QLineEdit* box)
{
    return {box->width() - 2.0, box->height() / 2.0};
}

// A drop or a middle-click paste let go at `at`. The drag enters the box at its end, so its
// caret follows the pointer there first: only the drop itself says where the text lands.
inline void BringTextAt(QLineEdit* box, TextRoute route, const QString& text, QPointF at)
{
    switch (route) {
    case TextRoute::Drop: {
        QMimeData data;
        data.setText(text);
        const QPoint end = BoxEnd(box).toPoint();
        QDragEnterEvent enter(end, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &enter);
        QDragMoveEvent move(end, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &move);
        QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &drop);
        break;
    }
    case TextRoute::MiddleClick:
        // The offscreen platform keeps no selection; this one stands for X11's.
        ui::SetSelectionReader([text] { return std::optional<QString>(text); });
        SendMouse(box, QEvent::MouseButtonPress, at, Qt::MiddleButton);
        SendMouse(box, QEvent::MouseButtonRelease, at, Qt::MiddleButton);
        ui::SetSelectionReader({});
        break;
    default: break;
    }
}

inline void BringText(QLineEdit* box, TextRoute route, const QString& text)
{
    switch (route) {
    case TextRoute::PasteShortcut:
        QGuiApplication::clipboard()->setText(text);
        PressShortcut(box, QKeySequence::Paste);
        break;
    case TextRoute::Drop:
    case TextRoute::MiddleClick: BringTextAt(box, route, text, BoxEnd(box)); break;
    case TextRoute::InputMethod: {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(box, &commit);
        break;
    }
    }
}

// A right click as the window system sends it. When it brings up a menu, its Paste is chosen and
// the menu closed; returns whether one came up.
inline bool PasteFromRightClickMenu(QLineEdit* box)
{
    const QPoint at = box->rect().center();
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
    QApplication::sendEvent(box, &request);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr)
        return false;
    for (QAction* action : menu->actions())
        if (action->text().startsWith(QStringLiteral("&Paste")))
            action->trigger();
    menu->close();
    return true;
}

} // namespace qz::test
