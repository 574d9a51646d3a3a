/*
 * Keeps the grid as text cells. Cell and SetCell index with at(), so a row outside 0..11 or a
 * column outside 0..5 throws std::out_of_range. Searches start at row 1, past the captions, which
 * leaves 0 free to mean none.
 */
#include "link/connect/DeviceGrid.h"

namespace qz::connect {

DeviceGrid::DeviceGrid()
{
    cells_[0] = {"IP Address", "MODE", "MODEL", "NAME", "Unique iD", "STATUS"};
}

const std::string& DeviceGrid::Cell(int row, int column) const
{
    return cells_.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column));
}

void DeviceGrid::SetCell(int row, int column, const std::string& text)
{
    cells_.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column)) = text;
}

void DeviceGrid::ClearRow(int row)
{
    for (int c = 0; c < kColumns; ++c)
        SetCell(row, c, {});
}

bool DeviceGrid::AnyRowOnLine() const
{
    for (int row = 1; row <= kLastRow; ++row)
        if (IsRowOnLine(row))
            return true;
    return false;
}

// Two empty strings match the first row whose mode and unique id are both blank.
int DeviceGrid::FindRow(const std::string& mode, const std::string& uniqueId) const
{
    for (int row = 1; row <= kLastRow; ++row)
        if (Cell(row, ColMode) == mode && Cell(row, ColUniqueId) == uniqueId)
            return row;
    return 0;
}

} // namespace qz::connect
