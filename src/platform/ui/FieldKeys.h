#pragma once
// The key table of the number fields. Keys are judged by the character code they type (digits,
// signs, Backspace 8, Enter 13, the control codes 3, 22, 24, 26 of Ctrl+C, V, X, Z); keys that
// type nothing (arrows, Home, Delete, Tab, ...) are not judged and edit as usual, and so are the
// editing shortcuts of every text field (select all, copy, cut, undo, redo). A text brought whole
// (pasted, dropped, committed by an input method) is judged by the characters it would put in,
// each as if it were typed; a line end at its end is its Enter only in a paste the engineer asks
// for.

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

// Where a text brought whole comes from: a paste the engineer asks for (the paste key), or a text
// that arrives otherwise (a drop, the selection's middle-click paste, an input method's commit;
// on X11 the selection is whatever was last highlighted anywhere).
enum class TextSource { AskedPaste, Arrived };

// A text brought whole judged against a key set. One line end at its end ("\r\n", "\n" or
// "\r", as a spreadsheet cell brings) never goes in; only an asked-for paste takes it as its
// Enter (`enter` set), an arrived text waits for the engineer's. The text before it is judged
// character by character, each as if typed, except that every control character among it is
// refused (a Backspace or a line break inside included): `accepted` is the text that goes in
// ("," and "." as "."), unless a character is refused: `refusedCode` is then the first one's
// code, else -1, and nothing goes in.
struct PastedText {
    QString accepted;
    int refusedCode = -1;
    bool enter = false;
};
PastedText JudgePaste(KeySet set, const QString& text, TextSource source);

} // namespace qz::ui
