/*
 * Lets a test run one text through each way of entry: it loops over kTextWays, names the way in
 * its messages with TextWayName and calls BringText, which sends the box the matching Qt events.
 * The events are delivered at once, so the box can be checked right after the call. Both paste
 * ways overwrite the application's clipboard and leave the text there.
 */
#pragma once
// Brings a text into a text box by each way a user can: typed key by key, pasted by the paste key
// or by the box's own menu, dropped, committed by an input method. A drop needs the box shown.

#include "ui/WidgetEvents.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <array>
#include <memory>

namespace qz::test {

enum class TextWay { Typed, PasteKey, PasteMenu, Dropped, InputMethod };

// Kept by hand: a new way must be added here, in TextWayName, which otherwise calls it an input
// method, and in BringText, which otherwise does nothing.
inline constexpr std::array kTextWays{TextWay::Typed, TextWay::PasteKey, TextWay::PasteMenu, TextWay::Dropped,
                                      TextWay::InputMethod};

inline const char* TextWayName(TextWay way)
{
    switch (way) {
    case TextWay::Typed: return "typed";
    case TextWay::PasteKey: return "pasted by key";
    case TextWay::PasteMenu: return "pasted from the menu";
    case TextWay::Dropped: return "dropped";
    default: return "from an input method";
    }
}

inline void DropText(QLineEdit* box, const QString& text)
{
    QMimeData data;
    data.setText(text);
    const QPointF at = QRectF(box->rect()).center();
    // The enter event goes first, as in a real drag. Both events only point to the data, which
    // outlives them because sendEvent returns after delivery.
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &drop);
}

inline void PasteFromMenu(QLineEdit* box)
{
    // The caller owns the menu that Qt creates here.
    const std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
    // Matched by the start of the label, since the shortcut may follow it; a translated menu would
    // not match.
    for (QAction* action : menu->actions())
        if (action->text().startsWith(QStringLiteral("&Paste")))
            action->trigger();
}

inline void BringText(QLineEdit* box, TextWay way, const QString& text)
{
    switch (way) {
    case TextWay::Typed:
        for (QChar ch : text)
            TypeChar(box, ch);
        break;
    case TextWay::PasteKey:
        QGuiApplication::clipboard()->setText(text);
        PressShortcut(box, QKeySequence::Paste);
        break;
    case TextWay::PasteMenu:
        QGuiApplication::clipboard()->setText(text);
        PasteFromMenu(box);
        break;
    case TextWay::Dropped: DropText(box, text); break;
    case TextWay::InputMethod: {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(box, &commit);
        break;
    }
    }
}

} // namespace qz::test
