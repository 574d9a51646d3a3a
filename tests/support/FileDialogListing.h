#pragma once
// What a file dialog lists: the names its view shows once it has read its folder.

#include <QString>
#include <cstddef>
#include <set>

class QFileDialog;

namespace qz::test {

// Waits until the view shows at least `expected` names (at most 30 seconds: the bound only
// matters on a loaded machine), then gives every name it shows.
std::set<QString> ListedNames(QFileDialog& dialog, std::size_t expected);

} // namespace qz::test
