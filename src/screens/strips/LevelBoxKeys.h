#pragma once
// A key press in a level box (an input strip's or a bus fader's), typed the way the box's console
// judges it. The editing shortcuts edit as in any text field; a paste goes in when every one of
// its characters would, "," as ".", and is otherwise judged as its first refused character typed.

#include "screens/strips/TypedLevel.h"

#include <functional>

class QKeyEvent;
class QLineEdit;

namespace qz::strips {

// `judge` is the console's key handling of the box for one character code. Returns true when the
// box must not take the key itself; the console may then have applied a typed level.
bool TypeIntoLevelBox(QLineEdit& box, const QKeyEvent& key, const std::function<LevelKeyOutcome(int keyCode)>& judge);

} // namespace qz::strips
