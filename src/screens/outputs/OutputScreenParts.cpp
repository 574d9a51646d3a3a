/*
 * Builds the widgets of the output screens, sets up their value fields and carries a field's state
 * from its FieldLook to the widget. The factory functions create a widget under the given parent,
 * which then owns it, and place it in twips. MakeFrequencyField and MakeBandFields fix ranges and
 * typing rules; ShownField::Sync later compares widget and look and touches only what differs.
 */
#include "screens/outputs/OutputScreenParts.h"

#include "platform/ui/FittedLabel.h"
#include "platform/ui/KitStyle.h"
#include "platform/ui/PictureSwitch.h"
#include "platform/ui/QtText.h"
#include "platform/ui/ShapeSwitch.h"
#include "platform/ui/ValueField.h"
#include "screens/outputs/OutputLook.h"
#include "state/ValueLaws.h"

#include <QFrame>
#include <QLabel>

namespace qz::outputs {

using ui::SetTwipsGeometry;

QLabel* Caption(const QString& text, QWidget* parent, const ui::TwipsRect& rect, double points, bool bold)
{
    auto* label = new ui::FittedLabel(text, parent);
    // Otherwise Qt guesses the format and could take a caption containing tags for rich text.
    label->setTextFormat(Qt::PlainText);
    label->setFont(ui::KitFont(points, bold));
    ui::UseTextColour(label, ui::kCaptionText);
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

ui::ShapeSwitch* ShapeButton(QWidget* parent, const char* name, const char* caption, const ui::TwipsRect& rect)
{
    auto* button = new ui::ShapeSwitch(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    SetTwipsGeometry(button, rect);
    return button;
}

// One colour per handle in the order of the look's handles, bands before filters: eight bands and
// two filters on the main bus, three bands and two filters on an aux bus.
std::vector<QColor> EqHandleColours(OutputBus bus)
{
    if (bus == OutputBus::Main)
        return {{255, 255, 0}, {255, 0, 0},   {0, 255, 0},   {0, 255, 255},   {255, 0, 255},
                {255, 128, 0}, {0, 192, 0},   {192, 192, 0}, {128, 128, 255}, {255, 192, 128}};
    return {{255, 255, 0}, {255, 0, 0}, {0, 255, 0}, {0, 255, 255}, {255, 0, 255}};
}

void MakeFrequencyField(ui::ValueField* field)
{
    field->setKind(ui::ValueField::Kind::Text);
    field->setKeySet(ui::KeySet::C);
    // The same limits in Hz to which the curve laws hold a frequency.
    field->setTypedRange(20, 20000);
    field->setReplacementKey(std::nullopt);
}

void MakeBandFields(ui::ValueField* type, ui::ValueField* gain, ui::ValueField* q)
{
    type->setRange(0, 2);
    type->setDragEnabled(false);
    type->setTypedEntryEnabled(false);
    gain->setRange(0, 48);
    // The field steps through codes 0..48 but is typed in dB, so SearchEqGain has to turn the
    // typed level into a code.
    gain->setTypedRange(-12, 12);
    gain->setCodeForValue([](double db) { return SearchEqGain(db); });
    q->setRange(0, 197);
    q->setKeySet(ui::KeySet::B);
    q->setTypedCharacterLimit(4);
    q->setErrorText(QStringLiteral("  Incorrect Q value"));
    q->setReplacementKey(QChar(u' '));
    // A typed value for which QToIndex finds no code takes 197, the highest one, which stands for
    // Q 20.0.
    q->setCodeForValue([](double value) { return int(QToIndex(value).value_or(197)); });
}

void ShownField::Sync()
{
    const FieldLook& f = *look;
    // The range goes first, so that a new code meets the new maximum.
    if (widget->maximum() != f.maximum)
        widget->setRange(0, f.maximum);
    if (widget->code() != f.code)
        widget->setCode(f.code);
    // Compares the write counters, not the texts: a rewrite with the same text must still replace
    // what was typed into the box.
    if (textWrites != f.textWrites) {
        textWrites = f.textWrites;
        widget->setText(Q(f.text));
    }
    // Its own state: a disabled band row also disables the fields inside it.
    if (widget->testAttribute(Qt::WA_ForceDisabled) == f.enabled)
        widget->setEnabled(f.enabled);
}

} // namespace qz::outputs
