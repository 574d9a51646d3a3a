/*
 * Attaches the Windows-1252 check to a name box and supplies the reaction to a refused text.
 */
#include "setup/NameBoxGuard.h"

#include "platform/ui/PromptService.h"
#include "platform/ui/Windows1252Guard.h"

#include <QLineEdit>

namespace qz {

void GuardNameBox(QLineEdit& box, const std::string& programTitle, AfterRefusal after)
{
    // The box is captured by reference and must outlive the handler; the title is copied, so
    // programTitle need not.
    ui::GuardWindows1252(box, [&box, after, title = QString::fromStdString(programTitle)] {
        ui::PromptService::instance().tell(
            QStringLiteral("Please use the following symbols: 0 - 9\uFF0CA - Z\uFF0Ca - z\uFF0C< >\uFF0C()\uFF0C-_+=... ASCII Chars"),
            title, ui::PromptIcon::Information);
        if (after == AfterRefusal::EmptyBox)
            box.clear();
    });
}

}  // namespace qz
