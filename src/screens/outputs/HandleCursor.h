#pragma once
// The cursor the output screens' graph handles show: 32 x 32 pixels, hot spot at the centre.

#include <QCursor>

namespace qz::outputs {

QCursor HandleCursor();

} // namespace qz::outputs
