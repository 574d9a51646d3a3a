#pragma once
// The key table of the number fields. Keys are judged by the character code they type (digits,
// signs, Backspace 8, Enter 13, the control codes 3, 22, 24, 26 of Ctrl+C, V, X, Z); keys that
// type nothing (arrows, Home, Delete, Tab, ...) are not judged and edit as usual, and so are the
// editing shortcuts of every text field (select all, copy, cut, undo, redo). A paste is judged by
// the characters it would put in, each as if it were typed.

#include <QString>

class QKeyEvent;

namespace qz::ui {

// A: numbers with sign; B: unsigned numbers with a point; C: whole numbers.
enum class KeySet { A, B, C };

enum class KeyVerdict {
    Pass,      // typed as it is
    TypePoint, // "," and "." both type "."
    Apply,     // Enter: apply the typed value; inserts nothing
    Reject,    // warning box, then the field's replacement key
};

KeyVerdict ClassifyKey(KeySet set, int keyCode);

// The character code a key press types, or -1 for a key that types no character.
int TypedKeyCode(const QKeyEvent& event);

// What a key press brings to a number field.
struct FieldInput {
    enum class Kind {
        None,  // a key that types nothing, or an editing shortcut: the box edits as usual
        Key,   // a typed character: `keyCode`
        Paste, // the paste shortcut: the clipboard's text, `pasted`
    };
    Kind kind = Kind::None;
    int keyCode = -1;
    QString pasted;
};
FieldInput ReadFieldInput(const QKeyEvent& event);

// A pasted text judged against a key set, character by character: `accepted` is the text that
// goes in ("," and "." as "."), unless the field refuses a character (a line break or another
// control character among them): `refusedCode` is then the first one's code, else -1.
struct PastedText {
    QString accepted;
    int refusedCode = -1;
};
PastedText JudgePaste(KeySet set, const QString& text);

} // namespace qz::ui
