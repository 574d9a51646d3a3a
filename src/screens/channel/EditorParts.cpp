/*
 * Creates the widgets the editor's sections are made of and updates them sparingly. Each builder
 * makes a child of the given parent, names it where a name is passed, and places it from a twips
 * rectangle, so positions are relative to that parent. Qt's parent ownership deletes the widgets,
 * and callers keep plain pointers. The setters compare with the widget's present state before they
 * touch it.
 */
#include "screens/channel/EditorParts.h"

#include "platform/ui/FittedLabel.h"
#include "platform/ui/KitStyle.h"
#include "platform/ui/PictureSwitch.h"
#include "platform/ui/QtText.h"
#include "platform/ui/ShapeSwitch.h"
#include "platform/ui/ValueField.h"

#include <QLabel>
#include <QPainter>

namespace qz::channel {

namespace {

class SectionFrame : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(QColor(ui::kPanelEdge));
        // A one-pixel outline reaches one pixel past the rectangle's width and height, so without
        // the adjustment the right and bottom edges would be cut off.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

} // namespace

QWidget* Section(QWidget* parent, const QString& name, const ui::TwipsRect& rect)
{
    auto* frame = new SectionFrame(parent);
    frame->setObjectName(name);
    ui::SetTwipsGeometry(frame, rect);
    return frame;
}

QLabel* Caption(QWidget* parent, const QString& text, const ui::TwipsRect& rect, double points)
{
    auto* label = new ui::FittedLabel(text, parent);
    // Stops Qt from reading a text with angle brackets as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setFont(ui::KitFont(points));
    ui::UseTextColour(label, ui::kCaptionText);
    ui::SetTwipsGeometry(label, rect);
    return label;
}

ui::ShapeSwitch* Shape(QWidget* parent, const QString& caption, const QString& name, const ui::TwipsRect& rect)
{
    auto* s = new ui::ShapeSwitch(caption, parent);
    s->setObjectName(name);
    ui::SetTwipsGeometry(s, rect);
    return s;
}

ui::PictureSwitch* Key(QWidget* parent, const QString& caption, const QString& name, const ui::TwipsRect& rect)
{
    auto* key = new ui::PictureSwitch(ui::PictureSwitch::Picture::Key, caption, parent);
    key->setObjectName(name);
    key->setCaptionPointSize(6.0);
    ui::SetTwipsGeometry(key, rect);
    return key;
}

ui::ValueField* Field(QWidget* parent, const QString& name, const ui::TwipsRect& rect)
{
    auto* field = new ui::ValueField(parent);
    field->setObjectName(name);
    ui::SetTwipsGeometry(field, rect);
    return field;
}

void SetShown(QWidget* widget, bool shown)
{
    // isHidden reports the widget's own flag. isVisible would also be false while a parent is
    // hidden and would cause needless calls.
    if (widget->isHidden() == shown)
        widget->setVisible(shown);
}

void SetEnabledIfChanged(QWidget* widget, bool enabled)
{
    if (widget->isEnabled() != enabled)
        widget->setEnabled(enabled);
}

void SetText(QLabel* label, const std::string& text)
{
    const QString q = Q(text);
    if (label->text() != q)
        label->setText(q);
}

} // namespace qz::channel
