#pragma once
// A caption label whose text is drawn whole: when its text does not fit the label at its font,
// it is drawn narrower or smaller (TextFit), and shows whole in the label's tool tip. Texts change
// after the label is built (names from the mixer, effect types), so the fit is decided each time
// the label paints.

#include <QLabel>

namespace qz::ui {

class FittedLabel : public QLabel {
    Q_OBJECT
public:
    explicit FittedLabel(const QString& text = {}, QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The last paint drew the text narrower or smaller than the label's font.
    bool reduced_ = false;
};

} // namespace qz::ui
