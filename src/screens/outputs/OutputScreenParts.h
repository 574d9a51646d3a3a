#pragma once
// The parts every block of the output screens and the output EQ editors is made of: captions,
// block frames, the on/off key of a block's switch, shape buttons, the equaliser's value fields
// with their rules, the slope list and the handle colours.

#include "platform/ui/Twips.h"
#include "screens/outputs/OutputBusDescriptor.h"

#include <QColor>
#include <QString>

#include <array>
#include <vector>

class QFrame;
class QLabel;
class QWidget;

namespace qz::ui {
class PictureSwitch;
class ShapeSwitch;
class ValueField;
} // namespace qz::ui

namespace qz::outputs {

struct FieldLook;

QLabel* Caption(const QString& text, QWidget* parent, const ui::TwipsRect& rect, double points = 7, bool bold = false);
QFrame* Block(QWidget* parent, const ui::TwipsRect& rect);
// The on/off picture of a block's switch (ImageOn / ImageOff).
ui::PictureSwitch* OnOffSwitch(QWidget* parent, const char* name, double left, double top);
ui::ShapeSwitch* ShapeButton(QWidget* parent, const char* name, const char* caption, const ui::TwipsRect& rect);

// The filters' slope list (ComboHpLP), by type byte.
inline constexpr std::array<const char*, 7> kSlopeNames = {
    "Bypass", "-6dB/Oct BW", "-12dB/Oct BW", "-12dB/Oct LR", "-18dB/Oct BW", "-24dB/Oct BW", "-24dB/Oct LR"};
// Parametric band handles in their own colours, then the high-pass and the low-pass handle.
std::vector<QColor> EqHandleColours(OutputBus bus);

// A frequency box: whole hertz typed or dragged, 20..20000, a refused key entered as typed.
void MakeFrequencyField(ui::ValueField* field);
// A parametric band's type (shown by name, not typed or dragged), gain (typed in dB) and Q
// (only the first four characters count; a Q beyond the range is the range's end).
void MakeBandFields(ui::ValueField* type, ui::ValueField* gain, ui::ValueField* q);

// A value field shown from its look: range, code, text rewrites and whether it takes input.
struct ShownField {
    ui::ValueField* widget = nullptr;
    const FieldLook* look = nullptr;
    // The look's text rewrites already shown.
    int textWrites = -1;

    void Sync();
};

} // namespace qz::outputs
