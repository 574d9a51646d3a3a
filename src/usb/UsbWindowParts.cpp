/*
 * Builds the framed panels, captions and text fields of the USB windows as children of the given
 * parent, which owns them. Captions and fields share Place for format, font and position.
 */
#include "usb/UsbWindowParts.h"

#include "platform/ui/FittedLabel.h"
#include "platform/ui/KitStyle.h"

#include <QFrame>
#include <QLabel>

namespace qz::usb {

QFrame* UsbPanel(QWidget* parent, const ui::TwipsRect& rect)
{
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::Box);
    ui::UseDarkPanel(frame);
    ui::SetTwipsGeometry(frame, rect);
    return frame;
}

namespace {

QLabel* Place(QLabel* label, const ui::TwipsRect& rect, double points, bool bold)
{
    // Keeps Qt from guessing rich text, so a name containing markup such as <b> shows as typed.
    label->setTextFormat(Qt::PlainText);
    label->setFont(ui::KitFont(points, bold));
    ui::SetTwipsGeometry(label, rect);
    return label;
}

} // namespace

QLabel* UsbCaption(QWidget* parent, const QString& text, const ui::TwipsRect& rect, double points, bool bold)
{
    return Place(new ui::FittedLabel(text, parent), rect, points, bold);
}

QLabel* UsbField(QWidget* parent, const ui::TwipsRect& rect)
{
    QLabel* label = Place(new QLabel(parent), rect, 8, false);
    // A label leaves its background unpainted by default; without this the Window colour set below
    // would not show.
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, QColor(ui::kFieldBackground));
    palette.setColor(QPalette::WindowText, QColor(ui::kFieldText));
    label->setPalette(palette);
    return label;
}

}  // namespace qz::usb
