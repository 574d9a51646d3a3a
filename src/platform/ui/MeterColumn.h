#pragma once
// One bar meter: the fully lit scale with an opaque dark cover over its unlit top part. The
// louder the signal, the shorter the cover. Painters move the cover by its top, height and
// visibility in twips; a write of the value already held changes and repaints nothing, and the
// getters are plain reads, so a painter can compare before it writes at no cost.

#include <QWidget>

namespace qz::ui {

class MeterColumn : public QWidget {
    Q_OBJECT
public:
    explicit MeterColumn(QWidget* parent = nullptr);

    float coverTop() const { return coverTop_; }
    float coverHeight() const { return coverHeight_; }
    bool coverVisible() const { return coverVisible_; }
    // Each returns whether it wrote.
    bool setCoverTop(float twips);
    bool setCoverHeight(float twips);
    bool setCoverVisible(bool visible);

    // Where the lit scale turns from red to yellow and from yellow to green, in twips from the
    // column's top (the 0 dB and -10 dB marks of the column's scale).
    void setScaleMarks(float zeroDbTwips, float minus10DbTwips);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    float coverTop_ = 0.0f;
    float coverHeight_ = 0.0f;
    bool coverVisible_ = true;
    float zeroDbMark_ = 120.0f;
    float minus10DbMark_ = 630.0f;
};

} // namespace qz::ui
