#pragma once
// What the memory refresh reaches of the application context beyond the received-message
// screens: the setup window's device cell and pages, the name captions, the group buttons and
// the link indicators, each forwarded in one line. A screen that does not exist does nothing.

#include "sync/RefreshHost.h"

namespace qz {

class AppContext;

class AppRefreshHost : public sync::RefreshHost {
public:
    explicit AppRefreshHost(AppContext& ctx) : ctx_(ctx) {}

    bool LabelsWindowOpen() const override;
    bool& ResyncRequested() override;

    void PrintRemoteInfo(int slot) override;
    void GridNameCell(int slot, const std::string& name) override;
    void InitSetupPar() override;

    void InputNameCaptions(int family) override;
    void LabelsInputTexts(int family) override;
    void EditorNameCaptions(int family, const std::string& fix, const std::string& name) override;
    void BusNameCaptions(int family) override;
    void AuxPageName(const std::string& name) override;

    void StripMuteGroupVal(int family, uint32_t mask, int ch, int group) override;
    void StripSoloGroupVal(int family, uint32_t mask, int ch, int group) override;
    void ReturnMuteGroupVal(int family, uint32_t mask, int fx, int group) override;
    void ReturnSoloGroupVal(int family, uint32_t mask, int fx, int group) override;
    void MasterMuteGroupVal(int family, uint32_t mask, int bit, int group) override;
    void MasterSoloGroupVal(int family, uint32_t mask, int bit, int group) override;
    void PrintMuteGrpChn(int group) override;
    void PrintSoloGrpChn(int group) override;
    void RepaintGroupMembers() override;
    void MainOutPrintLink() override;
    void MonitorPrintLink(int family) override;

private:
    AppContext& ctx_;
};

}  // namespace qz
