#pragma once
// What reaches a level box (an input strip's or a bus fader's), taken the way the box's console
// judges it. The editing shortcuts edit as in any text field. A text brought whole (pasted,
// dropped, the selection's middle-click paste, an input method's commit) goes in when every one
// of its characters would, "," as "."; one with a character the box refuses is refused as a
// typed key is and nothing of it goes in. A paste by the paste key that ends in a line end
// becomes the box's text and the console's Enter follows; any other text goes in where it lands
// without its line end and waits for the engineer's Enter.

#include "screens/strips/TypedLevel.h"

#include <functional>

class QEvent;
class QLineEdit;

namespace qz::strips {

// `judge` is the console's key handling of the box for one character code. Returns true when the
// box must not take the event itself; the console may then have applied a typed level.
bool TypeIntoLevelBox(QLineEdit& box, QEvent& event, const std::function<LevelKeyOutcome(int keyCode)>& judge);

} // namespace qz::strips
