#pragma once
// What reaches a number field's text box, by every way text can come: a typed key, the paste
// shortcut, a drop, a middle-click paste of the selection, an input method's commit. Every text
// that comes whole is handed on as a paste with its source, so that one rule (JudgePaste) judges
// them all, and goes in through PutPaste.

#include "platform/ui/FieldKeys.h"

#include <QString>
#include <functional>
#include <optional>

class QEvent;
class QKeyEvent;
class QLineEdit;

namespace qz::ui {

struct FieldInput {
    enum class Kind {
        None,  // nothing to judge: the box edits as usual (a key that types nothing, an editing
               // shortcut, any other event)
        Key,   // a typed character: `keyCode`
        Paste, // a text brought whole: `pasted`, from `source`
    };
    Kind kind = Kind::None;
    int keyCode = -1;
    QString pasted;
    TextSource source = TextSource::Arrived;
};

// What a key press brings: the paste shortcut brings the clipboard's text, asked for.
FieldInput ReadFieldInput(const QKeyEvent& event);

// What an event on a box brings: a key press as ReadFieldInput; a drop, a middle-click release
// (where the window system keeps a selection) and an input method's commit bring their text, as
// arrived. A read-only box takes no text: its own handling of these events puts none in. An
// event that brings a text is the caller's: it must not reach the box, which is made ready for
// the text (the caret at the drop point or where the middle click put it, the selection lifted,
// the input method's composing text shown).
FieldInput TakeFieldInput(QLineEdit& box, QEvent& event);

// Puts a judged text the field takes into the box: at the caret, or, when it ends in its Enter,
// as the box's whole text (never joined to what was typed before). Returns whether the field's
// Enter follows. A refused text puts nothing in.
bool PutPaste(QLineEdit& box, const PastedText& judged);

// The text a middle click pastes: the window system's selection where it keeps one (X11), none
// elsewhere. An empty reader restores that; tests put their own in its place.
using SelectionReader = std::function<std::optional<QString>()>;
void SetSelectionReader(SelectionReader reader);

} // namespace qz::ui
