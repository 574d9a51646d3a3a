#include "screens/strips/LevelBoxKeys.h"

#include "platform/ui/FieldKeys.h"

#include <QLineEdit>

namespace qz::strips {

bool TypeIntoLevelBox(QLineEdit& box, const QKeyEvent& key, const std::function<LevelKeyOutcome(int keyCode)>& judge)
{
    const ui::FieldInput input = ui::ReadFieldInput(key);
    int keyCode = input.keyCode;
    switch (input.kind) {
    case ui::FieldInput::Kind::None: return false;
    case ui::FieldInput::Kind::Key: break;
    case ui::FieldInput::Kind::Paste: {
        const ui::PastedText pasted = ui::JudgePaste(ui::KeySet::A, input.pasted);
        if (pasted.refusedCode < 0) {
            box.insert(pasted.accepted);
            return true;
        }
        keyCode = pasted.refusedCode;
        break;
    }
    }
    switch (judge(keyCode)) {
    case LevelKeyOutcome::Pass:
        // A paste the console lets through unjudged goes in as it is.
        if (input.kind == ui::FieldInput::Kind::Paste) {
            box.insert(input.pasted);
            return true;
        }
        return false;
    case LevelKeyOutcome::InsertDot: box.insert(QStringLiteral(".")); return true;
    case LevelKeyOutcome::Swallow: return true;
    case LevelKeyOutcome::InsertQuestion: box.insert(QStringLiteral("?")); return true;
    }
    return false;
}

} // namespace qz::strips
