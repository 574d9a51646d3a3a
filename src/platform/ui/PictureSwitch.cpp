/*
 * Draws a switch as a key, a lamp or half a clasp from the stored picture, on state and lit
 * colour. The setters store a value and ask for a repaint; paintEvent then hands the current
 * picture's painter a box just inside the widget's edge. No code here changes the state on a
 * click, so the look follows only when the owner calls setOn.
 */
#include "platform/ui/PictureSwitch.h"

#include "platform/ui/KitStyle.h"
#include "platform/ui/Twips.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace qz::ui {

PictureSwitch::PictureSwitch(Picture picture, const QString& caption, QWidget* parent)
    : CaptionSwitch(caption, 7.0, parent), picture_(picture), onColor_(kActiveOrange)
{
    ResizeTwips(this, 570, 285);
}

void PictureSwitch::setOn(bool on)
{
    // An unchanged state returns before the repaint, so an owner can call this at every refresh.
    if (on == on_)
        return;
    on_ = on;
    update();
}

void PictureSwitch::setPicture(Picture picture)
{
    picture_ = picture;
    update();
}

void PictureSwitch::setOnColor(const QColor& color)
{
    onColor_ = color;
    update();
}

void PictureSwitch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a unit in on each side keeps a 1-wide outline whole instead of half cut off at the
    // widget's edge.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    switch (picture_) {
    case Picture::Key: paintKey(painter, box); break;
    case Picture::Lamp: paintLamp(painter, box); break;
    case Picture::LinkLeft: paintLinkHalf(painter, box, true); break;
    case Picture::LinkRight: paintLinkHalf(painter, box, false); break;
    }
}

void PictureSwitch::paintKey(QPainter& painter, const QRectF& box)
{
    // A sixth of the shorter side: a 36 by 18 box gets corners of 3.
    const double radius = std::min(box.width(), box.height()) / 6.0;
    QLinearGradient body(box.topLeft(), box.bottomLeft());
    if (on_) {
        body.setColorAt(0.0, onColor_.lighter(125));
        body.setColorAt(1.0, onColor_.darker(115));
    } else {
        body.setColorAt(0.0, QColor(92, 95, 101));
        body.setColorAt(1.0, QColor(58, 60, 65));
    }
    painter.setPen(QPen(QColor(14, 14, 16), 1.0));
    painter.setBrush(body);
    painter.drawRoundedRect(box, radius, radius);
    // The shade goes over the finished key but under the caption, so the text keeps its colour.
    if (isPressed()) {
        painter.setBrush(QColor(0, 0, 0, 60));
        painter.drawRoundedRect(box, radius, radius);
    }
    painter.setPen(on_ ? QColor(20, 20, 20) : QColor(210, 210, 212));
    painter.setFont(KitFont(captionPointSize(), true));
    drawCaption(painter, insideBorder(box), Qt::AlignCenter | Qt::TextSingleLine);
}

void PictureSwitch::paintLamp(QPainter& painter, const QRectF& box)
{
    const double side = std::min(box.width(), box.height());
    // The lamp takes the box's shorter side and stands at its left. In a 36 by 18 box it is 18
    // wide, and the caption starts 21 from the left.
    const QRectF disc(box.left(), box.center().y() - side / 2, side, side);
    painter.setPen(QPen(QColor(14, 14, 16), 1.0));
    painter.setBrush(on_ ? onColor_ : QColor(70, 72, 77));
    painter.drawEllipse(disc.adjusted(1, 1, -1, -1));
    if (!caption().isEmpty()) {
        painter.setPen(QColor(kCaptionText));
        painter.setFont(KitFont(captionPointSize()));
        drawCaption(painter, box.adjusted(side + 3, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine);
    }
}

void PictureSwitch::paintLinkHalf(QPainter& painter, const QRectF& box, bool left)
{
    // Each half is an open ring facing its partner; together the two halves close the clasp.
    const QColor colour = on_ ? onColor_ : QColor(96, 99, 105);
    painter.setPen(QPen(colour, std::max(1.5, box.height() / 6.0), Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    const double h = box.height() * 0.6;
    // The ring is as wide as the box and shifted 15% towards the partner. In a box 40 wide the
    // left half curves between 6 and 26, then runs straight to the edge at 40.
    const QRectF ring(left ? box.left() + box.width() * 0.15 : box.left() - box.width() * 0.15,
                      box.center().y() - h / 2, box.width(), h);
    QPainterPath path;
    if (left) {
        path.moveTo(box.right(), ring.top());
        // Angles count counter-clockwise from three o'clock, so +180 from the top goes round the
        // left side and -180 below goes round the right. arcTo also draws the straight line from
        // the box's edge to the start of the arc.
        path.arcTo(ring, 90, 180);
        path.lineTo(box.right(), ring.bottom());
    } else {
        path.moveTo(box.left(), ring.top());
        path.arcTo(ring, 90, -180);
        path.lineTo(box.left(), ring.bottom());
    }
    painter.drawPath(path);
}

} // namespace qz::ui
