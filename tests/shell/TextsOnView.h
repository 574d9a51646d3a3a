#pragma once
// The texts a window shows when it is rendered: every text the kit draws (reported through its
// drawn-text sink while a collector lives) and the text of every widget Qt draws (labels,
// buttons, fields, lists), each with its widget, where its ink lands and the font it is drawn in.

#include "platform/ui/TextFit.h"

#include <QPointer>
#include <QRectF>
#include <QString>

#include <string>
#include <vector>

class QWidget;

namespace qz::test {

struct ShownText {
    QPointer<const QWidget> widget;
    QString text;
    // In the widget's coordinates: the box the text is laid out in, and where it lands.
    QRectF box;
    ui::TextPlacement placement;
    double pixels = 0.0;
    int stretch = 100;
    // Where the text stands is known (the kit's texts, labels and push buttons); of the other
    // widgets only the font is, and the box and the ink are the widget's whole rectangle.
    bool placed = true;
    // The kit drew it narrower or smaller than its design font.
    bool reduced = false;
    // The kit drew it; Qt draws the others.
    bool painted = false;
};

// A widget as a fault names it: its class and object name, and those of its parents up to its
// window.
std::string Describe(const QWidget* widget);
// A rectangle as a fault names it.
std::string Text(const QRectF& rect);
// The part of `widget` (in its own coordinates) that its parents up to the window leave on view.
QRectF VisiblePart(const QWidget* widget);
// A shown widget that paints every pixel of its rectangle.
bool PaintsItsWholeArea(const QWidget* widget);

class TextsOnView {
public:
    TextsOnView();
    ~TextsOnView();
    TextsOnView(const TextsOnView&) = delete;
    TextsOnView& operator=(const TextsOnView&) = delete;

    // Renders `window` (shown offscreen if it is not; saved as a picture when a path is given)
    // and returns the texts on view in it: those of widgets shown in the window.
    std::vector<ShownText> Render(QWidget* window, const QString& picturePath = {});

private:
    std::vector<ShownText> painted_;
    ui::DrawnTextSink previous_;
};

} // namespace qz::test
