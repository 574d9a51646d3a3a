#pragma once
// The part every drawn switch shares: a caption (shown whole in the tool tip when it is drawn
// narrower or smaller) and a left click reported when it is released over the switch. Clicking
// only reports the click; the subclass keeps the state its owner sets and draws the pressed look
// while the button is held.

#include <QRectF>
#include <QString>
#include <QWidget>

class QPainter;

namespace qz::ui {

class CaptionSwitch : public QWidget {
    Q_OBJECT
public:
    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    void setCaptionPointSize(double points);

signals:
    void clicked();

protected:
    CaptionSwitch(const QString& caption, double captionPoints, QWidget* parent);

    bool isPressed() const { return pressed_; }
    double captionPointSize() const { return captionPoints_; }
    // Draws the caption in `box` with the painter's font, fitted.
    void drawCaption(QPainter& painter, const QRectF& box, int flags);
    // The part of a face drawn along `outline` with a one-pixel border that its caption may use:
    // letters keep a pixel clear of the border at the sides, where they would merge with it.
    static QRectF insideBorder(const QRectF& outline);

    bool event(QEvent* event) override;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString caption_;
    bool pressed_ = false;
    bool captionReduced_ = false;
    double captionPoints_;
};

} // namespace qz::ui
