#pragma once
// Finds the texts on view in a window that are not whole or not legible: every label and push
// button, and every text the kit draws (the kit reports those through its drawn-text sink while a
// check lives). A text is cut when its ink leaves its box or the part of the window its parents
// leave on view, or when a widget that paints its whole area lies over or under it or comes
// within a pixel of its letters. It is not legible when its font is below the smallest text size
// or condensed beyond the narrowest stretch: this holds for every widget that shows text (fields,
// lists, buttons of every kind). A text the kit drew narrower or smaller than its design must show
// whole in its tool tip.

#include "TextsOnView.h"

#include <QString>

#include <set>
#include <string>

class QWidget;

namespace qz::test {

class WholeTextCheck {
public:
    // Renders `window` (shown offscreen if it is not; saved as a picture when a path is given) and
    // returns one line for each text cut, not legible, or reduced without its tool tip.
    std::set<std::string> TextFaults(QWidget* window, const QString& picturePath = {});

private:
    void Check(const ShownText& text, std::set<std::string>& faults) const;

    TextsOnView texts_;
};

} // namespace qz::test
