#pragma once
// The name boxes of the name editor and of the preset dialog show only what the mixer can store:
// a text with a character that has no Windows-1252 form is refused however it arrives, with one
// message for both dialogs. What the box holds afterwards is the dialog's choice.

#include <string>

class QLineEdit;

namespace qz {

enum class AfterRefusal {
    KeepText,  // the text it had before the refused edit, caret and selection as they were
    EmptyBox,  // nothing: the name is typed again from the start
};

void GuardNameBox(QLineEdit& box, const std::string& programTitle, AfterRefusal after);

}  // namespace qz
