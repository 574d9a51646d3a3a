#pragma once
// The level fader: a vertical travel whose top is position 0 (the highest code) and whose
// bottom is position steps (code 0), so code = steps - position. Defaults: 191 steps, the
// upper travel (1300..3760 twips), a 375 x 450 twips knob, double click to position 60 (code
// 131, 0 dB). Up and Page Up raise the level.

#include "platform/ui/TravelKnob.h"

namespace qz::ui {

class VerticalFader : public TravelKnob {
    Q_OBJECT
public:
    explicit VerticalFader(QWidget* parent = nullptr);

    int code() const { return steps() - position(); }
    // Programmatic, like setPosition: never reported.
    void setCode(int code) { setPosition(steps() - code); }

protected:
    void paintTrack(QPainter& painter, const QRectF& area) override;
    void paintKnob(QPainter& painter, const QRectF& knob, bool focusLook) override;
};

} // namespace qz::ui
