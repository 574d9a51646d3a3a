#pragma once
// The printed scale of a fader: a tick and a dB label for each mark, at the height where the
// centre of the fader's knob stands for that code. It shares the fader's travel, so screens
// place it behind the fader and hand it the same numbers.

#include "platform/ui/TextFit.h"

#include <QString>
#include <QWidget>
#include <vector>

namespace qz::ui {

class FaderScale : public QWidget {
    Q_OBJECT
public:
    struct Mark {
        int code;
        QString label;
    };

    explicit FaderScale(QWidget* parent = nullptr);

    // The fader's travel in the parent's twips: the knob's top at position 0 (code steps) and
    // at position steps (code 0), and the knob's height.
    void setTravel(double top, double bottom, int steps, double knobHeight);
    void setMarks(std::vector<Mark> marks);
    // The dB marks of a level fader: 12 and 5 above 0 dB on 191 steps, then 0 dB down to "oo".
    static std::vector<Mark> LevelMarks(int steps);
    // Labels are right-aligned left of this line (twips from the scale's left edge); ticks run
    // from it to the right edge.
    void setLabelEdge(double twips);
    // Centre line of the knob for a code, in the parent's twips.
    double markLine(int code) const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    double top_ = 1300.0;
    double bottom_ = 3760.0;
    int steps_ = 191;
    double knobHeight_ = 450.0;
    double labelEdge_ = 255.0;
    std::vector<Mark> marks_;
    // Each mark's label as last drawn; a reduced one shows whole in its tool tip.
    std::vector<PlacedText> drawnLabels_;
};

} // namespace qz::ui
