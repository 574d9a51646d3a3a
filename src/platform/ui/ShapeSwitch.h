#pragma once
// A switch drawn as a caption on a shape: orange fill and border while active, grey fill with a
// light border while not. Clicking it only reports the click; whoever owns the switch decides
// the new state and sets it, and setting the state never reports anything.

#include "platform/ui/CaptionSwitch.h"

namespace qz::ui {

class ShapeSwitch : public CaptionSwitch {
    Q_OBJECT
public:
    enum class Shape { Rectangle, RoundedRectangle, Oval, Circle };

    explicit ShapeSwitch(const QString& caption = {}, QWidget* parent = nullptr);

    bool isActive() const { return active_; }
    void setActive(bool active);
    Shape shape() const { return shape_; }
    void setShape(Shape shape);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool active_ = false;
    Shape shape_ = Shape::Rectangle;
};

} // namespace qz::ui
