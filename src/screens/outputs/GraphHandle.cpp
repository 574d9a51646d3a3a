/*
 * Draws the square a user drags on a response graph and turns its mouse events into signals. The
 * handle doesn't move itself: moved carries the pointer's place inside the handle, and the
 * receiver works out the new position.
 */
#include "screens/outputs/GraphHandle.h"

#include "platform/ui/Twips.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace qz::outputs {

namespace {

// A 32 x 32 cross of four arrows around an open square, hot spot at its centre (15, 15).
QCursor HandleCursor()
{
    // Built on the first call and shared by later ones; a QPixmap needs the GUI application to
    // exist by then.
    static const QCursor cursor = [] {
        QPixmap picture(32, 32);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setPen(QPen(Qt::black, 3));
        const auto cross = [&painter] {
            painter.drawLine(15, 2, 15, 28);
            painter.drawLine(2, 15, 28, 15);
            painter.drawRect(11, 11, 8, 8);
            for (const int s : {-1, 1}) {
                // With s = -1 this stroke runs from the arrow tip (15, 2) to (12, 5).
                painter.drawLine(15, 15 + s * 13, 15 - 3, 15 + s * 10);
                painter.drawLine(15, 15 + s * 13, 15 + 3, 15 + s * 10);
                painter.drawLine(15 + s * 13, 15, 15 + s * 10, 15 - 3);
                painter.drawLine(15 + s * 13, 15, 15 + s * 10, 15 + 3);
            }
        };
        cross();
        // The thin white pass must follow the wide black one, which would otherwise cover it.
        painter.setPen(QPen(Qt::white, 1));
        cross();
        return QCursor(picture, 15, 15);
    }();
    return cursor;
}

} // namespace

GraphHandle::GraphHandle(QColor colour, QWidget* parent) : QWidget(parent), colour_(colour)
{
    setObjectName(QStringLiteral("Label5"));
    setCursor(HandleCursor());
    ui::ResizeTwips(this, kSideTwips, kSideTwips);
}

void GraphHandle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), colour_);
}

void GraphHandle::mousePressEvent(QMouseEvent*)
{
    emit pressed();
}

void GraphHandle::mouseMoveEvent(QMouseEvent* event)
{
    // Mouse tracking is left off, so moves arrive while a button is held, and the position may
    // then lie outside the square or be negative.
    const QPointF at = event->position();
    emit moved(ui::PixelsToTwips(at.x()), ui::PixelsToTwips(at.y()));
}

void GraphHandle::mouseReleaseEvent(QMouseEvent*)
{
    emit released();
}

} // namespace qz::outputs
