/*
 * Builds captions and draws block frames from rectangles given in twips, so that screens using
 * them share fonts, colours and line width.
 */
#include "screens/effects/DuckerFbkWidgets.h"

#include "platform/ui/DrawnFrames.h"
#include "platform/ui/FittedLabel.h"
#include "platform/ui/KitStyle.h"

#include <QLabel>
#include <QPainter>

namespace qz::effects {

QLabel* MakeCaption(QWidget* parent, const QString& text, const ui::TwipsRect& rect, CaptionStyle style,
                    Qt::Alignment align)
{
    auto* label = new ui::FittedLabel(text, parent);
    // Without this, Qt would guess the format and could render a text that looks like markup as
    // rich text.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(align);
    label->setFont(style == CaptionStyle::Title ? ui::KitFont(9, true) : ui::KitFont(8));
    ui::UseTextColour(label, ui::kCaptionText);
    ui::SetTwipsGeometry(label, rect);
    return label;
}

void PaintBlock(QPainter& painter, const ui::TwipsRect& rect)
{
    // The pen is 15 twips wide, one pixel at 96 dpi, and stays set on the painter after the call.
    painter.setPen(QPen(QColor(ui::kPanelEdge), 15.0));
    ui::DrawFrame(painter, QRectF(rect.left, rect.top, rect.width, rect.height), 60.0);
}

} // namespace qz::effects
