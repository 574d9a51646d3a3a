#pragma once
// The response graph's drawing surface (Picture1(0)): black, with the dark-grey grid and the
// bus's curve drawn from what the bus console gives. Repainting draws everything again, so
// an uncovered or repainted surface always shows the current stores.

#include "screens/outputs/ResponseGraphGeometry.h"

#include <QColor>
#include <QWidget>

#include <functional>
#include <vector>

namespace qz::outputs {

class ResponseGraphView : public QWidget {
    Q_OBJECT
public:
    using PointSource = std::function<std::vector<GraphPoint>()>;

    ResponseGraphView(const GraphGeometry& geometry, QColor curveColour, PointSource points, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const GraphGeometry& geometry_;
    QColor curveColour_;
    PointSource points_;
};

} // namespace qz::outputs
