#pragma once
// A round LED: clip, signal and gate indicators. Its fill colour is the only state; a write of
// the colour it already has changes and repaints nothing.

#include "platform/ui/KitStyle.h"

#include <QWidget>

namespace qz::ui {

class LedShape : public QWidget {
    Q_OBJECT
public:
    explicit LedShape(QWidget* parent = nullptr, QRgb fill = kLedGrey);

    QRgb fillColor() const { return fill_; }
    // Returns whether the colour was written.
    bool setFillColor(QRgb color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRgb fill_;
};

} // namespace qz::ui
