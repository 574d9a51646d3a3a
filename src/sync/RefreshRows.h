#pragma once
// The row tables of the section refresh, one per family, in the order the rows run.

#include "sync/RefreshEngine.h"

namespace qz::sync {

const RowTable& RowsOf(int family);

}  // namespace qz::sync
