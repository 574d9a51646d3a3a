#pragma once
// A switch shown as a picture with an on and an off look, all drawn here: a console key with
// its caption, a round lamp, or one half of the link clasp that joins two strips. Clicking only
// reports the click; the owner sets the new state, and setting it never reports anything.

#include <QColor>
#include <QString>
#include <QWidget>

namespace qz::ui {

class PictureSwitch : public QWidget {
    Q_OBJECT
public:
    enum class Picture { Key, Lamp, LinkLeft, LinkRight };

    explicit PictureSwitch(Picture picture = Picture::Key, const QString& caption = {},
                           QWidget* parent = nullptr);

    bool isOn() const { return on_; }
    void setOn(bool on);
    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    Picture picture() const { return picture_; }
    void setPicture(Picture picture);
    // Colour of the lit key or lamp; orange unless a screen asks for another.
    void setOnColor(const QColor& color);
    void setCaptionPointSize(double points);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void paintKey(QPainter& painter, const QRectF& box);
    void paintLamp(QPainter& painter, const QRectF& box);
    void paintLinkHalf(QPainter& painter, const QRectF& box, bool left);

    Picture picture_;
    QString caption_;
    bool on_ = false;
    bool pressed_ = false;
    QColor onColor_;
    double captionPoints_ = 7.0;
};

} // namespace qz::ui
