#pragma once
// Puts the consoles' looks onto the ducker and eliminator screens' widgets, writing a widget
// property only where it differs, and counts the writes.

#include "screens/effects/DuckerFbkLook.h"

class QWidget;

namespace qz::ui {
class ShapeSwitch;
class ValueField;
} // namespace qz::ui

namespace qz::effects {

class DuckerFbkLookWriter {
public:
    long Writes() const { return writes_; }

    void Enabled(QWidget* widget, bool enabled);
    void Left(QWidget* widget, double left);
    // Caption "ON" or "OFF" with the matching colours.
    void Switch(ui::ShapeSwitch* shape, const DuckerFbkSwitchLook& look);
    // A choice keeps its caption; it is only lit or not.
    void Lit(ui::ShapeSwitch* shape, bool lit);
    // `appliedTextWrites` remembers the text write last put into the box.
    void Field(ui::ValueField* field, const DuckerFbkFieldLook& look, int& appliedTextWrites);

private:
    long writes_ = 0;
};

} // namespace qz::effects
