/*
 * Merges search results into two parallel stores, the device table and the setup grid, with grid
 * row r belonging to table entry r - 1. Both are updated before the next result is looked at, so a
 * host that got a row is skipped when the results list it again.
 */
#include "setup/SearchMerge.h"

#include "link/connect/DeviceGrid.h"

#include <algorithm>

namespace qz {

namespace {

using connect::DeviceGrid;

bool HostListed(const DeviceEntries& table, const std::string& host)
{
    return std::any_of(table.begin(), table.end(),
                       [&](const DeviceEntry& e) { return e.InUse == -1 && e.Host == host; });
}

int FirstEmptyRow(const DeviceGrid& grid)
{
    for (int row = 1; row <= DeviceGrid::kLastRow; ++row)
        if (grid.Cell(row, connect::ColIpAddress).empty())
            return row;
    return 0;
}

}  // namespace

int MergeSearchResults(const DeviceEntries& results, DeviceEntries& table, DeviceGrid& grid)
{
    int dropped = 0;
    for (const DeviceEntry& found : results) {
        if (found.InUse != -1 || HostListed(table, found.Host))
            continue;
        // Rows count from 1 so that 0 can mean full. With rows 1 and 2 taken, the record goes to
        // row 3 and table[2].
        const int row = FirstEmptyRow(grid);
        if (row == 0) {
            ++dropped;
            continue;
        }
        DeviceEntry& entry = table[static_cast<std::size_t>(row - 1)];
        entry = found;
        entry.Connected = 0;
        grid.SetCell(row, connect::ColIpAddress, entry.Host);
        grid.SetCell(row, connect::ColMode, entry.Mode);
        grid.SetCell(row, connect::ColModel, entry.ModelName);
        grid.SetCell(row, connect::ColName, entry.Name);
        grid.SetCell(row, connect::ColUniqueId, entry.UniqueId);
        grid.SetCell(row, connect::ColStatus, connect::kOffLine);
    }
    return dropped;
}

}  // namespace qz
