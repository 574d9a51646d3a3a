#pragma once
// Our texts are UTF-8 std::string (names already converted from the mixer's Windows-1252);
// widgets take QString.

#include <QString>
#include <string>

namespace qz {

inline QString Q(const std::string& text) { return QString::fromStdString(text); }

} // namespace qz
