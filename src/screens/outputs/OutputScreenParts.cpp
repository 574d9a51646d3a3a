#include "screens/outputs/OutputScreenParts.h"

#include "platform/ui/KitStyle.h"
#include "platform/ui/PictureSwitch.h"

#include <QFrame>
#include <QLabel>

namespace qz::outputs {

using ui::SetTwipsGeometry;

QLabel* Caption(const QString& text, QWidget* parent, const ui::TwipsRect& rect, double points, bool bold)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(ui::KitFont(points, bold));
    label->setStyleSheet(QStringLiteral("color: #ececec;"));
    SetTwipsGeometry(label, rect);
    return label;
}

QFrame* Block(QWidget* parent, const ui::TwipsRect& rect)
{
    auto* frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    // The line takes the text colour; the captions inside bring their own.
    QPalette palette = frame->palette();
    palette.setColor(QPalette::WindowText, QColor(ui::kPanelEdge));
    frame->setPalette(palette);
    SetTwipsGeometry(frame, rect);
    return frame;
}

ui::PictureSwitch* OnOffSwitch(QWidget* parent, const char* name, double left, double top)
{
    auto* key = new ui::PictureSwitch(ui::PictureSwitch::Picture::Key, QStringLiteral("ON"), parent);
    key->setObjectName(QString::fromLatin1(name));
    SetTwipsGeometry(key, {left, top, 570, 285});
    return key;
}

} // namespace qz::outputs
