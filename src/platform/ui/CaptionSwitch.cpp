#include "platform/ui/CaptionSwitch.h"

#include <QMouseEvent>

namespace qz::ui {

CaptionSwitch::CaptionSwitch(const QString& caption, double captionPoints, QWidget* parent)
    : QWidget(parent), caption_(caption), captionPoints_(captionPoints)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void CaptionSwitch::setCaption(const QString& caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    update();
}

void CaptionSwitch::setCaptionPointSize(double points)
{
    captionPoints_ = points;
    update();
}

void CaptionSwitch::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    pressed_ = true;
    update();
}

void CaptionSwitch::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !pressed_)
        return;
    pressed_ = false;
    update();
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace qz::ui
