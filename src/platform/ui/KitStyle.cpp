#include "platform/ui/KitStyle.h"

#include "platform/ui/Twips.h"

#include <QPainter>
#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace qz::ui {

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
    widget->setAutoFillBackground(true);
}

void UseTwipsCoordinates(QPainter& painter)
{
    painter.scale(1.0 / kTwipsPerPixel, 1.0 / kTwipsPerPixel);
}

} // namespace qz::ui
