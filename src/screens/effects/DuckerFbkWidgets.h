#pragma once
// Widgets the ducker and eliminator screens build alike: fixed captions and the framed blocks
// their controls stand in.

#include "platform/ui/Twips.h"

#include <QString>

class QLabel;
class QPainter;
class QWidget;

namespace qz::effects {

enum class CaptionStyle { Plain, Title };

// A fixed caption, plain text, placed in twips.
QLabel* MakeCaption(QWidget* parent, const QString& text, const ui::TwipsRect& rect,
                    CaptionStyle style = CaptionStyle::Plain, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);

// The frame of a block of controls; the painter works in twips.
void PaintBlock(QPainter& painter, const ui::TwipsRect& rect);

} // namespace qz::effects
