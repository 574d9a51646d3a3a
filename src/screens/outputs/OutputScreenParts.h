#pragma once
// The parts every block of the output screens is made of: captions, block frames and the
// on/off key of a block's switch.

#include "platform/ui/Twips.h"

#include <QString>

class QFrame;
class QLabel;
class QWidget;

namespace qz::ui {
class PictureSwitch;
}

namespace qz::outputs {

QLabel* Caption(const QString& text, QWidget* parent, const ui::TwipsRect& rect, double points = 7, bool bold = false);
QFrame* Block(QWidget* parent, const ui::TwipsRect& rect);
// The on/off picture of a block's switch (ImageOn / ImageOff).
ui::PictureSwitch* OnOffSwitch(QWidget* parent, const char* name, double left, double top);

} // namespace qz::outputs
