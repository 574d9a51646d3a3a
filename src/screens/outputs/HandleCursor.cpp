#include "screens/outputs/HandleCursor.h"

#include <QPainter>
#include <QPixmap>

namespace qz::outputs {

// A cross of four arrows around an open square, black under white so it shows on any colour.
QCursor HandleCursor()
{
    static const QCursor cursor = [] {
        QPixmap picture(32, 32);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        const auto cross = [&painter] {
            painter.drawLine(15, 2, 15, 28);
            painter.drawLine(2, 15, 28, 15);
            painter.drawRect(11, 11, 8, 8);
            for (const int s : {-1, 1}) {
                painter.drawLine(15, 15 + s * 13, 15 - 3, 15 + s * 10);
                painter.drawLine(15, 15 + s * 13, 15 + 3, 15 + s * 10);
                painter.drawLine(15 + s * 13, 15, 15 + s * 10, 15 - 3);
                painter.drawLine(15 + s * 13, 15, 15 + s * 10, 15 + 3);
            }
        };
        painter.setPen(QPen(Qt::black, 3));
        cross();
        painter.setPen(QPen(Qt::white, 1));
        cross();
        return QCursor(picture, 15, 15);
    }();
    return cursor;
}

} // namespace qz::outputs
