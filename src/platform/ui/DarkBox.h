#pragma once
// A text box in the console's dark field colours inside a one-pixel edge: the level boxes of the
// faders. Drawn through its palette and one painted edge instead of a style sheet, which cost
// every box a style object and a polish of its own at start-up.

#include <QLineEdit>

namespace qz::ui {

class DarkBox : public QLineEdit {
public:
    explicit DarkBox(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace qz::ui
