#include "platform/ui/GraphHandle.h"

#include "platform/ui/Twips.h"

#include <QMouseEvent>
#include <QPainter>

namespace qz::ui {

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

} // namespace qz::ui
