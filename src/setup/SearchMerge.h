#pragma once
// Takes the mixers a network search found into the device table and the setup grid.

#include "state/DeviceTable.h"

namespace qz {

namespace connect {
class DeviceGrid;
}

// Each found entry (InUse -1) whose address no used slot holds goes to the first grid row
// with an empty "IP Address" cell: the record into that row's slot (Connected 0), its texts and
// "Off-line" into the row. Returns how many found mixers found no free row.
int MergeSearchResults(const DeviceEntries& results, DeviceEntries& table, connect::DeviceGrid& grid);

}  // namespace qz
