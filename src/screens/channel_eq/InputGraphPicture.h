#pragma once
// The channel's response graph surface (Picture1): black, with the grid in grey and the summed
// curve in red. It keeps no picture of its own: every paint draws the grid and the graph's
// drawn curve again, so repaints asked for within one event cycle come out as one.

#include <QWidget>

namespace qz::channel_eq {

class ModGraph;

class InputGraphPicture : public QWidget {
    Q_OBJECT
public:
    InputGraphPicture(const ModGraph& graph, QWidget* parent);

    // Asks for a repaint when the graph's curve changed since the last call.
    void Refresh();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void print_grid_Inp(QPainter& painter) const;
    void print_graph_Inp(QPainter& painter) const;

    const ModGraph& graph_;
    long shownRedraws_ = -1;
};

} // namespace qz::channel_eq
