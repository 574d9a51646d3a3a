#pragma once
// What applying a memory block needs of the rest of the program beyond the leaves of received
// messages: the device image, the flags, the view state that gates a repaint, and the screen
// operations only a memory refresh calls (name captions, group buttons, link indicators, the
// setup window's device cell). The application context implements it by forwarding; a screen
// that does not exist yet does nothing. Families are 0 and 1.

#include <cstdint>
#include <string>

namespace qz {

struct DeviceImage;

namespace sync {

class RefreshHost {
public:
    virtual ~RefreshHost() = default;

    // ---------------------------------------------------------------- state
    virtual DeviceImage& Image() = 0;
    virtual int SelectedBus(int slot) const = 0;
    virtual int SelectedInput(int slot) const = 0;
    virtual int SelectedAux(int slot) const = 0;
    virtual bool MasterShown(int slot) const = 0;
    virtual bool AuxShown(int slot) const = 0;
    virtual bool EditEfxShown(int slot) const = 0;
    virtual bool EditOutWindowOpen() const = 0;
    virtual bool EditAuxGraphWindowOpen() const = 0;
    virtual bool RtaWindowOpen() const = 0;
    virtual bool LabelsWindowOpen() const = 0;

    virtual bool& SendingSuppressed() = 0;
    virtual bool& ControlsBeingSet() = 0;
    virtual bool& EqSendEnabled() = 0;
    virtual bool& ResyncRequested() = 0;

    // ---------------------------------------------------------------- setup block
    // PrintRemoteInfo: the bus panel's remote-device labels of the slot.
    virtual void PrintRemoteInfo(int /*slot*/) {}
    // The "NAME" cell of the slot's row in the setup window's device grid.
    virtual void GridNameCell(int /*slot*/, const std::string& /*name*/) {}
    virtual void InitSetupPar() {}
    virtual void SetSamplesWlen(int /*index*/) {}

    // ---------------------------------------------------------------- names
    // The family's name tables onto what shows them: the input strips' LabelInChn; the open
    // name editor's TextInp boxes; the channel editor's two captions; the effect-return, output
    // and DCA captions (LabelInChn of FrmBusEfx, FrmOutput28 and FrmBusGroup); FrmAux's page.
    virtual void InputNameCaptions(int /*family*/) {}
    virtual void LabelsInputTexts(int /*family*/) {}
    virtual void EditorNameCaptions(int /*family*/, const std::string& /*fix*/, const std::string& /*name*/) {}
    virtual void BusNameCaptions(int /*family*/) {}
    virtual void AuxPageName(const std::string& /*name*/) {}

    // ---------------------------------------------------------------- groups and links
    // LoadInMuteGroupVal / LoadInSoloGroupVal of the input strips, the effect-return strips
    // (LoadAuxMuteGroupVal for mute groups) and the selected-bus master strip.
    virtual void StripMuteGroupVal(int /*family*/, uint32_t /*mask*/, int /*ch*/, int /*group*/) {}
    virtual void StripSoloGroupVal(int /*family*/, uint32_t /*mask*/, int /*ch*/, int /*group*/) {}
    virtual void ReturnMuteGroupVal(int /*family*/, uint32_t /*mask*/, int /*fx*/, int /*group*/) {}
    virtual void ReturnSoloGroupVal(int /*family*/, uint32_t /*mask*/, int /*fx*/, int /*group*/) {}
    virtual void MasterMuteGroupVal(int /*family*/, uint32_t /*mask*/, int /*bit*/, int /*group*/) {}
    virtual void MasterSoloGroupVal(int /*family*/, uint32_t /*mask*/, int /*bit*/, int /*group*/) {}
    // FrmBus: a group switch repainted from the record, and its members' mute or solo pictures
    // repainted from the record (the group is not applied again).
    virtual void PrintMuteGrpChn(int /*group*/) {}
    virtual void PrintSoloGrpChn(int /*group*/) {}
    virtual void RepaintGroupMembers() {}
    // FrmMainOut.PrintLink and FrmFaderMonitor(28).PrintLink.
    virtual void MainOutPrintLink() {}
    virtual void MonitorPrintLink(int /*family*/) {}
};

}  // namespace sync
}  // namespace qz
