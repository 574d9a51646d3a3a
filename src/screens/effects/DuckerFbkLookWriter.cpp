/*
 * Compares each widget property with the look and writes only the differences, adding one to
 * writes_ per write. Switch and Field are built from the smaller steps, so applying an unchanged
 * look again leaves the count as it was.
 */
#include "screens/effects/DuckerFbkLookWriter.h"

#include "platform/ui/QtText.h"
#include "platform/ui/ShapeSwitch.h"
#include "platform/ui/Twips.h"
#include "platform/ui/ValueField.h"

namespace qz::effects {

void DuckerFbkLookWriter::Enabled(QWidget* widget, bool enabled)
{
    // WA_Disabled states the opposite of `enabled`, so unequal values mean the widget is already
    // in the wanted state.
    if (widget->testAttribute(Qt::WA_Disabled) != enabled)
        return;
    widget->setEnabled(enabled);
    ++writes_;
}

void DuckerFbkLookWriter::Left(QWidget* widget, double left)
{
    const ui::TwipsRect rect = ui::TwipsGeometry(widget);
    if (rect.left == left)
        return;
    ui::MoveTwips(widget, left, rect.top);
    ++writes_;
}

void DuckerFbkLookWriter::Switch(ui::ShapeSwitch* shape, const DuckerFbkSwitchLook& look)
{
    const QString caption = look.on ? QStringLiteral("ON") : QStringLiteral("OFF");
    if (shape->caption() != caption) {
        shape->setCaption(caption);
        ++writes_;
    }
    Lit(shape, look.on);
    Enabled(shape, look.enabled);
}

void DuckerFbkLookWriter::Lit(ui::ShapeSwitch* shape, bool lit)
{
    if (shape->isActive() == lit)
        return;
    shape->setActive(lit);
    ++writes_;
}

void DuckerFbkLookWriter::Field(ui::ValueField* field, const DuckerFbkFieldLook& look, int& appliedTextWrites)
{
    if (field->code() != look.code) {
        field->setCode(look.code);
        ++writes_;
    }
    // If the user typed "12" over "-19" without Enter, the look's text has not changed, but a
    // rewrite raises textWrites and "-19" is put back. With no new write, the typed text stays.
    if (appliedTextWrites != look.textWrites) {
        appliedTextWrites = look.textWrites;
        const QString text = Q(look.text);
        if (field->text() != text) {
            field->setText(text);
            ++writes_;
        }
    }
    Enabled(field, look.enabled);
}

} // namespace qz::effects
