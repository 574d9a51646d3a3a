/*
 * Draws a lit, segmented scale over the full column and then lays a plain cover over part of it,
 * so the level shows as what the cover leaves free. The cover's setters store a changed value,
 * count the write and schedule a repaint; an equal value does nothing. All positions are twips
 * measured down from the column's top.
 */
#include "platform/ui/MeterColumn.h"

#include "platform/ui/KitStyle.h"
#include "platform/ui/MeterWrites.h"
#include "platform/ui/Twips.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace qz::ui {

namespace {
// The lit scale is drawn as segments: 45 twips of light, 15 twips of gap (3 and 1 pixels).
constexpr double kSegmentPitch = 60.0;
// Less than the pitch, so the dark background shows through as the gap.
constexpr double kSegmentLight = 45.0;

// y grows downwards, so a smaller y is a louder level: red above the 0 dB mark, yellow down to the
// -10 dB mark, green below. A segment takes one colour, judged at its top edge.
QColor SegmentColour(double y, float zeroDbMark, float minus10DbMark)
{
    if (y < zeroDbMark)
        return QColor(236, 40, 32);
    if (y < minus10DbMark)
        return QColor(240, 214, 40);
    return QColor(52, 212, 72);
}
} // namespace

MeterColumn::MeterColumn(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    ResizeTwips(this, 60, 1510);
    coverHeight_ = 1510.0f;
}

bool MeterColumn::setCoverTop(float twips)
{
    if (twips == coverTop_)
        return false;
    coverTop_ = twips;
    CountMeterWrite();
    update();
    return true;
}

bool MeterColumn::setCoverHeight(float twips)
{
    if (twips == coverHeight_)
        return false;
    coverHeight_ = twips;
    CountMeterWrite();
    update();
    return true;
}

bool MeterColumn::setCoverVisible(bool visible)
{
    if (visible == coverVisible_)
        return false;
    coverVisible_ = visible;
    CountMeterWrite();
    update();
    return true;
}

void MeterColumn::setScaleMarks(float zeroDbTwips, float minus10DbTwips)
{
    zeroDbMark_ = zeroDbTwips;
    minus10DbMark_ = minus10DbTwips;
    update();
}

void MeterColumn::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Filled before the painter is scaled, because rect() is in pixels.
    painter.fillRect(rect(), QColor(12, 12, 14));
    UseTwipsCoordinates(painter);
    const TwipsRect area = TwipsGeometry(this);
    const double inset = std::max(0.0, area.width * 0.12);
    // Only the segments in the exposed part (a gain-reduction bar moving over the column exposes
    // a strip of it): the others would be clipped away.
    const double exposedTop = PixelsToTwips(event->rect().top()) - kSegmentPitch;
    const double exposedBottom = std::min(area.height, PixelsToTwips(event->rect().bottom() + 1) + kSegmentPitch);
    // Starts on a whole multiple of the pitch, so a partial repaint meets the segments already
    // drawn. With pixel rows 10 to 13 exposed, the range is 90 to 270 twips and the segments start
    // at 60, 120, 180 and 240.
    const double first = std::max(0.0, std::floor(exposedTop / kSegmentPitch) * kSegmentPitch);
    for (double y = first; y < exposedBottom; y += kSegmentPitch) {
        // The last segment is cut at the column's end: in 1510 twips the one at 1500 gets 10.
        const double light = std::min(kSegmentLight, area.height - y);
        painter.fillRect(QRectF(inset, y, area.width - 2 * inset, light),
                         SegmentColour(y, zeroDbMark_, minus10DbMark_));
    }
    // Drawn last, since it has to hide the segments beneath it.
    if (coverVisible_)
        painter.fillRect(QRectF(0.0, coverTop_, area.width, coverHeight_), QColor(kMeterCover));
}

} // namespace qz::ui
