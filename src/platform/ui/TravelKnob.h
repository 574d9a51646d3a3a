#pragma once
// A knob that runs along a straight travel: the common mechanism of the level fader and the pan
// pot. The position p (0..steps) puts the knob's leading edge at start + length * p / steps
// twips, as a real number. The user moves it by dragging the knob (the grabbed point stays
// under the pointer and every move event reports, also when p did not change), by the keys
// of a slider once a press gave it the focus (arrows 1, page keys 5, Home 0, End steps; each
// key that moves it reports), and by a double click, which sets the double-click position and
// reports. A position set by the program is never reported.
//
// The widget covers the whole travel (its track and the knob), so its geometry follows from
// setTravel(); all coordinates are twips in the parent.

#include "platform/ui/Twips.h"

#include <QWidget>

namespace qz::ui {

class TravelKnob : public QWidget {
    Q_OBJECT
public:
    int steps() const { return steps_; }
    void setSteps(int steps);
    int position() const { return position_; }
    void setPosition(int position);
    int doubleClickPosition() const { return doubleClickPosition_; }
    void setDoubleClickPosition(int position);

    // cross: the knob's fixed coordinate (Left of a vertical knob, Top of a horizontal one);
    // start, end: the leading edge's coordinate at position 0 and at position steps.
    void setTravel(double cross, double start, double end);
    void setKnobSize(double width, double height);
    double travelStart() const { return start_; }
    double travelEnd() const { return end_; }
    // The knob's leading edge (Top of a vertical knob, Left of a horizontal one) for the current
    // position, and the knob's whole rectangle, in the parent's twips.
    double knobLeadingEdge() const;
    TwipsRect knobRect() const;

    // Whether the knob looks different while it holds the keyboard focus.
    void setShowsFocus(bool shows);

signals:
    // The user moved the knob (drag step, key or double click) to this position.
    void userMoved(int position);
    // A mouse press on the knob, before any move.
    void pressed();

protected:
    TravelKnob(Qt::Orientation orientation, QWidget* parent);

    // Painting in the widget's own twips.
    virtual void paintTrack(QPainter& painter, const QRectF& area) = 0;
    virtual void paintKnob(QPainter& painter, const QRectF& knob, bool focusLook) = 0;

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void placeWidget();
    double alongOf(const QPointF& localPixels) const;
    bool onKnob(const QPointF& localPixels) const;
    QRectF localKnobRect() const;
    int positionForLeadingEdge(double edge) const;
    void moveByUser(int position);

    Qt::Orientation orientation_;
    int steps_ = 1;
    int position_ = 0;
    int doubleClickPosition_ = 0;
    double cross_ = 0.0;
    double start_ = 0.0;
    double end_ = 0.0;
    double knobWidth_ = 0.0;
    double knobHeight_ = 0.0;
    bool showsFocus_ = false;
    bool dragging_ = false;
    double grab_ = 0.0;
};

} // namespace qz::ui
