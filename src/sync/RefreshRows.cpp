#include "sync/RefreshRows.h"

namespace qz::sync {

const RowTable& RowsOf(int /*family*/)
{
    static const RowTable none;
    return none;
}

}  // namespace qz::sync
