#pragma once
// Colours, fonts and the twips painting set-up shared by every widget of the kit.

#include <QFont>
#include <QRgb>

class QComboBox;
class QPainter;
class QWidget;

namespace qz::ui {

// Switches and caption boxes.
inline constexpr QRgb kActiveOrange = qRgb(250, 160, 28);
inline constexpr QRgb kIdleFill = qRgb(128, 128, 128);
inline constexpr QRgb kIdleBorder = qRgb(224, 224, 226);

// Meters and LEDs.
inline constexpr QRgb kMeterCover = qRgb(64, 64, 64);
inline constexpr QRgb kLedRed = qRgb(255, 0, 0);
inline constexpr QRgb kLedGrey = qRgb(128, 128, 128);
inline constexpr QRgb kLedGreen = qRgb(128, 255, 128);
inline constexpr QRgb kLedPink = qRgb(255, 128, 255);
inline constexpr QRgb kGainReductionYellow = qRgb(255, 255, 0);

// Surfaces.
inline constexpr QRgb kPanelDark = qRgb(38, 40, 44);
inline constexpr QRgb kPanelEdge = qRgb(70, 73, 79);
inline constexpr QRgb kFieldBackground = qRgb(16, 17, 19);
inline constexpr QRgb kFieldText = qRgb(236, 236, 236);
inline constexpr QRgb kCaptionText = qRgb(236, 236, 236);
inline constexpr QRgb kGraphScaleText = qRgb(192, 192, 192);

// A font of the given point size measured at the kit's fixed 96 DPI, so text takes the same
// pixels on every machine.
QFont KitFont(double points, bool bold = false);

// Gives a widget the dark panel background of the console.
void UseDarkPanel(QWidget* widget);

// Gives a widget's text one colour in every state, through its palette: a style sheet per
// caption would cost a style object and a polish each, and there are hundreds of captions.
void UseTextColour(QWidget* widget, QRgb colour);

// Gives a selector list the console's dark field colours and the kit's font.
void UseDarkList(QComboBox* list);

// Scales the painter so that one unit is one twip of the widget.
void UseTwipsCoordinates(QPainter& painter);

} // namespace qz::ui
