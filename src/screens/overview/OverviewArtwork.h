#pragma once
// The overview panel's own artwork, drawn with QPainter in twips: a column's background with its
// bar troughs, the frame behind a text cell, a row heading, the text of a cell, a send bar, and
// the pointer of the cells and bars that take the mouse.

#include "platform/ui/TextFit.h"
#include "screens/overview/OverviewFamily.h"

#include <QCursor>
#include <QFont>
#include <QRectF>
#include <QRgb>

#include <vector>

class QPainter;
class QString;

namespace qz::overview {

inline constexpr QRgb kPanelBackground = qRgb(64, 64, 64);
inline constexpr QRgb kColumnPanel = qRgb(88, 88, 90);
inline constexpr QRgb kCellFrameEdge = qRgb(130, 129, 132);
inline constexpr QRgb kHeadingText = qRgb(224, 224, 226);
inline constexpr QRgb kCellWhite = qRgb(255, 255, 255);
inline constexpr QRgb kAuxBar = qRgb(255, 255, 0);
inline constexpr QRgb kFxBar = qRgb(0, 255, 0);

// The small serif face of the cells (regular) and headings (bold), 6.75 points, sized for a
// painter that draws in twips.
QFont CellFont(bool bold = false);

// The grey panel with curved corners behind a column's cells (720 x 4200 twips at its top left);
// `troughs` adds the black, grey-edged trough behind each of the family's send bars.
void PaintColumnBackground(QPainter& painter, const OverviewFamily& f, bool troughs);
// The black frame with curved corners and a grey edge behind a text cell at `cell`.
void PaintCellFrame(QPainter& painter, const QRectF& cell);
// A heading panel (left or right of the columns) and its captions; returns the captions as drawn.
std::vector<ui::PlacedText> PaintHeadingPanel(QPainter& painter, const OverviewFamily& f, const QRectF& area,
                                              bool left);

// The pointer of the cells and bars that are clicked or dragged.
QCursor MakeCellPointer();

} // namespace qz::overview
