#include "platform/ui/DarkBox.h"

#include "platform/ui/KitStyle.h"

#include <QPainter>

namespace qz::ui {

DarkBox::DarkBox(QWidget* parent) : QLineEdit(parent)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, QColor(kFieldBackground));
    palette.setColor(QPalette::Window, QColor(kFieldBackground));
    palette.setColor(QPalette::Text, QColor(kFieldText));
    palette.setColor(QPalette::WindowText, QColor(kFieldText));
    setPalette(palette);
    // The text keeps clear of the painted edge.
    setFrame(false);
    setTextMargins(1, 1, 1, 1);
    // A number box, like the value fields, has no context menu: its Paste would put text in
    // without the box's judgement.
    setContextMenuPolicy(Qt::NoContextMenu);
}

void DarkBox::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(kFieldBackground));
    }
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QColor(kPanelEdge));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace qz::ui
