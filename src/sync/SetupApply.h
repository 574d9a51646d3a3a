#pragma once
// ApplySetup / ApplySetup28: the received setup block (in the family's temporary setup record)
// into the selected slot's setup record, field by field, with what shows it.

namespace qz::sync {

class RefreshHost;
class SyncHost;
struct TempRecords;

void ApplySetup(SyncHost& host, RefreshHost& refresh, int family, const TempRecords& temp);

}  // namespace qz::sync
