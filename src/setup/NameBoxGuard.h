#pragma once
// The name boxes of the name editor and of the preset dialog show only what the mixer can store:
// a text with a character that has no Windows-1252 form is refused however it arrives, with one
// message for both dialogs, and the box is emptied.

#include <string>

class QLineEdit;

namespace qz {

void GuardNameBox(QLineEdit& box, const std::string& programTitle);

}  // namespace qz
