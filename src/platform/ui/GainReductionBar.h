#pragma once
// A compressor's gain-reduction bar: a yellow bar hanging from a fixed top that grows downwards
// with the reduction. Height and visibility are written only when they change.

#include <QWidget>

namespace qz::ui {

class GainReductionBar : public QWidget {
    Q_OBJECT
public:
    explicit GainReductionBar(QWidget* parent = nullptr);

    float barHeight() const { return barHeight_; }
    bool barVisible() const { return barVisible_; }
    // Each returns whether it wrote. Showing the bar also brings it in front of its siblings,
    // so it lies over the meter columns it shares a frame with.
    bool setBarHeight(float twips);
    bool setBarVisible(bool visible);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    float barHeight_ = 0.0f;
    bool barVisible_ = false;
};

} // namespace qz::ui
