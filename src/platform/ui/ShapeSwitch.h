#pragma once
// A switch drawn as a caption on a shape: orange fill and border while active, grey fill with a
// light border while not. Clicking it only reports the click; whoever owns the switch decides
// the new state and sets it, and setting the state never reports anything.

#include <QString>
#include <QWidget>

namespace qz::ui {

class ShapeSwitch : public QWidget {
    Q_OBJECT
public:
    enum class Shape { Rectangle, RoundedRectangle, Oval, Circle };

    explicit ShapeSwitch(const QString& caption = {}, QWidget* parent = nullptr);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    bool isActive() const { return active_; }
    void setActive(bool active);
    Shape shape() const { return shape_; }
    void setShape(Shape shape);
    void setCaptionPointSize(double points);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString caption_;
    bool active_ = false;
    bool pressed_ = false;
    Shape shape_ = Shape::Rectangle;
    double captionPoints_ = 8.0;
};

} // namespace qz::ui
