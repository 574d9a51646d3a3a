#pragma once
// The part every drawn switch shares: a caption and a left click reported when it is released
// over the switch. Clicking only reports the click; the subclass keeps the state its owner sets
// and draws the pressed look while the button is held.

#include <QString>
#include <QWidget>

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

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString caption_;
    bool pressed_ = false;
    double captionPoints_;
};

} // namespace qz::ui
