#pragma once
// Widgets every bus screen builds from: a fader (knob, dB box and scale) showing a FaderLook,
// MUTE and SOLO keys, group keys in the groups' colours, plain-text captions, meter columns
// and LEDs, and the base of the screens that routes a fader's moves and keys to its console.

#include "platform/ui/CaptionSwitch.h"
#include "platform/ui/Twips.h"
#include "screens/buses/BusFader.h"

#include <QColor>
#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class QLineEdit;

namespace qz::ui {
class FaderScale;
class GainReductionBar;
class LedShape;
class MeterColumn;
class PictureSwitch;
class ShapeSwitch;
class VerticalFader;
} // namespace qz::ui

namespace qz::buses {

class FaderConsole;

// The colours of groups 1..4: red, amber, blue, green.
QColor GroupColour(int group);
inline const QColor kMuteRed{237, 28, 35};
inline const QColor kSoloBlue{0, 173, 239};

struct FaderWidgets {
    ui::VerticalFader* knob = nullptr;
    QLineEdit* box = nullptr;
    ui::FaderScale* scale = nullptr;
    int shownTextWrites = -1;
};

// A fader of the bank's step count and travel: the knob's column at `knobLeft`, the box at
// `box`, the scale (if `scaleRect` has a width) left of the knob.
FaderWidgets MakeFader(QWidget* parent, const FaderBank& bank, double knobLeft, const ui::TwipsRect& box,
                       const ui::TwipsRect& scaleRect);
void ShowFader(FaderWidgets& fader, const FaderLook& look);

// A console key (MUTE, SOLO, ...) lit in `onColour`.
ui::PictureSwitch* MakeKey(const QString& caption, QWidget* parent, const ui::TwipsRect& rect,
                           const QColor& onColour);
// A plain-text caption (names come from the mixer and are never read as markup).
QLabel* MakeCaption(const QString& text, QWidget* parent, const ui::TwipsRect& rect, double points = 7.0,
                    Qt::Alignment align = Qt::AlignCenter);
void SetCaptionText(QLabel* label, const std::string& text);
void SetShown(QWidget* widget, bool shown);
// Runs `action` when the widget is pressed with the mouse (the buttons that act on the press).
void OnPress(QWidget* widget, std::function<void()> action);

// A group button: a square (mute groups) or a diamond (solo groups) in its group's colour,
// filled while on, grey with a rim of the colour while off.
class GroupKey : public ui::CaptionSwitch {
    Q_OBJECT
public:
    enum class Shape { Square, Diamond };
    GroupKey(int group, Shape shape, const QString& caption, QWidget* parent);

    bool isOn() const { return on_; }
    void setOn(bool on);
    QColor colour() const { return colour_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
    Shape shape_;
    bool on_ = false;
};

// A meter frame: a cover over a lit scale, a clip LED above it.
struct MeterWidgets {
    ui::MeterColumn* cover = nullptr;
    ui::LedShape* clip = nullptr;
};

// A column of `height` twips (its 0 dB and -10 dB marks from the scale's law) at `rect` in
// `frame`, with a clip LED of 75 twips at `led` in the frame's parent.
MeterWidgets MakeMeter(QWidget* frame, const ui::TwipsRect& rect, float minus10Twips, QWidget* ledParent,
                       const ui::TwipsRect& led);

// Base of the bus screens with faders: a fader's knob moves and the keys typed into its box
// reach the console; the screen repaints after each.
class FaderScreen : public QWidget {
    Q_OBJECT
public:
    // Writes the console's looks into the widgets, each property only when it differs.
    virtual void Sync() = 0;

protected:
    explicit FaderScreen(QWidget* parent) : QWidget(parent) {}
    // The screen's console, once it is built; its operations that must show a change at once
    // repaint through Sync.
    void Attach(FaderConsole& console);
    void WireFader(int index, FaderWidgets& fader);
    // A knob whose double click does nothing while the program sets controls.
    void GuardDoubleClick(QWidget* knob);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Wired {
        int index;
        FaderWidgets* fader;
    };
    FaderConsole* console_ = nullptr;
    std::vector<Wired> wired_;
    std::vector<QObject*> guarded_;
};

} // namespace qz::buses
