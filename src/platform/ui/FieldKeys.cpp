/*
 * Reduces what reaches a number field to character codes and judges them against the field's key
 * set. TypedKeyCode turns a key press into such a code, and ClassifyKey gives the verdict on one
 * code. JudgePaste runs the same ClassifyKey over a whole text and stops at the first refusal, so
 * typing and pasting follow one table. Nothing is kept between calls.
 */
#include "platform/ui/FieldKeys.h"

#include <QKeyEvent>

namespace qz::ui {

namespace {
constexpr int kBackspace = 8;
constexpr int kEnter = 13;

bool IsDigit(int k) { return k >= '0' && k <= '9'; }
bool IsEditingKey(int k) { return k == 3 || k == 22 || k == 24 || k == 26; }
bool IsControl(int k) { return k < 32 || k == 127; }

// The length of the line end a text finishes with, 0 without one.
qsizetype LineEndLength(const QString& text)
{
    // The pair is tested first: "5\r\n" also ends in "\n", and cutting one character would leave a
    // "\r" to be refused.
    if (text.endsWith(QLatin1String("\r\n")))
        return 2;
    return text.endsWith(u'\n') || text.endsWith(u'\r') ? 1 : 0;
}
} // namespace

KeyVerdict ClassifyKey(KeySet set, int k)
{
    if (k == kEnter)
        return KeyVerdict::Apply;
    if (IsDigit(k) || k == kBackspace)
        return KeyVerdict::Pass;
    switch (set) {
    case KeySet::A:
        if (k == '+' || k == '-' || IsEditingKey(k))
            return KeyVerdict::Pass;
        if (k == ',' || k == '.')
            return KeyVerdict::TypePoint;
        break;
    case KeySet::B:
        if (k == ',' || k == '.')
            return KeyVerdict::TypePoint;
        break;
    case KeySet::C: break;
    }
    return KeyVerdict::Reject;
}

int TypedKeyCode(const QKeyEvent& event)
{
    const int key = event.key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return kEnter;
    if (key == Qt::Key_Backspace)
        return kBackspace;
    const bool control = event.modifiers().testFlag(Qt::ControlModifier);
    // Ctrl with a letter gives its place in the alphabet, whatever text the event carries: Ctrl+C
    // is 3, Ctrl+V is 22.
    if (control && key >= Qt::Key_A && key <= Qt::Key_Z)
        return key - Qt::Key_A + 1;
    const QString text = event.text();
    if (text.isEmpty())
        return -1;
    const char16_t ch = text.at(0).unicode();
    // Other control characters (Escape, Tab, Delete) belong to keys that edit or move; only
    // the ones listed above are judged.
    if (IsControl(ch))
        return ch == 27 ? 27 : -1;
    return ch;
}

PastedText JudgePaste(KeySet set, const QString& text, TextSource source)
{
    PastedText judged;
    const qsizetype lineEnd = LineEndLength(text);
    judged.enter = lineEnd > 0 && source == TextSource::AskedPaste;
    for (const QChar ch : QStringView(text).chopped(lineEnd)) {
        const int code = ch.unicode();
        // Control characters are refused before the table sees them, since ClassifyKey would pass
        // a Backspace (8) and apply an Enter (13). With set B, an asked-for "1,5\r\n" gives "1.5"
        // with `enter` set, while "1-5" gives refusedCode 45 and no text.
        const KeyVerdict verdict = IsControl(code) ? KeyVerdict::Reject : ClassifyKey(set, code);
        if (verdict == KeyVerdict::Pass) {
            judged.accepted += ch;
        } else if (verdict == KeyVerdict::TypePoint) {
            judged.accepted += QLatin1Char('.');
        } else {
            judged.refusedCode = code;
            judged.accepted.clear();
            judged.enter = false;
            return judged;
        }
    }
    return judged;
}

} // namespace qz::ui
