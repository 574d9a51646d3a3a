#pragma once
// A refresh host over its own device image that records every screen call as a line of text.

#include "state/DeviceImage.h"
#include "sync/RefreshHost.h"

#include <string>
#include <vector>

namespace synctest {

class FakeRefreshHost : public qz::sync::RefreshHost {
public:
    qz::DeviceImage image;
    std::vector<std::string> calls;
    int selectedBus = 0, selectedInput = 0, selectedAux = 0;
    bool masterShown = false, auxShown = false, editEfxShown = false;
    bool editOutOpen = false, editAuxGraphOpen = false, rtaOpen = false, labelsOpen = false;
    bool sendingSuppressed = false, controlsBeingSet = false, eqSendEnabled = true, resync = false;

    qz::DeviceImage& Image() override { return image; }
    int SelectedBus(int) const override { return selectedBus; }
    int SelectedInput(int) const override { return selectedInput; }
    int SelectedAux(int) const override { return selectedAux; }
    bool MasterShown(int) const override { return masterShown; }
    bool AuxShown(int) const override { return auxShown; }
    bool EditEfxShown(int) const override { return editEfxShown; }
    bool EditOutWindowOpen() const override { return editOutOpen; }
    bool EditAuxGraphWindowOpen() const override { return editAuxGraphOpen; }
    bool RtaWindowOpen() const override { return rtaOpen; }
    bool LabelsWindowOpen() const override { return labelsOpen; }
    bool& SendingSuppressed() override { return sendingSuppressed; }
    bool& ControlsBeingSet() override { return controlsBeingSet; }
    bool& EqSendEnabled() override { return eqSendEnabled; }
    bool& ResyncRequested() override { return resync; }

    void Call(std::string line) { calls.push_back(std::move(line)); }
    static std::string N(int v) { return std::to_string(v); }

    void PrintRemoteInfo(int slot) override { Call("PrintRemoteInfo " + N(slot)); }
    void GridNameCell(int slot, const std::string& name) override { Call("GridNameCell " + N(slot) + " " + name); }
    void InitSetupPar() override { Call("InitSetupPar"); }
    void SetSamplesWlen(int index) override { Call("SetSamplesWlen " + N(index)); }
    void InputNameCaptions(int) override { Call("InputNameCaptions"); }
    void LabelsInputTexts(int) override { Call("LabelsInputTexts"); }
    void EditorNameCaptions(int, const std::string& fix, const std::string& name) override
    {
        Call("EditorNameCaptions " + fix + "|" + name);
    }
    void BusNameCaptions(int) override { Call("BusNameCaptions"); }
    void AuxPageName(const std::string& name) override { Call("AuxPageName " + name); }
    void StripMuteGroupVal(int, uint32_t mask, int ch, int g) override
    {
        Call("StripMuteGroupVal " + std::to_string(mask) + " " + N(ch) + " " + N(g));
    }
    void StripSoloGroupVal(int, uint32_t mask, int ch, int g) override
    {
        Call("StripSoloGroupVal " + std::to_string(mask) + " " + N(ch) + " " + N(g));
    }
    void ReturnMuteGroupVal(int, uint32_t mask, int fx, int g) override
    {
        Call("ReturnMuteGroupVal " + std::to_string(mask) + " " + N(fx) + " " + N(g));
    }
    void ReturnSoloGroupVal(int, uint32_t mask, int fx, int g) override
    {
        Call("ReturnSoloGroupVal " + std::to_string(mask) + " " + N(fx) + " " + N(g));
    }
    void MasterMuteGroupVal(int, uint32_t mask, int bit, int g) override
    {
        Call("MasterMuteGroupVal " + std::to_string(mask) + " " + N(bit) + " " + N(g));
    }
    void MasterSoloGroupVal(int, uint32_t mask, int bit, int g) override
    {
        Call("MasterSoloGroupVal " + std::to_string(mask) + " " + N(bit) + " " + N(g));
    }
    void PrintMuteGrpChn(int g) override { Call("PrintMuteGrpChn " + N(g)); }
    void PrintSoloGrpChn(int g) override { Call("PrintSoloGrpChn " + N(g)); }
    void RepaintGroupMembers() override { Call("RepaintGroupMembers"); }
    void MainOutPrintLink() override { Call("MainOutPrintLink"); }
    void MonitorPrintLink(int) override { Call("MonitorPrintLink"); }
};

// Hands a code-17 frame to the block apply of its family, as the dispatch of received messages does.
template <typename Sync>
void ApplyFrame(Sync& sync, int family, const std::vector<uint8_t>& frame)
{
    sync.ApplyBlock(family, frame[4] * 256 + frame[5], frame[6] * 256 + frame[7], frame);
}

}  // namespace synctest
