#pragma once
// Applying a block of the selected mixer's memory, forwarded by the mixer (code 17) or read by
// the re-read poll: the block is laid over the packed copy of the slot's records; what differs
// reaches the setup apply (addresses 0..255) or the section refresh (from 256), which copy it
// into the slot's records and repaint it. Nothing is sent.

#include "state/SetupRecord.h"
#include "state/StateRecord16.h"
#include "state/StateRecord28.h"
#include "state/MemoryImage.h"

#include <cstdint>
#include <span>

namespace qz::sync {

class ReceivedParameters;
class RefreshHost;
class SyncHost;

// The received image in record order: the slot's records with the last differing block laid over.
struct TempRecords {
    SetupRecord16 TempSetup16{};
    StateRecord16 TempState16{};
    SetupRecord28 TempSetup28{};
    StateRecord28 TempState28{};
};

class MemorySync {
public:
    MemorySync(SyncHost& host, RefreshHost& refresh, ReceivedParameters& leaves)
        : host_(host), refresh_(refresh), leaves_(leaves)
    {
    }

    // ApplyBlock (family 0) / ApplyBlock28 (family 1), the block-apply entries of a forwarded
    // code-17 frame and of the re-read poll. `message` holds the data from [8].
    // A block outside the family's memory or with data missing is dropped before anything is
    // written and asks for a re-read; so does a failure inside the apply.
    void ApplyBlock(int family, int start, int count, std::span<const uint8_t> message);

    // The section refresh of the selected slot against the temporary record of the family
    // (RefreshSection / RefreshSection28); an address outside every section does nothing.
    void RefreshSection(int family, int address);

    TempRecords Temp;

private:
    void UnpackTempSetup(int family, const MemoryImage& image);
    void UnpackTempMix(int family, const MemoryImage& image);
    void ApplyImage(int family, int start, int count, const MemoryImage& reference, const MemoryImage& received);

    SyncHost& host_;
    RefreshHost& refresh_;
    ReceivedParameters& leaves_;
};

}  // namespace qz::sync
