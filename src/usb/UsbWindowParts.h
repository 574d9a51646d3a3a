#pragma once
// The parts the USB windows are built from: dark framed panels, captions and the dark fields
// that show names, paths and times, each placed in twips.

#include "platform/ui/Twips.h"

#include <QString>

class QFrame;
class QLabel;
class QWidget;

namespace qz::usb {

QFrame* UsbPanel(QWidget* parent, const ui::TwipsRect& rect);
// A caption drawn whole: narrower or smaller where its box is too small, whole in its tool tip.
QLabel* UsbCaption(QWidget* parent, const QString& text, const ui::TwipsRect& rect, double points = 8,
                   bool bold = false);
// A plain-text field on a dark ground, empty at first.
QLabel* UsbField(QWidget* parent, const ui::TwipsRect& rect);

}  // namespace qz::usb
