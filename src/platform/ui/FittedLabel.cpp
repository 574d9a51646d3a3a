/*
 * Paints a label's text through DrawFittedText and remembers in `reduced_` whether it had to be
 * shrunk, which event() then passes on when it answers for the tool tip.
 */
#include "platform/ui/FittedLabel.h"

#include "platform/ui/TextFit.h"

#include <QPainter>
#include <QStyle>

namespace qz::ui {

FittedLabel::FittedLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    // Plain text, so a name holding "<" or "&lt;" is not read as markup.
    setTextFormat(Qt::PlainText);
}

bool FittedLabel::event(QEvent* event)
{
    return AnswerFittedTextTip(event, this, text(), reduced_) || QLabel::event(event);
}

void FittedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawFrame(&painter);
    const int inset = margin();
    const QRect box = contentsRect().adjusted(inset, inset, -inset, -inset);
    int flags = static_cast<int>(QStyle::visualAlignment(layoutDirection(), alignment()));
    flags |= wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    // DrawFittedText's result is kept inverted: true means the text was altered to fit.
    reduced_ = !DrawFittedText(painter, box, flags, text());
}

} // namespace qz::ui
