#pragma once
// A switch shown as a picture with an on and an off look, all drawn here: a console key with
// its caption, a round lamp, or one half of the link clasp that joins two strips. Clicking only
// reports the click; the owner sets the new state, and setting it never reports anything.

#include "platform/ui/CaptionSwitch.h"

#include <QColor>

namespace qz::ui {

class PictureSwitch : public CaptionSwitch {
    Q_OBJECT
public:
    enum class Picture { Key, Lamp, LinkLeft, LinkRight };

    explicit PictureSwitch(Picture picture = Picture::Key, const QString& caption = {},
                           QWidget* parent = nullptr);

    bool isOn() const { return on_; }
    void setOn(bool on);
    Picture picture() const { return picture_; }
    void setPicture(Picture picture);
    // Colour of the lit key or lamp; orange unless a screen asks for another.
    void setOnColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintKey(QPainter& painter, const QRectF& box);
    void paintLamp(QPainter& painter, const QRectF& box);
    void paintLinkHalf(QPainter& painter, const QRectF& box, bool left);

    Picture picture_;
    bool on_ = false;
    QColor onColor_;
};

} // namespace qz::ui
