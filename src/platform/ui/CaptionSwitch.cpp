/*
 * Keeps a switch's caption and turns a left press and release into one clicked signal. Changes
 * only request a repaint; the subclass then paints through drawCaption, which also records whether
 * the caption was reduced, and event() hands that on for the tool tip.
 */
#include "platform/ui/CaptionSwitch.h"

#include "platform/ui/TextFit.h"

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

void CaptionSwitch::drawCaption(QPainter& painter, const QRectF& box, int flags)
{
    // Set anew at each drawing, so the tip follows what was last painted.
    captionReduced_ = !DrawFittedText(painter, box, flags, caption_);
}

QRectF CaptionSwitch::insideBorder(const QRectF& outline)
{
    return outline.adjusted(1.5, 0.5, -1.5, -0.5);
}

bool CaptionSwitch::event(QEvent* event)
{
    return AnswerFittedTextTip(event, this, caption_, captionReduced_) || QWidget::event(event);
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
    // Cleared before the position test: a release outside ends the pressed look without a click,
    // and a clicked handler finds the switch already up.
    pressed_ = false;
    update();
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace qz::ui
