#pragma once
// Keeps a text box to the characters the mixer stores. Every text that reaches the box is judged
// whole, however it comes (typed, pasted by key, menu or middle click, dropped, committed by an
// input method, set by the program); one holding a character without a Windows-1252 form is
// refused. A refused edit never enters the box, and `refused` runs once the box has finished the
// event that brought it, so the owner never acts on a box half-way through an edit. A text the
// program sets is in the box already: the guard puts back the text the box had before and runs
// `refused` at once.

#include <functional>

class QLineEdit;

namespace qz::ui {

void GuardWindows1252(QLineEdit& box, std::function<void()> refused);

} // namespace qz::ui
