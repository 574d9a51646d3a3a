#pragma once
// A caption label whose text is drawn whole: when its text does not fit the label at its font,
// it is drawn in a smaller one (TextFit). Texts change after the label is built (names from the
// mixer, effect types), so the fit is decided each time the label paints.

#include <QLabel>

namespace qz::ui {

class FittedLabel : public QLabel {
    Q_OBJECT
public:
    explicit FittedLabel(const QString& text = {}, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace qz::ui
