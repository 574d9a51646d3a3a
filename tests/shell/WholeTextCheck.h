#pragma once
// Finds the texts on view in a window that are not whole: every label and push button, and every
// text the kit draws (the kit reports those through its drawn-text sink while a check lives). A
// text is cut when its ink leaves its box or the part of the window its parents leave on view,
// or when a widget that paints its whole area lies over or under it.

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
    // returns one line for each text cut.
    std::set<std::string> CutTexts(QWidget* window, const QString& picturePath = {});

private:
    struct Painted {
        QPointer<const QWidget> widget;
        QString text;
        ui::TextPlacement placement;
    };

    void Check(const QWidget* widget, const QString& text, const ui::TextPlacement& placement,
               std::set<std::string>& cut) const;

    std::vector<Painted> painted_;
    ui::DrawnTextSink previous_;
};

} // namespace qz::test
