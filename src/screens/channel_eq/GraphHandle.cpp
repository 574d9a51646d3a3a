/*
 * Paints a flat square and turns mouse events into signals. It does not move itself: whoever
 * receives the signals has to place it.
 */
#include "screens/channel_eq/GraphHandle.h"

#include "platform/ui/Twips.h"
#include "screens/channel_eq/ModGraph.h"

#include <QMouseEvent>
#include <QPainter>

namespace qz::channel_eq {

GraphHandle::GraphHandle(const QColor& color, QWidget* parent) : QWidget(parent), color_(color)
{
    ui::ResizeTwips(this, kHandleSize, kHandleSize);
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
    // The position is relative to the handle and can be negative or larger than it during a drag,
    // because Qt keeps sending moves to the pressed widget.
    if (event->buttons() != Qt::NoButton)
        emit moved(ui::PixelsToTwips(event->position().x()), ui::PixelsToTwips(event->position().y()));
}

void GraphHandle::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    emit released();
}

} // namespace qz::channel_eq
