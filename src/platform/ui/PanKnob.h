#pragma once
// The pan pot: a horizontal travel, position 0 fully left, steps fully right. Defaults: 60 steps,
// the knob's Left running 40..480 twips in its frame, a 165 x 240 twips knob, double click to
// the centre (30). Left and Up move it left, Right and Down right.

#include "platform/ui/TravelKnob.h"

namespace qz::ui {

class PanKnob : public TravelKnob {
    Q_OBJECT
public:
    explicit PanKnob(QWidget* parent = nullptr);

protected:
    void paintTrack(QPainter& painter, const QRectF& area) override;
    void paintKnob(QPainter& painter, const QRectF& knob, bool focusLook) override;
};

} // namespace qz::ui
