#pragma once
// The key table of the value fields. Keys are judged by the character code they type (digits,
// signs, Backspace 8, Enter 13, the editing keys Ctrl+C 3, Ctrl+V 22, Ctrl+X 24, Ctrl+Z 26);
// keys that type nothing (arrows, Home, Delete, Tab, ...) are not judged and edit as usual.

class QKeyEvent;

namespace qz::ui {

// A: numbers with sign; B: unsigned numbers with a point, no editing keys; C: whole numbers.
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

} // namespace qz::ui
