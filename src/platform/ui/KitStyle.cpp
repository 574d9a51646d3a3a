/*
 * Holds the set-up the kit's widgets share: a font sized in pixels, palette changes for panels,
 * captions and lists, and a painter scaled to twips. Each palette function edits a copy of the
 * widget's palette and sets it back, so roles it does not name keep their colours.
 */
#include "platform/ui/KitStyle.h"

#include "platform/ui/Twips.h"

#include <QComboBox>
#include <QPainter>
#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace qz::ui {

// Sized in pixels, not points, so the screen's DPI plays no part: 8 points are 160 twips, at 15
// twips a pixel 10.67, rounded to 11. The floor of 1 is there because Qt wants a pixel size above
// zero.
QFont KitFont(double points, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    // A point is 20 twips.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(TwipsToPixels(points * 20.0)))));
    font.setBold(bold);
    return font;
}

void UseDarkPanel(QWidget* widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, QColor(kPanelDark));
    palette.setColor(QPalette::WindowText, QColor(kCaptionText));
    widget->setPalette(palette);
    // Without this a plain child widget would not paint its Window colour at all.
    widget->setAutoFillBackground(true);
}

void UseTextColour(QWidget* widget, QRgb colour)
{
    QPalette palette = widget->palette();
    // Setting a role without naming a colour group covers the disabled and inactive states as
    // well.
    palette.setColor(QPalette::WindowText, QColor(colour));
    palette.setColor(QPalette::Text, QColor(colour));
    widget->setPalette(palette);
}

void UseDarkList(QComboBox* list)
{
    list->setFont(KitFont(8));
    QPalette palette = list->palette();
    palette.setColor(QPalette::Base, QColor(kFieldBackground));
    palette.setColor(QPalette::Button, QColor(kPanelEdge));
    palette.setColor(QPalette::Window, QColor(kPanelDark));
    palette.setColor(QPalette::Text, QColor(kFieldText));
    palette.setColor(QPalette::ButtonText, QColor(kFieldText));
    palette.setColor(QPalette::WindowText, QColor(kFieldText));
    palette.setColor(QPalette::Highlight, QColor(kActiveOrange));
    palette.setColor(QPalette::HighlightedText, QColor(16, 16, 16));
    list->setPalette(palette);
}

void UseTwipsCoordinates(QPainter& painter)
{
    // This multiplies the painter's current scale, so call it once per painter; a second call
    // would shrink the drawing again.
    painter.scale(1.0 / kTwipsPerPixel, 1.0 / kTwipsPerPixel);
}

} // namespace qz::ui
