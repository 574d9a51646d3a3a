/*
 * Draws a plain yellow rectangle whose height and visibility are compared with the last values
 * set, so a repeated value costs no resize and is not counted as a meter write.
 */
#include "platform/ui/GainReductionBar.h"

#include "platform/ui/KitStyle.h"
#include "platform/ui/MeterWrites.h"
#include "platform/ui/Twips.h"

#include <QPainter>

namespace qz::ui {

GainReductionBar::GainReductionBar(QWidget* parent) : QWidget(parent)
{
    // paintEvent fills the whole rectangle, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    ResizeTwips(this, 45, 0);
    hide();
}

bool GainReductionBar::setBarHeight(float twips)
{
    if (twips == barHeight_)
        return false;
    barHeight_ = twips;
    CountMeterWrite();
    // The width is read back and passed on unchanged; just the height follows the reduction.
    ResizeTwips(this, TwipsGeometry(this).width, twips);
    return true;
}

bool GainReductionBar::setBarVisible(bool visible)
{
    if (visible == barVisible_)
        return false;
    barVisible_ = visible;
    CountMeterWrite();
    setVisible(visible);
    if (visible)
        raise();
    return true;
}

void GainReductionBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(kGainReductionYellow));
}

} // namespace qz::ui
