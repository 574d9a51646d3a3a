/*
 * Creates the bare device table with fixed column widths and an item in every cell, ready for
 * callers to set texts. The table belongs to the given parent.
 */
#include "setup/DeviceGridTable.h"

#include "link/connect/DeviceGrid.h"
#include "platform/ui/Twips.h"

#include <QHeaderView>
#include <QTableWidget>
#include <array>

namespace qz {

namespace {
// The widths add up to 9100, the value of kDeviceGridWidthTwips; change them together, as there is
// no horizontal scroll bar.
constexpr std::array<double, connect::DeviceGrid::kColumns> kColumnWidthTwips{1500, 1000, 2100, 2000, 1500, 1000};
}

QTableWidget* NewDeviceGridTable(int rows, QWidget* parent)
{
    auto* grid = new QTableWidget(rows, connect::DeviceGrid::kColumns, parent);
    grid->setObjectName(QStringLiteral("MSFlexGrid1"));
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int c = 0; c < connect::DeviceGrid::kColumns; ++c)
        grid->setColumnWidth(c, ui::TwipsToPixelEdge(kColumnWidthTwips[static_cast<std::size_t>(c)]));
    // Qt keeps rows at or above the header's minimum size, so it is lowered before any row height
    // is set.
    grid->verticalHeader()->setMinimumSectionSize(1);
    grid->setRowHeight(0, ui::TwipsToPixelEdge(kDeviceGridHeaderTwips));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < connect::DeviceGrid::kColumns; ++c) {
            // A new QTableWidget has no items and item() would return null, so callers that set
            // texts directly rely on this loop. The table takes ownership.
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            grid->setItem(r, c, item);
        }
    return grid;
}

}  // namespace qz
