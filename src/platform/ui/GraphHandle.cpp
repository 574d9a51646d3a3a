#include "platform/ui/GraphHandle.h"

#include "platform/ui/Twips.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace qz::ui {

namespace {

constexpr double kMaxGainDb = 12.0;
constexpr int kFlatGainCode = 24;
// A gain a hair under a whole tenth (the rounding of a place, single precision included) is
// that tenth, not one lower; in tenths of a dB.
constexpr double kTenthsTolerance = 1e-4;
// A share of the frequency far below a hertz, yet above the error of a place kept in single
// precision (a few parts in ten million).
constexpr double kHertzTolerance = 1e-6;

} // namespace

GraphHandle::GraphHandle(const QColor& color, QWidget* parent) : QWidget(parent), color_(color)
{
    ResizeTwips(this, kSideTwips, kSideTwips);
    setCursor(Qt::SizeAllCursor);
}

void GraphHandle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), color_);
}

void GraphHandle::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    emit pressed();
}

void GraphHandle::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (event->buttons() != Qt::NoButton)
        emit moved(PixelsToTwips(event->position().x()), PixelsToTwips(event->position().y()));
}

void GraphHandle::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    emit released();
}

DraggedGain ReadDraggedGain(double db)
{
    DraggedGain read;
    read.gain = std::clamp(db, -kMaxGainDb, kMaxGainDb);
    read.shown = std::floor(read.gain * 10.0 + kTenthsTolerance) / 10.0;
    // Twice a whole number of tenths never ends in a half: no tie to settle.
    read.code = static_cast<int>(std::nearbyint(2.0 * read.shown + kFlatGainCode));
    return read;
}

int WholeHertzAt(double hz) { return static_cast<int>(std::floor(hz * (1.0 + kHertzTolerance))); }

} // namespace qz::ui
