#pragma once
// Finds the texts on view in a window that are not whole or not legible: every label and push
// button, and every text the kit draws (the kit reports those through its drawn-text sink while a
// check lives). A text is cut when its ink leaves its box or the part of the window its parents
// leave on view, or when a widget that paints its whole area lies over or under it. It is not
// legible when its font is below the smallest text size or condensed beyond the narrowest
// stretch: this holds for every widget that shows text (fields, lists, buttons of every kind).

#include "platform/ui/TextFit.h"

#include <QPointer>
#include <QString>

#include <set>
#include <string>
#include <vector>

class QWidget;

namespace qz::test {

class WholeTextCheck {
public:
    WholeTextCheck();
    ~WholeTextCheck();
    WholeTextCheck(const WholeTextCheck&) = delete;
    WholeTextCheck& operator=(const WholeTextCheck&) = delete;

    // Renders `window` (shown offscreen if it is not; saved as a picture when a path is given) and
    // returns one line for each text cut or not legible.
    std::set<std::string> TextFaults(QWidget* window, const QString& picturePath = {});

private:
    struct Painted {
        QPointer<const QWidget> widget;
        QString text;
        ui::TextPlacement placement;
        double pixels = 0.0;
        int stretch = 100;
        // Where the text stands is known, so its placement is checked too.
        bool placed = true;
    };

    void Check(const Painted& text, std::set<std::string>& faults) const;

    std::vector<Painted> painted_;
    ui::DrawnTextSink previous_;
};

} // namespace qz::test
