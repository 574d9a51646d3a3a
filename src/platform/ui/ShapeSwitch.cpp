#include "platform/ui/ShapeSwitch.h"

#include "platform/ui/KitStyle.h"
#include "platform/ui/Twips.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace qz::ui {

ShapeSwitch::ShapeSwitch(const QString& caption, QWidget* parent)
    : QWidget(parent), caption_(caption)
{
    setAttribute(Qt::WA_TranslucentBackground);
    ResizeTwips(this, 615, 255);
}

void ShapeSwitch::setCaption(const QString& caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    update();
}

void ShapeSwitch::setActive(bool active)
{
    if (active == active_)
        return;
    active_ = active;
    update();
}

void ShapeSwitch::setShape(Shape shape)
{
    shape_ = shape;
    update();
}

void ShapeSwitch::setCaptionPointSize(double points)
{
    captionPoints_ = points;
    update();
}

void ShapeSwitch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor fill(active_ ? kActiveOrange : kIdleFill);
    const QColor border(active_ ? kActiveOrange : kIdleBorder);
    painter.setPen(QPen(border, 1.0));
    painter.setBrush(fill);

    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    switch (shape_) {
    case Shape::Rectangle: painter.drawRect(box); break;
    case Shape::RoundedRectangle: {
        const double radius = std::min(box.width(), box.height()) / 4.0;
        painter.drawRoundedRect(box, radius, radius);
        break;
    }
    case Shape::Oval: painter.drawEllipse(box); break;
    case Shape::Circle: {
        const double side = std::min(box.width(), box.height());
        painter.drawEllipse(QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side));
        break;
    }
    }

    if (pressed_)
        painter.fillRect(box, QColor(0, 0, 0, 50));
    painter.setPen(active_ ? QColor(20, 20, 20) : QColor(kCaptionText));
    painter.setFont(KitFont(captionPoints_, true));
    painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, caption_);
}

void ShapeSwitch::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    pressed_ = true;
    update();
}

void ShapeSwitch::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !pressed_)
        return;
    pressed_ = false;
    update();
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace qz::ui
