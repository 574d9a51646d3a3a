#pragma once
// What applying a memory block needs of the rest of the program beyond SyncHost (the image, the
// flags, the view state and the screens the received-message leaves repaint): the screen
// operations only a memory refresh calls (name captions, group buttons, link indicators, the
// setup window's device cell and pages). The application context implements it by forwarding;
// a screen that does not exist yet does nothing. Families are 0 and 1.

#include <cstdint>
#include <string>

namespace qz::sync {

class RefreshHost {
public:
    virtual ~RefreshHost() = default;

    // The setup window's name editor is open; the flag that asks the poll for a re-read.
    virtual bool LabelsWindowOpen() const = 0;
    virtual bool& ResyncRequested() = 0;

    // ---------------------------------------------------------------- setup block
    // PrintRemoteInfo: the bus panel's remote-device labels of the slot.
    virtual void PrintRemoteInfo(int /*slot*/) {}
    // The "NAME" cell of the slot's row in the setup window's device grid.
    virtual void GridNameCell(int /*slot*/, const std::string& /*name*/) {}
    virtual void InitSetupPar() {}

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

}  // namespace qz::sync
