#pragma once
// The ducker of one family as the user works it: filling the editor from the selected slot's
// record, the enable switch, the four parameters, each channel's priority switch and
// attenuation, and the overview panel's ducker cells. Every edit is written into the record and
// sent (command 31 kinds 0 and 1, command 32); fills only show. The screen FrmDucker shows the
// look and passes its control events here.

#include "screens/effects/DuckerFbkLook.h"
#include "screens/effects/DuckerFeedbackHost.h"
#include "screens/effects/DuckerRecordMap.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace qz::effects {

struct DuckerCellLook {
    DuckerFbkSwitchLook priority;
    DuckerFbkFieldLook att;
    double left = 0.0; // FrameInput's left edge in twips
};

struct DuckerLook {
    DuckerFbkSwitchLook enable;
    std::array<DuckerFbkFieldLook, kDuckerParams> params;
    std::vector<DuckerCellLook> cells; // the window's cells; family 1's last two stay empty
    bool sendBusy = false;             // busy pointer over "Send"
};

class DuckerConsole {
public:
    DuckerConsole(DuckerFeedbackHost& host, int family);

    const DuckerRecordMap& Map() const { return map_; }
    const DuckerLook& Look() const { return look_; }
    int PriorityFlag(int channel) const { return flags_[static_cast<size_t>(channel)]; }
    // Highest code of parameter field f (DuckerMax).
    int ParamMax(int f) const;
    // Called with true before the priority mask is sent and false after, so the screen can
    // show the busy pointer while the exchange runs.
    void SetSendPointerHook(std::function<void(bool busy)> hook) { sendPointerHook_ = std::move(hook); }

    // Public operations, in the editor's order.
    void InitFrmDucker();
    void InitFrmDuckerExternal(int tipo);
    void LoadDucker();
    void UpdateLabelDuckerPrioroty(int Index);
    void PrintPriority(int idx);
    void LoadDuckerAtt(int Index);

    // Control events; the up/down changes are ignored while the program sets controls.
    void LabelDuckerEnable_Click();
    void LabelSendPriority_Click() { SendPriority(); }
    void UpDownInCmp_Change(int f, int code);
    void UpDownDuckerAtt_Change(int ch, int code);

private:
    enum class Apply { Edit, Fill };

    std::span<uint8_t> Record();
    uint8_t RecordByte(int offset) { return Record()[static_cast<size_t>(offset)]; }
    bool DuckerOn() { return RecordByte(map_.duckerOn) == 1; }
    bool ValidChannel(int ch) const { return ch >= 0 && ch < map_.channels; }

    void PlaceCells();
    void PrintDuckerEnable();
    void PrintDuckerState();
    void SendPriority();

    void ApplyDucker(Apply apply);
    void ApplyDuckerAtt(int ch, Apply apply);
    void SetParamCode(int f, int code);
    void SetAttCode(int ch, int code);
    std::string ParamText(int f, int code) const;
    void EnableParams(bool enabled);
    void PaintOverviewCell(int ch, const std::string& caption, bool orange, bool enabled);
    int SendDucker(uint8_t kind, int channel);

    DuckerFeedbackHost& host_;
    const DuckerRecordMap& map_;
    DuckerLook look_;
    std::vector<int> flags_; // PriorityFlags: the priority switches as the editor shows them
    std::function<void(bool)> sendPointerHook_;
};

} // namespace qz::effects
