#include "screens/strips/LevelBoxKeys.h"

#include "platform/ui/FieldInput.h"

#include <QLineEdit>

namespace qz::strips {

namespace {
constexpr int kEnter = 13;
// A refused text is answered as a typed key that no key set takes (NUL): the console's refusal
// follows, or nothing at all while its controls are being set.
constexpr int kRefusedKey = 0;

// Returns whether the console's answer leaves the box nothing to do with the key.
bool Follow(QLineEdit& box, LevelKeyOutcome outcome)
{
    switch (outcome) {
    case LevelKeyOutcome::Pass: return false;
    case LevelKeyOutcome::InsertDot: box.insert(QStringLiteral(".")); return true;
    case LevelKeyOutcome::Swallow: return true;
    case LevelKeyOutcome::InsertQuestion: box.insert(QStringLiteral("?")); return true;
    }
    return false;
}
} // namespace

bool TypeIntoLevelBox(QLineEdit& box, QEvent& event, const std::function<LevelKeyOutcome(int keyCode)>& judge)
{
    const ui::FieldInput input = ui::TakeFieldInput(box, event);
    switch (input.kind) {
    case ui::FieldInput::Kind::None: return false;
    case ui::FieldInput::Kind::Key: return Follow(box, judge(input.keyCode));
    case ui::FieldInput::Kind::Paste: break;
    }
    const ui::PastedText pasted = ui::JudgePaste(ui::KeySet::A, input.pasted, input.source);
    if (pasted.refusedCode >= 0)
        Follow(box, judge(kRefusedKey));
    else if (ui::PutPaste(box, pasted))
        Follow(box, judge(kEnter));
    return true;
}

} // namespace qz::strips
