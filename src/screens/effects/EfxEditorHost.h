#pragma once
// What the effects editor and its tempo dialogs use of the rest of the program: the device
// image and the lookup tables, the echo flags, the editor's own state (pair members shown,
// tempo values), the EQ send flag it shares with the output equalisers, the send routine, the
// slot's strip view, and the neighbouring screens. The application context implements it; a
// neighbour that does not exist yet does nothing.

#include "link/CommandFrame.h"

#include <cstdint>
#include <span>
#include <string>

namespace qz {

struct DeviceImage;
struct EfxEditorState;
struct LookupTables;

class EfxEditorHost {
public:
    virtual ~EfxEditorHost() = default;

    virtual DeviceImage& Image() = 0;
    virtual const LookupTables& Tables() const = 0;
    virtual EfxEditorState& EditorState() = 0;
    // Lets the EQ bands' applies send: user edits set 1, fills and shown changes 0.
    virtual int16_t& EqSendEnabled() = 0;

    virtual bool& SendingSuppressed() = 0;
    virtual bool& EfxSendingSuppressed() = 0;
    virtual bool& ControlsBeingSet() = 0;

    // Command to the selected slot: 0 done or nothing sent, -1 link lost.
    virtual int SendCommand(int code, const CommandArgs& args) = 0;
    // The modulation block (command 40) with its payload of 11 or 12 bytes.
    virtual int SendModulationBlock(std::span<const uint8_t> payload) = 0;

    // The slot's strip view (SelectedBus).
    virtual int StripView(int slot) const = 0;
    virtual void SetStripView(int slot, int view) = 0;

    // The effect types in the slot's record changed: the effect-return strips name them anew.
    virtual void ReturnTypesChanged() {}
    // The 28-channel BUS panel shows a strip view; the master strip refills itself.
    virtual void LoadButtonBus28(int /*view*/) {}
    virtual void InitFrmFaderSelect28() {}
};

} // namespace qz
