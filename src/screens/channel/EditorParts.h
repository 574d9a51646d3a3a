#pragma once
// The pieces the channel editor and its equaliser page are built from: framed sections,
// captions, switches and value fields placed in twips, and setters that touch a widget only
// when its state changes.

#include "platform/ui/Twips.h"

#include <QString>

#include <string>

class QLabel;
class QWidget;

namespace qz::ui {
class PictureSwitch;
class ShapeSwitch;
class ValueField;
} // namespace qz::ui

namespace qz::channel {

// A section: a frame with a thin light edge around its controls.
QWidget* Section(QWidget* parent, const QString& name, const ui::TwipsRect& rect);
QLabel* Caption(QWidget* parent, const QString& text, const ui::TwipsRect& rect, double points = 7.0);
ui::ShapeSwitch* Shape(QWidget* parent, const QString& caption, const QString& name, const ui::TwipsRect& rect);
// A picture switch drawn as a console key.
ui::PictureSwitch* Key(QWidget* parent, const QString& caption, const QString& name, const ui::TwipsRect& rect);
ui::ValueField* Field(QWidget* parent, const QString& name, const ui::TwipsRect& rect);

void SetShown(QWidget* widget, bool shown);
void SetEnabledIfChanged(QWidget* widget, bool enabled);
void SetText(QLabel* label, const std::string& text);

} // namespace qz::channel
